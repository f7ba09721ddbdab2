/*
 * Tests for the text-file writers and reader. A regular target is replaced through a temporary
 * file beside it. So each failure here (a locked folder, a folder in the way, a size limit, a full
 * disk, a cancelling writer) must leave the old bytes and no stray entry, while a success leaves
 * the replaced file's mode and owner, or the umask's mode for a new file. FIFOs, the process's own
 * descriptor paths and symbolic links are written through rather than replaced. Each test works in
 * the fresh QTemporaryDir its fixture holds.
 */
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
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace trz {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    // Builds paths inside this test's own temporary folder, which is removed with the fixture.
    std::string pathOf(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(TextFileTest, writeThenRead_roundTrip) {
    const std::string path = pathOf("list.txt");
    const StringList lines{"=== \xD2\xF3\xF0 1 ===", "A - B", ""};
    ASSERT_TRUE(writeStringList(path, lines).ok());
    // The empty last line still gets its own CR LF, so the file ends in two line ends.
    EXPECT_EQ(testing::fileBytes(path), "=== \xD2\xF3\xF0 1 ===\r\nA - B\r\n\r\n");

    const ReadResult<StringList> back = readStringList(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value, lines);
}

TEST_F(TextFileTest, emptyList_givesEmptyFileAndReplacesOldContent) {
    const std::string path = pathOf("old.txt");
    ASSERT_TRUE(writeStringList(path, StringList{"old", "content"}).ok());
    // An empty list truncates the file to zero bytes rather than removing it.
    ASSERT_TRUE(writeStringList(path, StringList{}).ok());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(testing::fileBytes(path), "");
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
    // A read-and-execute-only folder: the target can be read but nothing can be created beside it,
    // so the temporary file cannot be made and the old file is never reached.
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
    EXPECT_EQ(testing::fileBytes(path), "keep me\r\n");
}

TEST_F(TextFileTest, targetIsAFolder_keepsFolderAndReports) {
    const std::string path = pathOf("taken");
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/inside");
    // The target names a folder that is not empty; the check on "inside" shows that the folder was
    // neither removed nor renamed over.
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
    // Only the "taken" folder remains, so the temporary file made for the failed write was
    // removed.
    EXPECT_EQ(entries, 1);
}

TEST_F(TextFileTest, writeCutShort_keepsOldFileAndSaysWhy) {
    // Both sizes are over the 1024-byte limit set below, one a little over and one far over, so
    // the cut falls at different points of the write.
    for (std::size_t size : {1900u, 100000u}) {
        const std::string path = pathOf("cut.txt");
        const std::string old(3000, 'o');
        // The old 3000 bytes are themselves over the limit, so they are written before the limit
        // takes hold.
        ASSERT_TRUE(writeFileAtomically(path, old).ok());
        Status status = Status::success();
        {
            // The limit is scoped to this one write; the status is checked after it is lifted.
            testing::FileSizeLimit limit(1024);
            status = writeFileAtomically(path, std::string(size, 'n'));
        }
        EXPECT_FALSE(status.ok()) << size;
        EXPECT_EQ(status.stage(), Status::Stage::Write) << size;
        EXPECT_EQ(status.reason(), std::strerror(EFBIG)) << size;
        EXPECT_EQ(testing::fileBytes(path), old) << size;
    }
}

TEST_F(TextFileTest, readMissingFile_reportsPathAndReadsNothing) {
    const std::string path = pathOf("missing.trz");
    const ReadResult<StringList> read = readStringList(path);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.status.path(), path);
    // On failure the value is an empty list, not leftover content.
    EXPECT_EQ(read.value.toVector(), std::vector<std::string>{});
}

TEST_F(TextFileTest, keepsPermissionsOfTheReplacedFile) {
    const std::string path = pathOf("shared.txt");
    ASSERT_TRUE(writeStringList(path, StringList{"a"}).ok());
    ::chmod(path.c_str(), 0640);
    // The second write must carry the 0640 set by hand onto the new file instead of taking the
    // umask's default.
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
    // Opening the FIFO to write would wait without a reader, which is why the reader is opened
    // first. The 14 bytes of text fit in the pipe, so the single read below gets all of them.
    const Status status = writeStringList(path, StringList{"A - B", "C - D"});
    char buffer[64] = {};
    const ssize_t received = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_TRUE(status.ok()) << status.reason();
    // A failed read returns -1, which is clamped to zero so the comparison sees empty text.
    EXPECT_EQ(std::string(buffer, std::size_t(std::max<ssize_t>(received, 0))),
              "A - B\r\nC - D\r\n");
    struct stat info {};
    // lstat, so a FIFO that had been replaced by a regular file would show as one.
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A path naming one of the process's own descriptors goes where the descriptor goes, at its
// position: into a pipe, or appended to a file opened for appending, which is not replaced.
TEST_F(TextFileTest, ownDescriptorPath_writesThroughTheDescriptor) {
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        // "through" is 7 bytes written as given, with no line end, since writeFileAtomically takes
        // raw text.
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
        // The descriptor is opened for appending. Writing through its path must land after
        // "first\n" and keep the same inode, showing the file was not replaced.
        const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(writeFileAtomically(prefix + std::to_string(fd), "second\n").ok());
        ::close(fd);
        ASSERT_EQ(::stat(log.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << prefix;
        EXPECT_EQ(testing::fileBytes(log), "first\nsecond\n") << prefix;
    }
    // The test expects descriptor 999 not to be open in the process, so the write fails with
    // EBADF.
    const Status closed = writeFileAtomically("/dev/fd/999", "x");
    EXPECT_FALSE(closed.ok());
    EXPECT_EQ(closed.reason(), std::strerror(EBADF));
}

TEST_F(TextFileTest, symbolicLink_staysAndItsFileIsReplaced) {
    const std::string file = pathOf("real.txt"), link = pathOf("link.txt");
    ASSERT_TRUE(writeStringList(file, StringList{"old"}).ok());
    // The link's target is relative, so it resolves in the link's own folder. Replacing the link
    // itself would have left a plain file and the real file unchanged.
    std::filesystem::create_symlink("real.txt", link);
    ASSERT_TRUE(writeStringList(link, StringList{"new"}).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(testing::fileBytes(file), "new\r\n");
}

TEST_F(TextFileTest, replacedFileKeepsItsOwnerWherePermitted) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    const std::string path = pathOf("owned.txt");
    ASSERT_TRUE(writeStringList(path, StringList{"a"}).ok());
    // The file gets another owner, group and mode; the replacement must keep all three.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ::chmod(path.c_str(), 0604);
    ASSERT_TRUE(writeStringList(path, StringList{"b"}).ok());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 0777, 0604u);
    EXPECT_EQ(testing::fileBytes(path), "b\r\n");
}

// A real full disk: a small file system of the test's own, where permitted.
TEST_F(TextFileTest, fullDisk_keepsOldFileAndNamesFileAndReason) {
    const std::string disk = pathOf("disk");
    std::filesystem::create_directory(disk);
    // Mounting needs privilege, so the test skips where it is refused.
    if (::mount("none", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    const std::string path = disk + "/listing.txt";
    const Status first = writeFileAtomically(path, "old");
    // 200000 bytes cannot fit in the 64k file system, so the write runs out of space part way.
    const Status full = writeFileAtomically(path, std::string(200000, 'n'));
    // Checked before unmounting: the only entry left on the small disk is the target, so the
    // partly written temporary file was removed.
    const bool onlyOld = std::filesystem::directory_iterator(disk)->path() == path &&
                         std::distance(std::filesystem::directory_iterator(disk),
                                       std::filesystem::directory_iterator()) == 1;
    const std::string kept = testing::fileBytes(path);
    ::umount(disk.c_str());
    ASSERT_TRUE(first.ok());
    EXPECT_FALSE(full.ok());
    EXPECT_EQ(full.stage(), Status::Stage::Write);
    EXPECT_EQ(full.path(), path);
    EXPECT_EQ(full.reason(), std::strerror(ENOSPC));
    EXPECT_EQ(kept, "old");
    EXPECT_TRUE(onlyOld);
}

// The folder's entries other than the given names: the temporary files a write leaves.
std::vector<std::string> strayFiles(const std::string& folder,
                                    const std::vector<std::string>& expected) {
    std::vector<std::string> stray;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) {
            stray.push_back(name);
        }
    }
    return stray;
}

// Sets the process's umask for the scope.
class Umask {
public:
    // Stores the previous mask, which the destructor puts back. Copying is deleted so that the
    // mask is restored only once.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

// Nobody but the writer can open the new content while it is written, whatever the umask and
// the replaced file's mode; the finished file gets the old file's mode, or the umask's.
TEST_F(TextFileTest, temporaryFileIsPrivateUntilComplete) {
    // With an old file, the final mode is the old mode whatever the umask; 0444 under umask 022
    // stays 0444. With no old file it is 0666 without the umask's bits, for example 0666 with 027
    // gives 0640.
    const struct {
        const char* name;
        int oldMode;  // -1: no old file
        mode_t umask;
        mode_t finalMode;
    } cases[] = {
        {"secret.txt", 0600, 0, 0600},     {"shared.txt", 0644, 0, 0644},
        {"readonly.txt", 0444, 022, 0444}, {"new-open.txt", -1, 0, 0666},
        {"new-usual.txt", -1, 022, 0644},  {"new-group.txt", -1, 027, 0640},
    };
    for (const auto& c : cases) {
        const std::string path = pathOf(c.name);
        if (c.oldMode >= 0) {
            ASSERT_TRUE(writeFileAtomically(path, "old").ok());
            ASSERT_EQ(::chmod(path.c_str(), mode_t(c.oldMode)), 0);
        }
        // The mask holds for this case only and is restored at the end of each pass.
        Umask mask(c.umask);
        std::vector<mode_t> seen;
        const Status status = writeStreamed(path, [&](TextLineWriter& lines) {
            lines.append("new");
            lines.finish();  // on the disk now, in the temporary file
            for (const auto& entry :
                 std::filesystem::directory_iterator(dir_.path().toStdString())) {
                struct stat info {};
                // The temporary file is found by its name, a "." followed by the target's name,
                // and stat is taken while the writer is still running.
                if (entry.path().filename().string().rfind(std::string(".") + c.name, 0) == 0 &&
                    ::stat(entry.path().c_str(), &info) == 0) {
                    seen.push_back(info.st_mode & 07777);
                }
            }
        });
        ASSERT_TRUE(status.ok()) << c.name << ": " << status.message();
        // Exactly one such file was seen, and its mode was 0600, whichever mode the final file
        // gets.
        EXPECT_EQ(seen, std::vector<mode_t>{0600}) << c.name;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.finalMode) << c.name;
        EXPECT_EQ(testing::fileBytes(path), "new\r\n") << c.name;
    }
}

// A loop of links cannot lead to a file: refused as the system refuses it, the links kept.
TEST_F(TextFileTest, symbolicLinkLoop_isRefusedAndKept) {
    // "self" points at itself, and "ping" and "pong" point at each other.
    std::filesystem::create_symlink("self", pathOf("self"));
    std::filesystem::create_symlink("pong", pathOf("ping"));
    std::filesystem::create_symlink("ping", pathOf("pong"));
    for (const char* name : {"self", "ping"}) {
        const Status status = writeFileAtomically(pathOf(name), "x");
        EXPECT_FALSE(status.ok()) << name;
        EXPECT_EQ(status.code(), Status::Code::CannotCreate) << name;
        EXPECT_EQ(status.systemError(), ELOOP) << name;
        // The message is "cannot write '<path>': " followed by the system's text for ELOOP.
        EXPECT_EQ(status.message(),
                  "cannot write '" + pathOf(name) + "': Too many levels of symbolic links");
    }
    for (const char* name : {"self", "ping", "pong"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(pathOf(name))) << name;
    }
    EXPECT_EQ(strayFiles(dir_.path().toStdString(), {"self", "ping", "pong"}),
              std::vector<std::string>{});
}

// A name as long as the folder allows is written, new or replaced; its temporary file's name
// is cut to fit, at a character's start.
TEST_F(TextFileTest, longestNameTheFolderAllows_isWritten) {
    // The longest file name the folder's file system takes.
    const long limit = ::pathconf(dir_.path().toStdString().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 20);
    std::string cyrillic;
    while (cyrillic.size() + 2 <= std::size_t(limit)) cyrillic += "\xD1\x8F";  // "я"
    for (const std::string& name : {std::string(std::size_t(limit), 'n'),
                                    std::string(std::size_t(limit) - 1, 'n') + ".", cyrillic}) {
        const std::string path = dir_.path().toStdString() + "/" + name;
        // Two contents, so both the new-file case and the replacing case run for each name.
        for (const char* content : {"first", "second"}) {
            const Status status = writeFileAtomically(path, content);
            EXPECT_TRUE(status.ok()) << name.size() << ": " << status.message();
            EXPECT_EQ(testing::fileBytes(path), content) << name.size();
        }
        EXPECT_EQ(strayFiles(dir_.path().toStdString(), {name}), std::vector<std::string>{});
        // Removed so that the stray check for the next name sees only that name.
        std::filesystem::remove(path);
    }
    const std::string tooLong =
        dir_.path().toStdString() + "/" + std::string(std::size_t(limit) + 1, 'n');
    // One byte over the limit is refused with ENAMETOOLONG.
    EXPECT_EQ(writeFileAtomically(tooLong, "x").systemError(), ENAMETOOLONG);
}

// A relative path the system takes (shorter than PATH_MAX) is written, although the temporary
// file's path beside it would be longer than the system takes: the temporary is named within its
// folder. The name here is too short to be cut to fit.
TEST_F(TextFileTest, pathNearTheSystemsLimit_isWritten) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path().toStdString());
    std::string relative;
    // Folders of 200 characters are added while a whole folder and 8 more bytes still fit. With
    // PATH_MAX 4096 that gives 20 folders, 4020 bytes.
    while (relative.size() + 201 + 8 < PATH_MAX - 6) {
        relative += std::string(200, 'd') + "/";
        std::filesystem::create_directory(relative);
    }
    // The file name fills the path to PATH_MAX - 6, with 4096 a name of 70 bytes and a path of
    // 4090.
    relative += std::string(PATH_MAX - 6 - relative.size(), 'f');
    ASSERT_GE(relative.size(), std::size_t(4090));
    ASSERT_LT(relative.size(), std::size_t(PATH_MAX));
    for (const char* content : {"first", "second"}) {
        const Status status = writeFileAtomically(relative, content);
        EXPECT_TRUE(status.ok()) << status.message();
        EXPECT_EQ(testing::fileBytes(relative), content);
    }
    const std::string folder = relative.substr(0, relative.rfind('/'));
    EXPECT_EQ(strayFiles(folder, {relative.substr(relative.rfind('/') + 1)}),
              std::vector<std::string>{});
    // The working folder is put back so later tests resolve paths as before.
    std::filesystem::current_path(before);
}

// A writer that gives up leaves the old file as it was and no temporary file.
TEST_F(TextFileTest, streamedWrite_cancelledKeepsTheOldFile) {
    const std::string path = pathOf("export.csv");
    // A normal streamed write first, so there is an old file to keep.
    ASSERT_TRUE(writeStreamed(path, [](TextLineWriter& lines) {
                    lines.append("a,b");
                    lines.append("c,d");
                }).ok());
    EXPECT_EQ(testing::fileBytes(path), "a,b\r\nc,d\r\n");

    const Status cancelled = writeStreamed(path, [](TextLineWriter& lines) {
        lines.append(std::string(3 << 20, 'x'));  // more than the buffer: on the disk already
        // Returning false asks for the write to be cancelled.
        return false;
    });
    EXPECT_EQ(cancelled.code(), Status::Code::Cancelled);
    EXPECT_EQ(cancelled.path(), path);
    EXPECT_EQ(testing::fileBytes(path), "a,b\r\nc,d\r\n");
    // The 3 MiB already on the disk were in the temporary file, which is gone.
    EXPECT_EQ(strayFiles(dir_.path().toStdString(), {"export.csv"}), std::vector<std::string>{});

    // A writer that stops because its writes failed gets the failure, not a cancel.
    Status cut = Status::success();
    {
        testing::FileSizeLimit limit(1024);
        cut = writeStreamed(path, [](TextLineWriter& lines) {
            lines.append(std::string(3 << 20, 'x'));
            // finish reports the earlier EFBIG failure, so the callback returns false here too,
            // yet the status is CannotWrite, not Cancelled.
            return lines.finish();
        });
    }
    EXPECT_EQ(cut.code(), Status::Code::CannotWrite);
    EXPECT_EQ(cut.systemError(), EFBIG);
    EXPECT_EQ(testing::fileBytes(path), "a,b\r\nc,d\r\n");
}

// Two paths are one file however they are spelt: through links, "..", or a link to a file
// that is still to be made.
TEST_F(TextFileTest, fileIdentity_seesThroughLinksAndSpellings) {
    ASSERT_TRUE(writeFileAtomically(pathOf("c.csv"), "x").ok());
    ASSERT_TRUE(writeFileAtomically(pathOf("other.csv"), "x").ok());
    std::filesystem::create_directory(pathOf("sub"));
    std::filesystem::create_symlink("c.csv", pathOf("l.csv"));
    std::filesystem::create_symlink("../new.txt", pathOf("sub/dangling"));
    std::filesystem::create_symlink("loop", pathOf("loop"));
    // identifyFile's result is compared for equality and tested as a truth value; an empty result
    // means no identity.
    const auto id = [&](const char* name) { return identifyFile(pathOf(name)); };
    ASSERT_TRUE(id("c.csv"));
    EXPECT_EQ(id("l.csv"), id("c.csv"));
    EXPECT_EQ(id("sub/../c.csv"), id("c.csv"));
    EXPECT_NE(id("other.csv"), id("c.csv"));
    // new.txt does not exist yet but still has an identity, so a dangling link to it can be
    // matched.
    ASSERT_TRUE(id("new.txt"));
    EXPECT_EQ(id("sub/dangling"), id("new.txt"));
    EXPECT_EQ(id("sub/../new.txt"), id("new.txt"));
    // Two different names that do not exist yet still have different identities.
    EXPECT_NE(id("new.txt"), id("other.txt"));
    EXPECT_FALSE(id("loop"));
    // A loop of links and a missing folder both give no identity.
    EXPECT_FALSE(id("no/such/folder/x"));
}

}  // namespace
}  // namespace trz
