#include "teamsource.h"

#include "grid/sortgrid.h"
#include "support/codepage.h"
#include "support/defaultextension.h"
#include "support/stringlist.h"
#include "teamfile/teamlistparser.h"

namespace trz {
namespace {

// The 1-based line that the byte at offset lies on, counting CR LF, CR and LF as one break.
std::size_t lineOf(std::string_view bytes, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

}  // namespace

bool looksLikeTeamList(std::string_view fileName) {
    // The save command's own test: a name the ".TRZ" rule leaves as it is already has it.
    return applyDefaultExtension(fileName, ".TRZ").size() == fileName.size();
}

TeamSource readTeams(std::string_view bytes, bool teamList, TextEncoding encoding) {
    TeamSource source;
    std::string ansi;
    if (encoding == TextEncoding::Utf8) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        Utf8ToAnsiError error{};
        std::optional<std::string> converted = utf8ToAnsi(bytes, &error);
        if (!converted) {
            source.error = "line " + std::to_string(lineOf(bytes, error.offset)) +
                           ": not UTF-8, or a character that windows-1251 cannot hold";
            return source;
        }
        ansi = std::move(*converted);
    } else {
        ansi.assign(bytes);
    }

    if (teamList) return readTeamListNames(ansi);

    source.names = StringList::fromText(ansi).toVector();
    source.ok = true;
    return source;
}

}  // namespace trz

namespace trz {

TeamSource readTeamListNames(std::string_view bytes) {
    // The content alone: no window to place, no screen to fit. A list loads when the program
    // would load it on some screen; its team rows are the grid's, sorted as the program sorts them.
    TeamSource source;
    TeamListContent content;
    LoadResult result = ParseTeamListText(bytes, content);
    if (result.ok() && !LoadsOnSomeScreen(content.geometry)) result = content.geometry.placeProblem;
    if (!result.ok()) {
        source.error = "not a team list: " + result.message();
        return source;
    }
    SortGrid grid;
    grid.setAllRowCells(std::move(content.rows));
    grid.setRowCount(content.rowCount);
    grid.setSortDirection(TSortDirection::sdAscending);
    grid.SortByColumn(0);
    source.names = grid.teamNames();
    source.ok = true;
    return source;
}

}  // namespace trz
