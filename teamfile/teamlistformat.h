#pragma once

#include <cstddef>
#include <string_view>

// The constants of the team list file (".trz"), shared by its writer and its reader.
// docs/team-list-format.md describes the format in prose.
//
// The file is text lines, each a comma text (commatext.h), each ending in CR LF:
//   GenerelSettings,<columnFontsFirst>
//   FontColSettings[,<font item>]...
//   FontRowSettings[,<font item>]...
//   UserSettings[,<text>]...
//   <Width>,<Height>,<colWidth 0..colCount-1>...,<Left>,<Top>
//   <row line of row 0, the header row>
//   <row line of row 1> ...
// Texts are Windows-1251 bytes, never converted. A byte 0 ends the file's text.

namespace trz::teamlist {

// Section keys: the first item of the four section lines, in their order. Spelled exactly so
// ("Generel" included): files in use carry this spelling.
inline constexpr std::string_view kGeneralSettingsKey = "GenerelSettings";
inline constexpr std::string_view kFontColSettingsKey = "FontColSettings";
inline constexpr std::string_view kFontRowSettingsKey = "FontRowSettings";
inline constexpr std::string_view kUserSettingsKey = "UserSettings";

// Flags and font styles: exactly "1" is on; the writer writes "0" for off.
inline constexpr std::string_view kOn = "1";
inline constexpr std::string_view kOff = "0";

// A font item is the comma text of: font colour, bold, italic, underline, background colour.
inline constexpr std::size_t kFontItemValueCount = 5;
inline constexpr std::size_t kFontColorValue = 0;
inline constexpr std::size_t kFontBoldValue = 1;
inline constexpr std::size_t kFontItalicValue = 2;
inline constexpr std::size_t kFontUnderlineValue = 3;
inline constexpr std::size_t kFontBackgroundValue = 4;

// Colours without a name are "$" and eight upper-case hexadecimal digits; the reader also takes
// decimal integers and shorter hexadecimal ones.
inline constexpr char kHexPrefix = '$';
inline constexpr int kColourHexDigits = 8;

// The geometry line: Width, Height, then one width per column, then Left, Top.
inline constexpr std::size_t kGeometryWidthItem = 0;
inline constexpr std::size_t kGeometryHeightItem = 1;
inline constexpr std::size_t kGeometryFirstColWidthItem = 2;
// Left and Top follow the column widths: with colCount columns, Left is item colCount + 2.
// A stored Left or Top of exactly this text leaves that coordinate of the window alone.
inline constexpr std::string_view kKeepCoordinate = "-1";

}  // namespace trz::teamlist
