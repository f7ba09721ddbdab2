#pragma once

#include <cstdint>

namespace trz {

// A platform colour value: red in the low byte (R + 256·G + 65536·B); values from FF000000 up
// name system colours. Kept as the signed 32-bit number the team list file writes.
using ColorValue = std::int32_t;

// One entry of the grid's column or row font table. The grid creates entries with these
// defaults (black on black, no styles); entries read from a team list file keep what was read.
// Nothing draws with them: they are carried so that a file keeps its shape.
struct FontSetting {
    ColorValue fontColor = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    ColorValue backgroundColor = 0;

    friend bool operator==(const FontSetting&, const FontSetting&) = default;
};

}  // namespace trz
