#pragma once

#include <QList>
#include <cstdint>

class QWidget;

namespace trz {

// The window-style bit of a flat push button.
inline constexpr std::uint32_t kFlatButtonStyle = 0x8000;

// Adds the style bits to every plain push button of the given windows: a button whose class is
// exactly QPushButton, never a self-painted button derived from it. kFlatButtonStyle makes it flat.
void applyButtonStyle(const QList<QWidget*>& windows, std::uint32_t style);

// Gives every button whose class is exactly ColorButton the program's colours: sky blue at rest,
// dark blue under the mouse pointer, middle blue while pressed. A derived class keeps its own.
void applyColorButtonColours(const QList<QWidget*>& windows);

}  // namespace trz
