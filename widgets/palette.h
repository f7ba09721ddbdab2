#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>

// The program's colours and fonts, in one place. Every widget and window takes its look from
// here, so a colour is never written twice.
namespace trz::palette {

// A platform colour value holds red in the low byte: value = R + 256 * G + 65536 * B.
constexpr QColor fromPlatformColor(std::uint32_t value) {
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}
inline std::uint32_t toPlatformColor(const QColor& color) {
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 |
           std::uint32_t(color.blue()) << 16;
}

inline constexpr std::uint32_t kSkyBlueValue = 15780518;     // clSkyBlue
inline constexpr std::uint32_t kDarkBlueValue = 11957808;    // hot buttons, checked boxes
inline constexpr std::uint32_t kMiddleBlueValue = 15772528;  // pressed buttons and boxes
inline constexpr std::uint32_t kBlackValue = 0;              // clBlack
inline constexpr std::uint32_t kWhiteValue = 16777215;       // clWhite

inline constexpr QColor kSkyBlue = fromPlatformColor(kSkyBlueValue);        // 166, 202, 240
inline constexpr QColor kDarkBlue = fromPlatformColor(kDarkBlueValue);      // 48, 118, 182
inline constexpr QColor kMiddleBlue = fromPlatformColor(kMiddleBlueValue);  // 112, 171, 240
inline constexpr QColor kBlack = fromPlatformColor(kBlackValue);
inline constexpr QColor kWhite = fromPlatformColor(kWhiteValue);

// base with the roles the windows draw from set to their design colours: black text, captions
// and frames on sky-blue boxes. A window given it keeps its look under any desktop palette (a
// dark one included); its controls inherit these roles.
QPalette windowPalette(QPalette base);

// "MS Sans Serif", 11 pixels: the windows' font, used by every control that has no own font.
QFont windowFont();
// "Arial", 13 pixels: the listing box's own font.
QFont listingFont();

}  // namespace trz::palette
