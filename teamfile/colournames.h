#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "grid/fontsetting.h"

namespace trz {

// The platform's 52 colour names ("clBlack", "clSkyBlue", "clBtnFace", ...) with their values;
// no two names share a value.
struct NamedColour {
    std::string_view name;
    std::uint32_t value;
};

// The whole table, in the platform's order.
std::span<const NamedColour> colourTable();

// The name of a colour value, or nothing when the value has none.
std::optional<std::string_view> colourName(ColorValue value);

// The value of a colour name, ASCII letters compared without case; nothing for an unknown name.
std::optional<ColorValue> colourByName(std::string_view name);

// A colour as the team list file writes it: its name, or "$" and eight upper-case hex digits.
std::string colourToText(ColorValue value);

// A colour as the team list file reads it: a name (colourByName), else an integer (parseInteger).
std::optional<ColorValue> colourFromText(std::string_view text);

}  // namespace trz
