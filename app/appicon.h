#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace trz {

// The program's main icon, in the program's own colours: a dark-blue heading over three white
// schedule rows on sky blue, in a black frame. Painted here, so the program carries no image
// file; the installed PNGs are made from the same painter (tools/trz-icons) and the installed
// SVG draws the same 32-unit design.
//
// The design is laid out on a 32 x 32 grid; other sizes scale it and keep every line at least
// one pixel wide. Needs no QGuiApplication.
QImage appIconImage(int size);
// The 32-pixel icon, as the window shows it.
QPixmap appIconPixmap();
QIcon appIcon();

}  // namespace trz
