#include "messages.h"

#include "widgets/filenames.h"

namespace trz {

QString fileErrorText(const trz::Status& status) {
    QString reason = QString::fromLocal8Bit(status.reason().c_str());
    if (!reason.endsWith(u'.')) reason += u'.';
    if (status.stage() == trz::Status::Stage::Write) {
        return QStringLiteral("Stream write error.\n\"%1\": %2")
            .arg(fromPath(status.path()), reason);
    }
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fromPath(status.path()), reason);
}

namespace {

QString fieldText(trz::LoadResult::Field field) {
    using Field = trz::LoadResult::Field;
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
QString notATeamListText(const trz::LoadResult& result) {
    using Reason = trz::LoadResult::Reason;
    const qulonglong item = result.item();
    const qulonglong count = result.count();
    switch (result.reasonCode()) {
        case Reason::GeneralSettingsWithoutValue:
            return QStringLiteral("в строке GenerelSettings нет значения");
        case Reason::FontValueCount:
            return QStringLiteral("элемент %1 (шрифт): значений %2, а нужно %3")
                .arg(item)
                .arg(count)
                .arg(qulonglong(trz::LoadResult::kFontValuesNeeded));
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

QString loadFailedText(const QString& fileName, const trz::LoadResult& result) {
    QString text =
        QStringLiteral("Не удалось загрузить список команд из файла \"%1\".\n").arg(fileName);
    switch (result.failure()) {
        case trz::LoadResult::Failure::CannotOpen:
            text += QStringLiteral("Файл не открывается: %1.")
                        .arg(QString::fromLocal8Bit(result.systemReason().c_str()));
            break;
        case trz::LoadResult::Failure::OutOfMemory:
            text += QStringLiteral("Для этого списка не хватает памяти.");
            break;
        default:
            text += QStringLiteral("Это не файл списка команд (строка %1: %2).")
                        .arg(result.line())
                        .arg(notATeamListText(result));
            break;
    }
    return text + QStringLiteral("\nСписок команд не изменён.");
}

QString nameLineRefusedText(const trz::NameLineRefusal& refusal, const QString& source) {
    const QString code =
        QStringLiteral("U+%1").arg(uint(refusal.character), 4, 16, QLatin1Char('0')).toUpper();
    QString text =
        refusal.reason == trz::NameLineRefusal::Reason::ControlCharacter
            ? QStringLiteral(
                  "Строка %1: управляющий символ %2 не может входить в название команды.")
                  .arg(qulonglong(refusal.line))
                  .arg(code)
            : QStringLiteral(
                  "Строка %1: символ «%2» (%3) нельзя записать в кодировке Windows-1251.")
                  .arg(qulonglong(refusal.line))
                  .arg(QString::fromUcs4(&refusal.character, 1), code);
    if (!source.isEmpty()) text = QStringLiteral("Файл \"%1\". ").arg(source) + text;
    return text + QStringLiteral("\nНичего не вставлено.");
}

QString readFailedText(const trz::Status& status) {
    QString reason = QString::fromLocal8Bit(status.reason().c_str());
    if (!reason.endsWith(u'.')) reason += u'.';
    return QStringLiteral("Не удалось прочитать файл \"%1\". %2")
        .arg(fromPath(status.path()), reason);
}

}  // namespace trz
