#include "app/messages.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/uitext.h"
#include "app/windowtexts.h"
#include "widgets/filenames.h"

namespace trz {

namespace {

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
    static const std::pair<int, const char*> kRussian[] = {
        {ENOENT, "Нет такого файла или папки"},
        {EACCES, "Доступ запрещён"},
        {EPERM, "Операция не разрешена"},
        {ENOSPC, "На диске не осталось места"},
        {EDQUOT, "Превышена дисковая квота"},
        {EROFS, "Файловая система доступна только для чтения"},
        {EISDIR, "Это папка"},
        {ENOTDIR, "Часть пути не является папкой"},
        {ENAMETOOLONG, "Слишком длинное имя файла"},
        {ELOOP, "Слишком много уровней символических ссылок"},
        {EFBIG, "Файл слишком велик"},
        {EIO, "Ошибка ввода-вывода"},
        {ENOMEM, "Не хватает памяти"},
        {EMFILE, "Открыто слишком много файлов"},
        {ENFILE, "Открыто слишком много файлов"},
        {EBUSY, "Устройство или ресурс заняты"},
        {ETXTBSY, "Файл занят: это выполняемая программа"},
        {ENXIO, "Нет такого устройства или адреса"},
    };
    for (const auto& [code, russian] : kRussian) {
        if (reason == std::strerror(code)) return text(russian);
    }
    return QString::fromLocal8Bit(reason.c_str());
}

QString fileErrorText(const Status& status) {
    const QString reason = withFullStop(systemReasonText(status.reason()));
    const char* format = status.stage() == Status::Stage::Write ? texts::kStreamWriteError
                                                                : texts::kCannotCreateFile;
    return text(format).arg(fromPath(status.path()), reason);
}

namespace {

QString fieldText(LoadResult::Field field) {
    using Field = LoadResult::Field;
    switch (field) {
        case Field::WindowWidth:
            return QStringLiteral("ширина окна");
        case Field::WindowHeight:
            return QStringLiteral("высота окна");
        case Field::ColumnWidth:
            return QStringLiteral("ширина столбца");
        case Field::WindowLeft:
            return QStringLiteral("левый край окна");
        case Field::WindowTop:
            return QStringLiteral("верхний край окна");
        case Field::None:
            break;
    }
    return QStringLiteral("значение");
}

// Why a text is not a team list, in Russian, without the line number.
QString notATeamListText(const LoadResult& result) {
    using Reason = LoadResult::Reason;
    const qulonglong item = result.item();
    const qulonglong count = result.count();
    switch (result.reasonCode()) {
        case Reason::GeneralSettingsWithoutValue:
            return QStringLiteral("в строке GenerelSettings нет значения");
        case Reason::FontValueCount:
            return QStringLiteral("элемент %1 (шрифт): значений %2, а нужно %3")
                .arg(item)
                .arg(count)
                .arg(qulonglong(LoadResult::kFontValuesNeeded));
        case Reason::FontColour:
            return QStringLiteral(
                       "элемент %1 (шрифт): цвет не является ни именем цвета, ни целым числом")
                .arg(item);
        case Reason::NoGeometryLine:
            return QStringLiteral("файл кончается до строки с размерами окна");
        case Reason::GeometryItemMissing:
            return QStringLiteral("в строке размеров элементов: %1, нет элемента %2 (%3)")
                .arg(count)
                .arg(item)
                .arg(fieldText(result.field()));
        case Reason::GeometryItemNotInteger:
            return QStringLiteral("элемент %1 (%2) не целое число")
                .arg(item)
                .arg(fieldText(result.field()));
        case Reason::None:
            break;
    }
    return QStringLiteral("неизвестная ошибка");
}

}  // namespace

QString loadFailedText(const QString& fileName, const LoadResult& result) {
    QString message = text(texts::kLoadFailed).arg(fileName);
    switch (result.failure()) {
        case LoadResult::Failure::CannotOpen:
            message += text(texts::kLoadCannotOpen)
                           .arg(withFullStop(systemReasonText(result.systemReason())));
            break;
        case LoadResult::Failure::OutOfMemory:
            message += text(texts::kLoadOutOfMemory);
            break;
        default:
            message +=
                text(texts::kLoadNotATeamList).arg(result.line()).arg(notATeamListText(result));
            break;
    }
    return message + text(texts::kLoadKeptGrid);
}

QString loadRefusedText(const QString& fileName, const QString& reason) {
    return text(texts::kLoadFailed).arg(fileName) + text(texts::kLoadCannotOpen).arg(reason) +
           text(texts::kLoadKeptGrid);
}

QString nameLineRefusedText(const NameLineRefusal& refusal, const QString& source) {
    const QString code =
        QStringLiteral("U+%1").arg(uint(refusal.character), 4, 16, QLatin1Char('0')).toUpper();
    const qulonglong line = refusal.line;
    QString message = refusal.reason == NameLineRefusal::Reason::ControlCharacter
                          ? text(texts::kNameControlCharacter).arg(line).arg(code)
                          : text(texts::kNameNotInCodePage)
                                .arg(line)
                                .arg(QString::fromUcs4(&refusal.character, 1), code);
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
    if (refusals.size() == 1) return refusals.front();
    constexpr qsizetype kShownInFull = 3;
    constexpr qsizetype kNamed = 20;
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
