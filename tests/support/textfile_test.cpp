#include "support/textfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include "testing/filebytes.h"
#include "testing/filesizelimit.h"

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace trz {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    std::string pathOf(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(TextFileTest, writeThenRead_roundTrip) {
    const std::string path = pathOf("list.txt");
    const StringList lines{"=== \xD2\xF3\xF0 1 ===", "A - B", ""};
    ASSERT_TRUE(writeStringList(path, lines).ok());
    EXPECT_EQ(trz::testing::fileBytes(path), "=== \xD2\xF3\xF0 1 ===\r\nA - B\r\n\r\n");

    StringList back;
    ASSERT_TRUE(readStringList(path, back).ok());
    EXPECT_EQ(back, lines);
}

TEST_F(TextFileTest, emptyList_givesEmptyFileAndReplacesOldContent) {
    const std::string path = pathOf("old.txt");
    ASSERT_TRUE(writeStringList(path, StringList{"old", "content"}).ok());
    ASSERT_TRUE(writeStringList(path, StringList{}).ok());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(trz::testing::fileBytes(path), "");
}

TEST_F(TextFileTest, unwritableFolder_keepsOldFileAndReports) {
    if (geteuid() == 0) {
        // Root ignores folder permissions; a missing folder shows the same path instead.
        const std::string path = pathOf("no/such/folder/list.txt");
        const Status status = writeStringList(path, StringList{"x"});
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.path(), path);
        EXPECT_FALSE(status.reason().empty());
        return;
    }
    const std::string folder = pathOf("locked");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/list.txt";
    ASSERT_TRUE(writeStringList(path, StringList{"keep me"}).ok());
    ::chmod(folder.c_str(), 0500);
    const Status status = writeStringList(path, StringList{"new"});
    ::chmod(folder.c_str(), 0700);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.path(), path);
    EXPECT_FALSE(status.reason().empty());
    EXPECT_EQ(trz::testing::fileBytes(path), "keep me\r\n");
}

TEST_F(TextFileTest, targetIsAFolder_keepsFolderAndReports) {
    const std::string path = pathOf("taken");
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/inside");
    const Status status = writeStringList(path, StringList{"x"});
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
}

TEST_F(TextFileTest, failedWrite_leavesNoTemporaryFileBehind) {
    const std::string path = pathOf("taken");
    std::filesystem::create_directory(path);
    ASSERT_FALSE(writeStringList(path, StringList{"x"}).ok());
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path().toStdString())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(TextFileTest, writeCutShort_keepsOldFileAndSaysWhy) {
    for (std::size_t size : {1900u, 100000u}) {
        const std::string path = pathOf("cut.txt");
        const std::string old(3000, 'o');
        ASSERT_TRUE(writeFileAtomically(path, old).ok());
        Status status = Status::Ok();
        {
            trz::testing::FileSizeLimit limit(1024);
            status = writeFileAtomically(path, std::string(size, 'n'));
        }
        EXPECT_FALSE(status.ok()) << size;
        EXPECT_EQ(status.stage(), Status::Stage::Write) << size;
        EXPECT_EQ(status.reason(), std::strerror(EFBIG)) << size;
        EXPECT_EQ(trz::testing::fileBytes(path), old) << size;
    }
}

TEST_F(TextFileTest, readMissingFile_reportsPath) {
    StringList lines{"untouched"};
    const std::string path = pathOf("missing.trz");
    const Status status = readStringList(path, lines);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.path(), path);
    EXPECT_EQ(lines.toVector(), std::vector<std::string>{"untouched"});
}

TEST_F(TextFileTest, keepsPermissionsOfTheReplacedFile) {
    const std::string path = pathOf("shared.txt");
    ASSERT_TRUE(writeStringList(path, StringList{"a"}).ok());
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeStringList(path, StringList{"b"}).ok());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace trz
