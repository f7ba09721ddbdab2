#pragma once

#include <string>
#include <vector>

namespace trz {

class SortGrid;

// The team grid's commands, called by the main window's button handlers.

// "Добавить команду": one more team row at the end (always empty); the cursor goes back to
// row 1 (size-change behaviour).
void addTeamRow(SortGrid& grid);

// "Удалить команду": deletes the first selected team row, if any (deleteRow). The header row is
// never tested; at most one row goes per call.
void deleteSelectedTeam(SortGrid& grid);

// Removes the team of Row from the list. With more than one team row and Row >= 1, the names of
// column 0 below Row move up one row and the last row goes (size-change behaviour follows).
// With a single team row and Row 1, that row's name is emptied and the row stays. Otherwise
// nothing happens. Only column 0 moves.
void deleteRow(SortGrid& grid, int row);

// Writes names into column 0 of rows firstRow, firstRow + 1, ..., adding rows at the end as
// needed (then the size-change behaviour runs once, after the names are in). Returns false and
// changes nothing when names is empty, firstRow is negative, or the rows would pass the grid's
// int range.
bool pasteNames(SortGrid& grid, int firstRow, std::vector<std::string> names);

// The last team row (1..rowCount() - 1) whose name in column 0 is not empty; 0 when every name
// is empty. Names dropped on the window go below it.
int lastNamedRow(const SortGrid& grid);

}  // namespace trz
