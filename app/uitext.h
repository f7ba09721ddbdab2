#pragma once

#include <QString>

namespace trz {

// A text of one of the windows' texts headers (UTF-8) as the widgets take it.
inline QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace trz
