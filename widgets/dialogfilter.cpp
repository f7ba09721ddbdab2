/*
 * Converts between pipe-separated description and pattern pairs and Qt name filters of the form
 * "Description (patterns)". It also maps 1-based filter indexes, and a dialog's reported
 * selection, back to positions in that list.
 */
#include "widgets/dialogfilter.h"

namespace trz::dialogfilter {

namespace {

// descriptionOf searches for this same text, so the two stay in step.
const QString kPatternsOpen = QStringLiteral(" (");

QString toQtPatterns(const QString& patterns) {
    // For example, "*.txt; ;*.*" splits to "*.txt", " " and "*.*". These trim to "*.txt", "" and
    // "*", the empty entry is removed, and the result is "*.txt *".
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : list) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*")) {
            pattern = QStringLiteral("*");
        }
    }
    list.removeAll(QString());
    return list.join(QLatin1Char(' '));
}

}  // namespace

QStringList toNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList nameFilters;
    // Stepping by pairs drops an odd trailing description: "A|*.a|B" yields only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        nameFilters.append(parts[i] + kPatternsOpen + toQtPatterns(parts[i + 1]) +
                           QLatin1Char(')'));
    }
    return nameFilters;
}

QString nameFilterAt(const QStringList& nameFilters, int filterIndex) {
    if (nameFilters.isEmpty()) {
        return {};
    }
    // Index 0, negatives and indexes past the end all fall back to the first filter.
    const bool inRange = filterIndex >= 1 && filterIndex <= nameFilters.size();
    return nameFilters[inRange ? filterIndex - 1 : 0];
}

QString descriptionOf(const QString& nameFilter) {
    // The last " (" is used, so a description that itself contains " (" stays whole.
    return nameFilter.left(nameFilter.lastIndexOf(kPatternsOpen));
}

// A dialog that hides filter details may report the description alone.
int indexOfNameFilter(const QStringList& nameFilters, const QString& selected, int fallback) {
    for (qsizetype at = 0; at < nameFilters.size(); ++at) {
        if (selected == nameFilters[at] || selected == descriptionOf(nameFilters[at])) {
            // The first match wins, and the result is 1-based to match filterIndex.
            return int(at) + 1;
        }
    }
    return fallback;
}

}  // namespace trz::dialogfilter
