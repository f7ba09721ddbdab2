/*
 * Tests for colour names and the integer parser behind them. colourToText writes a value's name
 * when it has one and otherwise "$" with eight uppercase hex digits. colourFromText takes a name
 * in any ASCII case and otherwise falls back to parseInteger. parseInteger takes an optionally
 * signed decimal within int32, or "$" and up to eight hex digits read as a 32-bit pattern, so hex
 * values above 7FFFFFFF come back negative.
 */
#include "teamfile/colournames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "teamfile/integertext.h"

namespace trz {
namespace {

TEST(ColourNamesTest, namesAndValuesBothWays) {
    const std::pair<const char*, std::uint32_t> samples[] = {
        {"clBlack", 0x00000000},     {"clSkyBlue", 0x00F0CAA6},    {"clWhite", 0x00FFFFFF},
        {"clBtnFace", 0xFF00000F},   {"clDefault", 0x20000000},    {"clNone", 0x1FFFFFFF},
        {"clScrollBar", 0xFF000000}, {"cl3DDkShadow", 0xFF000015}, {"clWindowText", 0xFF000008},
    };
    for (const auto& [name, value] : samples) {
        EXPECT_EQ(colourToText(ColorValue(value)), name);
        EXPECT_EQ(colourFromText(name), ColorValue(value)) << name;
    }
}

// The platform's colour table, written out from its documented names and values (hexadecimal;
// the system colours from FF000000 up): what team list files written elsewhere hold.
constexpr std::string_view kPlatformColourTable =
    "clBlack 00000000, clMaroon 00000080, clGreen 00008000, clOlive 00008080, "
    "clNavy 00800000, clPurple 00800080, clTeal 00808000, clGray 00808080, "
    "clSilver 00C0C0C0, clRed 000000FF, clLime 0000FF00, clYellow 0000FFFF, "
    "clBlue 00FF0000, clFuchsia 00FF00FF, clAqua 00FFFF00, clWhite 00FFFFFF, "
    "clMoneyGreen 00C0DCC0, clSkyBlue 00F0CAA6, clCream 00F0FBFF, "
    "clMedGray 00A4A0A0, clActiveBorder FF00000A, clActiveCaption FF000002, "
    "clAppWorkSpace FF00000C, clBackground FF000001, clBtnFace FF00000F, "
    "clBtnHighlight FF000014, clBtnShadow FF000010, clBtnText FF000012, "
    "clCaptionText FF000009, clDefault 20000000, clGradientActiveCaption FF00001B, "
    "clGradientInactiveCaption FF00001C, clGrayText FF000011, clHighlight FF00000D, "
    "clHighlightText FF00000E, clHotLight FF00001A, clInactiveBorder FF00000B, "
    "clInactiveCaption FF000003, clInactiveCaptionText FF000013, clInfoBk FF000018, "
    "clInfoText FF000017, clMenu FF000004, clMenuBar FF00001E, "
    "clMenuHighlight FF00001D, clMenuText FF000007, clNone 1FFFFFFF, "
    "clScrollBar FF000000, cl3DDkShadow FF000015, cl3DLight FF000016, "
    "clWindow FF000005, clWindowFrame FF000006, clWindowText FF000008";

// The table's entries, name and value.
std::vector<std::pair<std::string, std::uint32_t>> platformColours() {
    std::vector<std::pair<std::string, std::uint32_t>> colours;
    std::string_view rest = kPlatformColourTable;
    while (!rest.empty()) {
        // find gives npos on the last entry; clamping to size makes that entry the rest of the
        // text.
        const std::size_t end = std::min(rest.find(", "), rest.size());
        const std::string_view entry = rest.substr(0, end);
        const std::size_t space = entry.find(' ');
        colours.emplace_back(
            std::string(entry.substr(0, space)),
            std::uint32_t(std::stoul(std::string(entry.substr(space + 1)), nullptr, 16)));
        // Skips the ", " between entries, clamped so that the last entry empties rest.
        rest.remove_prefix(std::min(end + 2, rest.size()));
    }
    return colours;
}

TEST(ColourNamesTest, thePlatformsFiftyTwoNamesBothWays) {
    const auto colours = platformColours();
    ASSERT_EQ(colours.size(), 52u);
    std::set<std::uint32_t> values;
    for (const auto& [name, value] : colours) {
        // A repeated value would make name lookup by value ambiguous.
        EXPECT_TRUE(values.insert(value).second) << name << ": the table repeats a value";
        EXPECT_EQ(colourName(ColorValue(value)), name);
        EXPECT_EQ(colourByName(name), ColorValue(value)) << name;
        EXPECT_EQ(colourToText(ColorValue(value)), name);
        EXPECT_EQ(colourFromText(name), ColorValue(value)) << name;
    }
    // Each of the 52 names was found above, so equal sizes mean colourTable holds no name beyond
    // them.
    EXPECT_EQ(colourTable().size(), colours.size()) << "a name the platform does not have";
}

TEST(ColourNamesTest, unnamedValuesAsEightHexDigits) {
    EXPECT_EQ(colourToText(0x00123456), "$00123456");
    EXPECT_EQ(colourToText(ColorValue(0xFFFFFFFEu)), "$FFFFFFFE");
    EXPECT_EQ(colourToText(0x00ABCDEF), "$00ABCDEF");
}

TEST(ColourNamesTest, reading_namesWithoutCaseThenIntegers) {
    const std::pair<const char*, std::optional<ColorValue>> cases[] = {
        {"CLBLACK", 0},
        {"clskyblue", ColorValue(0x00F0CAA6)},
        {"$FF00000F", ColorValue(0xFF00000F)},
        {"$ff00000f", ColorValue(0xFF00000F)},
        {"-16777201", ColorValue(0xFF00000F)},
        {"255", 255},
        {"$1", 1},
        {"clFoo", std::nullopt},
        {"", std::nullopt},
        {"cl Black", std::nullopt},
        {"\xF1\xEB\xE0\xE1\xFB\xE9", std::nullopt},  // Cyrillic: no case folding beyond ASCII
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(colourFromText(text), value) << text;
}

TEST(IntegerTextTest, decimalOrDollarHexOnly) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"0", 0},
        {"623", 623},
        {"-1", -1},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$7fffffff", 2147483647},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"0x10", std::nullopt},
        {"$-1", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseInteger(text), value) << text;
}

}  // namespace
}  // namespace trz
