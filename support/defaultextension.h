#pragma once

#include <string>
#include <string_view>

namespace trz {

// The save commands' default-extension rule. The extension of name runs from its last full
// stop to the end, but only when no backslash or colon follows that full stop; it is upper-cased
// in ASCII only and compared byte for byte with fixedExtension (".TRZ", ".TXT", ".HTML"). When
// they differ, fixedExtension is appended to the whole name; otherwise name comes back as is.
std::string applyDefaultExtension(std::string_view name, std::string_view fixedExtension);

}  // namespace trz
