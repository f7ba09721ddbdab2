/*
 * Tests for TextLineWriter, which collects lines in a buffer of a chosen size and hands chunks to
 * an output callback that returns false on failure, and for BlockLines and AtomicFile used with
 * it. The buffer size must never change the text, lines end in the chosen LineEnd, and after a
 * failed output the callback is not called again. AtomicFile replaces its target only on commit.
 */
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
    // Buffer sizes from 1 byte, smaller than any line, up to 1 MiB, larger than the whole text.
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
        // Without a LineEnd argument the writer gives CR LF, the same as toText.
        EXPECT_EQ(out, lines.toText()) << buffer;
        // At least one chunk even when everything fits in the buffer, so finish hands out what is
        // left.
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
            // The comma operator appends and then returns true.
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

// Lines of two pieces copied as whole blocks through a cursor of their own: every size of piece
// up to the block, between ordinary lines, in buffers smaller than a line, gives the pieces and
// nothing past them.
TEST(TextLineWriterTest, blockLinesGiveOnlyTheirPieces) {
    constexpr std::size_t span = 16;
    // Each block holds its piece and then bytes that must never reach the output.
    std::string blocks;
    std::string expected;
    struct Line {
        std::size_t first, firstSize, second, secondSize;  // offsets into blocks, sizes
    };
    std::vector<Line> lines;
    // first runs from 0 to 16 and second is 16 - first, so the two pieces always total one block;
    // both empty pieces and full blocks are covered.
    for (std::size_t first = 0; first <= span; ++first) {
        const std::size_t second = span - first;
        std::string a = std::string(first, char('a' + first % 26)) + std::string(span - first, '#');
        std::string b = std::string(second, char('A' + second % 26));
        // The piece's last byte is '\n', so these lines end only in their own bytes and expected
        // adds no CR LF; with second 0 there is no line end at all.
        if (second > 0) b.back() = '\n';  // the second piece carries the line end
        b += std::string(span - second, '#');
        lines.push_back({blocks.size(), first, blocks.size() + span, second});
        blocks += a + b;
        expected += a.substr(0, first) + b.substr(0, second);
        if (first % 3 == 0) expected += "plain\r\n";
    }
    for (std::size_t buffer : {1u, 5u, 40u, 1u << 20}) {
        std::string out;
        TextLineWriter writer([&](std::string_view chunk) { return out.append(chunk), true; },
                              buffer);
        BlockLines<span> blockLines(writer);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            blockLines.write(blocks.data() + line.first, line.firstSize,
                             blocks.data() + line.second, line.secondSize);
            if (i % 3 == 0) {
                // BlockLines is released before an ordinary append and taken again after it.
                blockLines.release();
                writer.append("plain");
                blockLines.take();
            }
        }
        blockLines.release();
        EXPECT_TRUE(writer.finish());
        EXPECT_EQ(out, expected) << buffer;
    }

    // A failed output: nothing more is handed out, and the writer says so.
    int calls = 0;
    TextLineWriter broken([&](std::string_view) { return ++calls, false; }, 4);
    BlockLines<span> brokenLines(broken);
    // 16 bytes overrun the 4-byte buffer, so the failing output is reached at once.
    brokenLines.write(blocks.data(), 8, blocks.data() + span, 8);
    EXPECT_TRUE(broken.failed());
    brokenLines.write(blocks.data(), 8, blocks.data() + span, 8);
    brokenLines.release();
    EXPECT_FALSE(broken.finish());
    // The second block line and the release after the failure do not reach the output.
    EXPECT_EQ(calls, 1);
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
    // "first line" is 10 bytes, more than the 4-byte buffer, so the output is called during this
    // append.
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
        // Destroyed without commit: the old content stays, and only out.txt remains in the folder.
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
