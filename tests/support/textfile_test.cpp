#include "support/textfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include "testing/filebytes.h"
#include "testing/filesizelimit.h"

#include <QTemporaryDir>
#include <algorithm>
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

    const ReadResult<StringList> back = readStringList(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value, lines);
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
        Status status = Status::success();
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

TEST_F(TextFileTest, readMissingFile_reportsPathAndReadsNothing) {
    const std::string path = pathOf("missing.trz");
    const ReadResult<StringList> read = readStringList(path);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.status.path(), path);
    EXPECT_EQ(read.value.toVector(), std::vector<std::string>{});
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

// A FIFO (or a device) is written where it is: its reader gets the text and it stays a FIFO.
TEST_F(TextFileTest, fifoTarget_isWrittenInPlaceForItsReader) {
    const std::string path = pathOf("pipe");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // The reading end, open before the write so the writer need not wait for it.
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const Status status = writeStringList(path, StringList{"A - B", "C - D"});
    char buffer[64] = {};
    const ssize_t received = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_TRUE(status.ok()) << status.reason();
    EXPECT_EQ(std::string(buffer, std::size_t(std::max<ssize_t>(received, 0))),
              "A - B\r\nC - D\r\n");
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A path naming one of the process's own descriptors goes where the descriptor goes, at its
// position: into a pipe, or appended to a file opened for appending, which is not replaced.
TEST_F(TextFileTest, ownDescriptorPath_writesThroughTheDescriptor) {
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_TRUE(writeFileAtomically(prefix + std::to_string(ends[1]), "through").ok());
        ::close(ends[1]);
        char buffer[16] = {};
        EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 7) << prefix;
        EXPECT_STREQ(buffer, "through");
        ::close(ends[0]);

        const std::string log = pathOf("log.txt");
        ASSERT_TRUE(writeFileAtomically(log, "first\n").ok());
        struct stat before {
        }, after{};
        ASSERT_EQ(::stat(log.c_str(), &before), 0);
        const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(writeFileAtomically(prefix + std::to_string(fd), "second\n").ok());
        ::close(fd);
        ASSERT_EQ(::stat(log.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << prefix;
        EXPECT_EQ(trz::testing::fileBytes(log), "first\nsecond\n") << prefix;
    }
    const Status closed = writeFileAtomically("/dev/fd/999", "x");
    EXPECT_FALSE(closed.ok());
    EXPECT_EQ(closed.reason(), std::strerror(EBADF));
}

TEST_F(TextFileTest, symbolicLink_staysAndItsFileIsReplaced) {
    const std::string file = pathOf("real.txt"), link = pathOf("link.txt");
    ASSERT_TRUE(writeStringList(file, StringList{"old"}).ok());
    std::filesystem::create_symlink("real.txt", link);
    ASSERT_TRUE(writeStringList(link, StringList{"new"}).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(trz::testing::fileBytes(file), "new\r\n");
}

TEST_F(TextFileTest, replacedFileKeepsItsOwnerWherePermitted) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    const std::string path = pathOf("owned.txt");
    ASSERT_TRUE(writeStringList(path, StringList{"a"}).ok());
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ::chmod(path.c_str(), 0604);
    ASSERT_TRUE(writeStringList(path, StringList{"b"}).ok());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 0777, 0604u);
    EXPECT_EQ(trz::testing::fileBytes(path), "b\r\n");
}

// A real full disk: a small file system of the test's own, where permitted.
TEST_F(TextFileTest, fullDisk_keepsOldFileAndNamesFileAndReason) {
    const std::string disk = pathOf("disk");
    std::filesystem::create_directory(disk);
    if (::mount("none", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    const std::string path = disk + "/listing.txt";
    const Status first = writeFileAtomically(path, "old");
    const Status full = writeFileAtomically(path, std::string(200000, 'n'));
    const bool onlyOld = std::filesystem::directory_iterator(disk)->path() == path &&
                         std::distance(std::filesystem::directory_iterator(disk),
                                       std::filesystem::directory_iterator()) == 1;
    const std::string kept = trz::testing::fileBytes(path);
    ::umount(disk.c_str());
    ASSERT_TRUE(first.ok());
    EXPECT_FALSE(full.ok());
    EXPECT_EQ(full.stage(), Status::Stage::Write);
    EXPECT_EQ(full.path(), path);
    EXPECT_EQ(full.reason(), std::strerror(ENOSPC));
    EXPECT_EQ(kept, "old");
    EXPECT_TRUE(onlyOld);
}

}  // namespace
}  // namespace trz
