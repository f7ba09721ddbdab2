/*
 * Builds the main window's message texts: each function looks up a format with text() and fills
 * its placeholders with arg(). System reasons are translated through the kSystemReasons table. A
 * failed load is worded by its failure kind and, for a file that is not a team list, by its reason
 * code. Refused name lines and refused files are composed from the same pieces. The functions keep
 * no state, so they can be called in any order.
 */
#include "app/messages.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/uitext.h"
#include "app/windowtexts.h"
#include "widgets/filenames.h"

namespace trz {

namespace {

// Adds a full stop only when one is missing, so "No space left on device" gains one and a reason
// already ending in '.' does not get a second.
QString withFullStop(QString sentence) {
    if (!sentence.endsWith(u'.')) sentence += u'.';
    return sentence;
}

}  // namespace

QString teamListFilter() {
    return text(texts::kTeamListFilter);
}
QString listingFilter() {
    return text(texts::kListingFilter);
}
QString htmlFilter() {
    return text(texts::kHtmlFilter);
}

// The file layers keep the system's message (strerror), not its number: the message is matched
// against the system's own message for each common cause, in the locale it was made in.
QString systemReasonText(const std::string& reason) {
    // The first table entry whose strerror text equals reason exactly wins; a reason made under a
    // different locale matches none and falls through.
    for (const auto& [code, russian] : texts::kSystemReasons) {
        if (reason == std::strerror(code)) return text(russian);
    }
    // A reason not in the table is shown as given, decoded from the local 8-bit encoding.
    return QString::fromLocal8Bit(reason.c_str());
}

QString fileErrorText(const Status& status) {
    const QString reason = withFullStop(systemReasonText(status.reason()));
    // Only the Write stage gets the stream-write format; every other stage gets the cannot-create
    // format. Both take the path first and the reason second.
    const char* format = status.stage() == Status::Stage::Write ? texts::kStreamWriteError
                                                                : texts::kCannotCreateFile;
    return text(format).arg(fromPath(status.path()), reason);
}

namespace {

// Field::None, and any value the switch does not name, fall through to the generic field text.
QString fieldText(LoadResult::Field field) {
    using Field = LoadResult::Field;
    switch (field) {
        case Field::WindowWidth:
            return text(texts::kFieldWindowWidth);
        case Field::WindowHeight:
            return text(texts::kFieldWindowHeight);
        case Field::ColumnWidth:
            return text(texts::kFieldColumnWidth);
        case Field::WindowLeft:
            return text(texts::kFieldWindowLeft);
        case Field::WindowTop:
            return text(texts::kFieldWindowTop);
        case Field::None:
            break;
    }
    return text(texts::kFieldOther);
}

// Why a text is not a team list, in Russian, without the line number.
QString notATeamListText(const LoadResult& result) {
    using Reason = LoadResult::Reason;
    // Widened to qulonglong so that arg() formats them as unsigned numbers.
    const qulonglong item = result.item();
    const qulonglong count = result.count();
    switch (result.reasonCode()) {
        case Reason::GeneralSettingsWithoutValue:
            return text(texts::kNoGeneralSettingsValue);
        case Reason::FontValueCount:
            return text(texts::kFontValueCount)
                .arg(item)
                .arg(count)
                .arg(qulonglong(LoadResult::kFontValuesNeeded));
        case Reason::FontColour:
            return text(texts::kFontColour).arg(item);
        case Reason::NoGeometryLine:
            return text(texts::kNoGeometryLine);
        // arg() fills the lowest-numbered placeholder first, so count takes %1 here and item %2,
        // the reverse of the font case.
        case Reason::GeometryItemMissing:
            return text(texts::kGeometryItemMissing)
                .arg(count)
                .arg(item)
                .arg(fieldText(result.field()));
        case Reason::GeometryItemNotInteger:
            return text(texts::kGeometryItemNotInteger).arg(item).arg(fieldText(result.field()));
        case Reason::None:
            break;
    }
    // Reason::None and any unnamed reason get the unknown-error text.
    return text(texts::kUnknownError);
}

}  // namespace

QString loadFailedText(const QString& fileName, const LoadResult& result) {
    // Every message has three parts: a lead naming the file, the cause, and the closing text
    // saying the grid was kept.
    QString message = text(texts::kLoadFailed).arg(fileName);
    switch (result.failure()) {
        case LoadResult::Failure::CannotOpen:
            message += text(texts::kLoadCannotOpen)
                           .arg(withFullStop(systemReasonText(result.systemReason())));
            break;
        case LoadResult::Failure::OutOfMemory:
            message += text(texts::kLoadOutOfMemory);
            break;
        // Every other failure is reported as a text that is not a team list, with its line number
        // and the reason notATeamListText gives.
        default:
            message +=
                text(texts::kLoadNotATeamList).arg(result.line()).arg(notATeamListText(result));
            break;
    }
    return message + text(texts::kLoadKeptGrid);
}

// Uses the same frame as loadFailedText's cannot-open case, but the reason is used as given: there
// is no system lookup and no full stop is added.
QString loadRefusedText(const QString& fileName, const QString& reason) {
    return text(texts::kLoadFailed).arg(fileName) + text(texts::kLoadCannotOpen).arg(reason) +
           text(texts::kLoadKeptGrid);
}

QString nameLineRefusedText(const NameLineRefusal& refusal, const QString& source) {
    // Pads to four hex digits and upper-cases them: character 0x1f gives "U+001F", while 0x1F600
    // gives "U+1F600".
    const QString code =
        QStringLiteral("U+%1").arg(uint(refusal.character), 4, 16, QLatin1Char('0')).toUpper();
    const qulonglong line = refusal.line;
    // A control character is shown only by its code; any other refused character is also shown
    // itself, built from its single code point.
    QString message = refusal.reason == NameLineRefusal::Reason::ControlCharacter
                          ? text(texts::kNameControlCharacter).arg(line).arg(code)
                          : text(texts::kNameNotInCodePage)
                                .arg(line)
                                .arg(QString::fromUcs4(&refusal.character, 1), code);
    // The file's name leads the message only when a source was given.
    if (!source.isEmpty()) message = text(texts::kNamesFromFile).arg(source) + message;
    return message + text(texts::kNothingPasted);
}

QString readFailedText(const Status& status) {
    return readFailedText(fromPath(status.path()), withFullStop(systemReasonText(status.reason())));
}

QString readFailedText(const QString& fileName, const QString& reason) {
    return text(texts::kReadFailed).arg(fileName, reason);
}

QString refusedFilesText(const QStringList& refusals, const QStringList& refusedNames,
                         qsizetype total) {
    // A single refusal is returned alone, without the count header.
    if (refusals.size() == 1) return refusals.front();
    constexpr qsizetype kShownInFull = 3;
    constexpr qsizetype kNamed = 20;
    // Example: 25 refusals out of 30 files give a header with 25 and 30, then three messages in
    // full, then a line counting 22 more. That line names refusedNames 3 to 22, and ends with "…"
    // because 25 names exceed 23.
    QStringList parts{text(texts::kSomeFilesRefused).arg(refusals.size()).arg(total)};
    parts += refusals.mid(0, kShownInFull);
    if (refusals.size() > kShownInFull) {
        QStringList rest = refusedNames.mid(kShownInFull, kNamed);
        if (refusedNames.size() > kShownInFull + kNamed) rest.append(QStringLiteral("…"));
        parts.append(text(texts::kMoreFilesRefused)
                         .arg(refusals.size() - kShownInFull)
                         .arg(rest.join(QStringLiteral(", "))));
    }
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace trz
