// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "server/ServerErrors.h"
#include "server/ServerSetting.h"

namespace xuehai {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ServerSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("XUEHAI_SERVER");
        std::string pattern =
            (std::filesystem::temp_directory_path() / "xuehai-conf-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char* name : {"game", "user", "computer"}) {
            std::filesystem::create_directories(root_ / name);
            folders_.push_back(root_ / name);
        }
    }
    void TearDown() override {
        unsetenv("XUEHAI_SERVER");
        std::filesystem::remove_all(root_);
    }
    void Write(std::size_t folder, const std::string& text) {
        std::ofstream(folders_[folder] / ConfigFileName) << text;
    }
    std::string Error() {
        try {
            FindServerSetting(folders_);
        } catch (const ServerUnreachableError& error) {
            return error.what();
        }
        return "no error";
    }

    std::filesystem::path root_;
    std::vector<std::filesystem::path> folders_;
};

TEST_F(ServerSettingTest, WithoutSettingTheGameKeepsItsFiles) {
    Write(0, "# nothing for the server here\nmusic = on\n");
    EXPECT_FALSE(FindServerSetting(folders_).has_value());
}

TEST_F(ServerSettingTest, FirstFolderWithServerLineWins) {
    Write(0, "volume = 3\n");
    Write(1, "  # the school's\n Server =  host=10.0.0.5 dbname=class4  \n");
    Write(2, "server = host=elsewhere\n");
    const auto setting = FindServerSetting(folders_);
    ASSERT_TRUE(setting.has_value());
    EXPECT_EQ(setting->connInfo, "host=10.0.0.5 dbname=class4");
    EXPECT_EQ(setting->origin, (folders_[1] / ConfigFileName).string());
}

TEST_F(ServerSettingTest, EmptyServerLineOptsOutOfTheComputersSetting) {
    Write(0, "server =\n");
    Write(2, "server = host=school\n");
    EXPECT_FALSE(FindServerSetting(folders_).has_value());
}

TEST_F(ServerSettingTest, EnvironmentComesBeforeEveryFile) {
    Write(0, "server = host=school\n");
    setenv("XUEHAI_SERVER", "postgresql://lab/class4", 1);
    EXPECT_EQ(FindServerSetting(folders_)->connInfo, "postgresql://lab/class4");
    setenv("XUEHAI_SERVER", "", 1);
    EXPECT_FALSE(FindServerSetting(folders_).has_value());
}

TEST_F(ServerSettingTest, BareWordIsAServiceName) {
    Write(2, "server = xuehai-lab\n");
    EXPECT_EQ(FindServerSetting(folders_)->connInfo, "service=xuehai-lab");
    EXPECT_EQ(DescribeServer("service=xuehai-lab"), "服务 xuehai-lab");
}

TEST_F(ServerSettingTest, PasswordIsRefusedWhereverItIsWritten) {
    Write(0, "server = host=school password=secret\n");
    const std::string message = Error();
    EXPECT_THAT(message, HasSubstr("密码"));
    EXPECT_THAT(message, HasSubstr((folders_[0] / ConfigFileName).string()));
    EXPECT_THAT(message, Not(HasSubstr("secret")));

    setenv("XUEHAI_SERVER", "postgresql://pupil:secret@school/class4", 1);
    EXPECT_THAT(Error(), HasSubstr("XUEHAI_SERVER"));
}

TEST_F(ServerSettingTest, BrokenConnectionStringNamesWhereItIsWritten) {
    Write(1, "server = host='unclosed\n");
    EXPECT_THAT(Error(), HasSubstr((folders_[1] / ConfigFileName).string()));
}

TEST(DescribeServer, NamesHostPortAndDatabaseOnly) {
    EXPECT_EQ(DescribeServer("host=10.0.0.5 port=5433 dbname=class4 user=pupil"),
              "10.0.0.5:5433/class4");
    EXPECT_EQ(DescribeServer("dbname=class4"), "本机/class4");
}

}  // namespace
}  // namespace xuehai
