#pragma once

// The main window's dialogs in one include: the seam, its real implementation and the
// dialog objects that keep their state across uses.
#include "widgets/dialogseam.h"
#include "widgets/filedialog.h"
#include "widgets/qtdialogseam.h"

namespace trz {}  // namespace trz
