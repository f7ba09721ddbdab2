#include "colournames.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "integertext.h"
#include "teamlistformat.h"

namespace trz {
namespace {

// The platform's colour table, in its order; values from FF000000 up are system colours.
constexpr std::array<NamedColour, 52> kColours{{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clActiveBorder", 0xFF00000A},
    {"clActiveCaption", 0xFF000002},
    {"clAppWorkSpace", 0xFF00000C},
    {"clBackground", 0xFF000001},
    {"clBtnFace", 0xFF00000F},
    {"clBtnHighlight", 0xFF000014},
    {"clBtnShadow", 0xFF000010},
    {"clBtnText", 0xFF000012},
    {"clCaptionText", 0xFF000009},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clGrayText", 0xFF000011},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clHotLight", 0xFF00001A},
    {"clInactiveBorder", 0xFF00000B},
    {"clInactiveCaption", 0xFF000003},
    {"clInactiveCaptionText", 0xFF000013},
    {"clInfoBk", 0xFF000018},
    {"clInfoText", 0xFF000017},
    {"clMenu", 0xFF000004},
    {"clMenuBar", 0xFF00001E},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuText", 0xFF000007},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0xFF000000},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clWindowText", 0xFF000008},
}};

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

std::span<const NamedColour> colourTable() {
    return kColours;
}

std::optional<std::string_view> colourName(ColorValue value) {
    for (const NamedColour& colour : kColours) {
        if (colour.value == static_cast<std::uint32_t>(value)) return colour.name;
    }
    return std::nullopt;
}

std::optional<ColorValue> colourByName(std::string_view name) {
    for (const NamedColour& colour : kColours) {
        if (equalsIgnoringAsciiCase(colour.name, name))
            return static_cast<ColorValue>(colour.value);
    }
    return std::nullopt;
}

std::string colourToText(ColorValue value) {
    if (const auto name = colourName(value)) return std::string(*name);
    char text[16];
    std::snprintf(text, sizeof text, "%c%0*X", teamlist::kHexPrefix, teamlist::kColourHexDigits,
                  static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return text;
}

std::optional<ColorValue> colourFromText(std::string_view text) {
    if (const auto value = colourByName(text)) return value;
    return parseInteger(text);
}

}  // namespace trz
