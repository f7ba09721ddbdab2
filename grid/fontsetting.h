#pragma once

#include <cstdint>

namespace trz {

// A platform colour value: red in the low byte (R + 256·G + 65536·B); values from FF000000 up
// name system colours. Kept as the signed 32-bit number the team list file writes.
using TColor = std::int32_t;

// One entry of the grid's column or row font table. The grid creates entries with these
// defaults (black on black, no styles); entries read from a team list file keep what was read.
// Nothing draws with them: they are carried so that a file keeps its shape.
struct TFontSetting {
    TColor FontColor = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor BackgroundColor = 0;

    friend bool operator==(const TFontSetting&, const TFontSetting&) = default;
};

}  // namespace trz
