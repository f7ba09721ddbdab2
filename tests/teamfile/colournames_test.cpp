#include "teamfile/colournames.h"

#include <gtest/gtest.h>

#include <set>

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

TEST(ColourNamesTest, fiftyTwoNamesWithDistinctValues) {
    ASSERT_EQ(colourTable().size(), 52u);
    std::set<std::uint32_t> values;
    for (const NamedColour& colour : colourTable()) {
        EXPECT_TRUE(values.insert(colour.value).second) << colour.name;
        EXPECT_EQ(colourName(ColorValue(colour.value)), colour.name);
        EXPECT_EQ(colourByName(colour.name), ColorValue(colour.value));
    }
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
