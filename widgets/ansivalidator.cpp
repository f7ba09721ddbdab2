#include "widgets/ansivalidator.h"

#include <QLineEdit>
#include <QToolTip>

#include "widgets/ansi.h"

QValidator::State AnsiValidator::validate(QString& input, int&) const {
    const QString refused = trz::ansi::firstUnrepresentable(input);
    if (refused.isEmpty()) {
        return Acceptable;
    }
    emit rejected(refused);
    return Invalid;
}

QString AnsiValidator::hintText(const QString& character) {
    return QStringLiteral("Символ «%1» нельзя сохранить в кодировке Windows-1251").arg(character);
}

AnsiValidator* AnsiValidator::install(QLineEdit* editor) {
    auto* validator = new AnsiValidator(editor);
    editor->setValidator(validator);
    connect(validator, &AnsiValidator::rejected, editor, [editor](const QString& character) {
        QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), hintText(character),
                           editor);
    });
    return validator;
}
