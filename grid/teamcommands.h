#pragma once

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

}  // namespace trz
