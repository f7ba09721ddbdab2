#pragma once

#include <QIcon>
#include <QPixmap>

// The program's main icon, 32 x 32, in the program's own colours: a dark-blue heading over three
// white schedule rows on sky blue. Painted here, so the program carries no image file.
QPixmap AppIconPixmap();
QIcon AppIcon();
