#include "defaultextension.h"

namespace trz {

std::string applyDefaultExtension(std::string_view name, std::string_view fixedExtension) {
    // A forward slash does not end the search: only '.', '\\' and ':' count.
    const std::size_t last = name.find_last_of(".\\:");
    std::string_view extension;
    if (last != std::string_view::npos && name[last] == '.') extension = name.substr(last);

    bool same = extension.size() == fixedExtension.size();
    for (std::size_t i = 0; same && i < extension.size(); ++i) {
        char c = extension[i];
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        same = c == fixedExtension[i];
    }
    std::string result(name);
    if (!same) result.append(fixedExtension);
    return result;
}

}  // namespace trz
