#pragma once

#include <compare>
#include <cstddef>

namespace trz {

// A place in the listing box's text, between two characters. column counts the bytes of the
// line before it; since every Windows-1251 byte decodes to one UTF-16 unit, it is also the
// place in the line's decoded text.
struct ListingPosition {
    std::size_t line = 0;
    int column = 0;

    auto operator<=>(const ListingPosition&) const = default;
};

}  // namespace trz
