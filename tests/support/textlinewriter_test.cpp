#include "support/textlinewriter.h"

#include <gtest/gtest.h>

#include "testing/filebytes.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/stringlist.h"
#include "support/textfile.h"

namespace trz {
namespace {

TEST(TextLineWriterTest, smallBuffersGiveTheSameTextAsTheWholeList) {
    const StringList lines{"=== 1 ===", "", "A - B", std::string(300, 'x'), "last"};
    for (std::size_t buffer : {1u, 7u, 64u, 1u << 20}) {
        std::string out;
        int chunks = 0;
        TextLineWriter writer(
            [&](std::string_view chunk) {
                out.append(chunk);
                ++chunks;
                return true;
            },
            buffer);
        for (std::string_view line : lines) writer.append(line);
        EXPECT_TRUE(writer.finish());
        EXPECT_EQ(out, lines.toText()) << buffer;
        EXPECT_GE(chunks, 1);
    }
}

// Every way of appending a line ends it with the writer's line end, in any buffer size.
TEST(TextLineWriterTest, linesEndInTheLineEndAskedFor) {
    const struct {
        LineEnd lineEnd;
        const char* expected;
    } cases[] = {
        {LineEnd::CrLf, "one\r\nA - B\r\n\r\nx - y\r\n"},
        {LineEnd::Lf, "one\nA - B\n\nx - y\n"},
    };
    for (const auto& c : cases) {
        for (std::size_t buffer : {1u, 5u, 1u << 20}) {
            std::string out;
            TextLineWriter writer([&](std::string_view chunk) { return out.append(chunk), true; },
                                  c.lineEnd, buffer);
            writer.append("one");
            writer.appendJoined({"A", " - ", "B"});
            writer.append("");
            writer.appendLine("x - ", "y");
            EXPECT_TRUE(writer.finish());
            EXPECT_EQ(out, c.expected) << buffer;
        }
    }
}

TEST(TextLineWriterTest, aFailedOutputStopsEverythingAfterIt) {
    int calls = 0;
    TextLineWriter writer(
        [&](std::string_view) {
            ++calls;
            return false;
        },
        4);
    EXPECT_FALSE(writer.failed());
    writer.append("first line");
    EXPECT_TRUE(writer.failed());
    writer.append("second line");
    EXPECT_FALSE(writer.finish());
    EXPECT_EQ(calls, 1);
}

TEST(AtomicFileTest, replacesOnlyOnCommit) {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/out.txt").toStdString();
    ASSERT_TRUE(writeFileAtomically(path, "old").ok());
    {
        AtomicFile file(path);
        ASSERT_TRUE(file.open().ok());
        ASSERT_TRUE(file.write("new, but never committed"));
    }
    EXPECT_EQ(trz::testing::fileBytes(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);

    AtomicFile file(path);
    ASSERT_TRUE(file.open().ok());
    ASSERT_TRUE(file.write("new "));
    ASSERT_TRUE(file.write("content"));
    ASSERT_TRUE(file.commit().ok());
    EXPECT_EQ(trz::testing::fileBytes(path), "new content");
}

}  // namespace
}  // namespace trz
