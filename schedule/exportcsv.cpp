#include "exportcsv.h"

namespace trz {

void appendCsvField(std::string& csv, std::string_view ansi) {
    // The four bytes are ASCII, so they mean the same in Windows-1251 and in UTF-8.
    if (ansi.find_first_of(",\"\r\n") == std::string_view::npos) {
        AppendUtf8(csv, ansi);
        return;
    }
    csv.push_back('"');
    for (std::size_t from = 0;;) {
        const std::size_t quote = ansi.find('"', from);
        AppendUtf8(csv, ansi.substr(from, quote - from));
        if (quote == std::string_view::npos) break;
        csv.append("\"\"");
        from = quote + 1;
    }
    csv.push_back('"');
}

}  // namespace trz
