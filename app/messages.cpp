#include "messages.h"

#include "filenames.h"

QString FileErrorText(const trz::Status& status) {
    QString reason = QString::fromLocal8Bit(status.reason().c_str());
    if (!reason.endsWith(u'.')) reason += u'.';
    if (status.stage() == trz::Status::Stage::Write) {
        return QStringLiteral("Stream write error.\n\"%1\": %2")
            .arg(fromPath(status.path()), reason);
    }
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fromPath(status.path()), reason);
}

QString LoadFailedText(const QString& fileName, const trz::LoadResult& result) {
    const QString why = QString::fromLocal8Bit(result.reason().c_str());
    QString text =
        QStringLiteral("Не удалось загрузить список команд из файла \"%1\".\n").arg(fileName);
    if (result.failure() == trz::LoadResult::Failure::CannotOpen) {
        text += QStringLiteral("Файл не открывается: %1.").arg(why);
    } else {
        text += QStringLiteral("Это не файл списка команд (строка %1: %2).")
                    .arg(result.line())
                    .arg(why);
    }
    return text + QStringLiteral("\nСписок команд не изменён.");
}
