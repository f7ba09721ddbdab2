#pragma once

#include <QByteArray>
#include <QString>

namespace trz {

class SortGrid;

// Writes the lines of text as team names (splitNameLines: a spreadsheet column, tab-separated
// rows, a text editor's lines) into column 0 from firstRow down, adding rows as needed. A line
// that cannot become a name stops it before anything changes; the result is then the message
// saying which line and why, beginning with source when one is given (a dropped file's name).
// Empty when the names went in.
QString pasteTeamNames(SortGrid& grid, int firstRow, const QString& text,
                       const QString& source = {});

// The text of a dropped text file: UTF-8 (a leading byte-order mark dropped) when its bytes are
// valid UTF-8, otherwise Windows-1251.
QString decodeDroppedText(const QByteArray& bytes);

}  // namespace trz
