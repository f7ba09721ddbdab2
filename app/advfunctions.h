#pragma once

#include <QList>
#include <cstdint>

class QWidget;

// The window-style bit of a flat push button.
inline constexpr std::uint32_t BS_FLAT = 0x8000;

// Adds the style bits to every plain push button of the given windows: a button whose class is
// exactly QPushButton, never a self-painted button derived from it. BS_FLAT makes it flat.
void ApplyButtonStyle(const QList<QWidget*>& windows, std::uint32_t Style);

// Gives every button whose class is exactly TColorBtn the program's colours: sky blue at rest,
// dark blue under the mouse pointer, middle blue while pressed. A derived class keeps its own.
void ApplyColorButtonColours(const QList<QWidget*>& windows);
