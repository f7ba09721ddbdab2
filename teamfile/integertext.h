#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace trz {

// Reads a 32-bit integer as the team list file holds it: decimal digits with an optional
// leading "-" or "+", in the range of a signed 32-bit number; or "$" followed by 1 to 8
// hexadecimal digits (either case), taken as an unsigned 32-bit pattern ("$FFFFFFFF" is -1).
// Nothing else is an integer: no blanks, no other prefix, no trailing text.
std::optional<std::int32_t> parseInteger(std::string_view text);

}  // namespace trz
