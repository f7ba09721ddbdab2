#include "sortorder.h"

#include <algorithm>

namespace trz {
namespace {

// Only ASCII folds: the Cyrillic letters of Windows-1251 keep their case on purpose.
unsigned char foldAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

int compareFolded(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char ca = foldAscii(static_cast<unsigned char>(a[i]));
        const unsigned char cb = foldAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

int compareSortTexts(std::string_view a, std::string_view b, bool caseSensitive) {
    // char_traits<char> compares as unsigned char, which is the order wanted here.
    if (caseSensitive) return a.compare(b);
    return compareFolded(a, b);
}

}  // namespace trz
