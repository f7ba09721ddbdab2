#pragma once

#include <QString>
#include <QStringList>

// Translation between the program's filter strings ("Text files|*.txt;*.log|All|*.*") and
// Qt's name filters ("Text files (*.txt *.log)"), and between the 1-based filter index and the
// name filter a dialog selects.
namespace trz::dialogfilter {

// One Qt name filter per complete description|pattern pair; a trailing description without a
// pattern is dropped. "*.*" becomes "*", which also matches names without a full stop, as it
// does on the platform the filters were written for. Descriptions are kept whole, so a dialog
// that hides filter details shows exactly the description.
QStringList toNameFilters(const QString& filter);

// The name filter to preselect for a 1-based index; the first when the index is out of range,
// an empty string when there are no filters.
QString nameFilterAt(const QStringList& nameFilters, int filterIndex);

// The description a name filter was made from: the text before its pattern list.
QString descriptionOf(const QString& nameFilter);

// The 1-based index of selected, a name filter or its description, among nameFilters;
// fallback when it is neither.
int indexOfNameFilter(const QStringList& nameFilters, const QString& selected, int fallback);

}  // namespace trz::dialogfilter
