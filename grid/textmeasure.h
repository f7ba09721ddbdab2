#pragma once

#include <string_view>

namespace trz {

// Measures texts in the grid's font, in pixels. The grid view implements it with its font
// metrics; the model uses it only to fit column widths to their texts.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The width of the single-byte (Windows-1251) text drawn in the grid's font.
    virtual int textWidth(std::string_view bytes) const = 0;
};

}  // namespace trz
