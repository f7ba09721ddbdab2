#pragma once

#include <QValidator>

class QLineEdit;

// Refuses an edit whose text holds a character that Windows-1251 cannot hold, so a name typed
// or pasted into an editor always reaches the core unchanged. Each refusal emits rejected()
// with the offending character; the editor turns it into a visible hint.
class AnsiValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;

    // The hint shown for a refused character.
    static QString hintText(const QString& character);

    // Gives editor a validator owned by it whose refusals show hintText() as a tool tip under
    // the editor. Returns the validator, for callers that want the signal too.
    static AnsiValidator* install(QLineEdit* editor);

signals:
    void rejected(const QString& character) const;
};
