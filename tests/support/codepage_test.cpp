#include "support/codepage.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringDecoder>

namespace trz {
namespace {

TEST(CodePageTest, everyByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    const std::string utf8 = ansiToUtf8(all);
    const std::optional<std::string> back = utf8ToAnsi(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(CodePageTest, cyrillicMapsToItsSingleBytes) {
    EXPECT_EQ(utf8ToAnsi("ЦСКА, Ёлка"),
              std::optional<std::string>("\xD6\xD1\xCA\xC0, \xA8\xEB\xEA\xE0"));
    EXPECT_EQ(ansiToUtf8("\xD2\xF3\xF0 \xB9"), "Тур №");
}

TEST(CodePageTest, refusesWhatTheCodePageCannotHoldAndSaysWhere) {
    const struct {
        std::string utf8;
        std::size_t offset;
    } cases[] = {
        {"ok \xE2\x9C\x93", 3},  // a check mark
        {"Zürich", 1},           // ü has no place in Windows-1251
        {"ab\xFF", 2},           // not UTF-8 at all
        {"a\xD0", 1},            // cut in the middle of a character
        {"\x80", 0},             // a continuation byte alone
        {"日本", 0},
        {"x\xC0\xAF", 1},         // an overlong "/"
        {"\xE0\x80\xAF", 0},      // overlong in three bytes
        {"ab\xED\xA0\x80", 2},    // a surrogate
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xE2\x84", 0},          // cut short at the end
        {"\xE2\x84x\xB9", 0},     // cut short by an ASCII byte
    };
    for (const auto& c : cases) {
        Utf8ToAnsiError error{999};
        EXPECT_FALSE(utf8ToAnsi(c.utf8, &error).has_value()) << c.utf8;
        EXPECT_EQ(error.offset, c.offset) << c.utf8;
    }
}

// The widgets decode with Qt's converter; the C library's must give the same character for
// every byte, or a name would read differently in the window and in trz-cli's output.
TEST(CodePageTest, everyByteDecodesAsQtDecodesIt) {
    QStringDecoder qt("windows-1251", QStringConverter::Flag::Stateless);
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QByteArray expected = QString(qt.decode(QByteArrayView(&byte, 1))).toUtf8();
        EXPECT_EQ(ansiToUtf8(std::string_view(&byte, 1)),
                  std::string(expected.constData(), std::size_t(expected.size())))
            << "byte " << b;
    }
}

}  // namespace
}  // namespace trz
