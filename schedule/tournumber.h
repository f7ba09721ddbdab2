#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace trz {

// A tour number as text: decimal, no sign, no leading zeros, no grouping; no allocation.
class TourNumber {
public:
    explicit TourNumber(std::int32_t number)
        : size_(std::size_t(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr -
                            digits_)) {}
    std::string_view view() const { return {digits_, size_}; }

private:
    char digits_[12];
    std::size_t size_;
};

}  // namespace trz
