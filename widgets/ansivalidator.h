#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace trz {

// Keeps a one-line name editor to what a name can hold, so a name typed, pasted or dropped into
// it always reaches the core unchanged and on one line. Of what an edit brings in, a text with
// line breaks keeps its first line; a control character (U+0000 to U+001F, U+007F) or a
// character that Windows-1251 cannot hold refuses the whole edit. Each refusal emits rejected()
// with the offending character; the editor turns it into a visible hint. A text the editor
// already holds (a stored name, set with setEditorText()) is never refused: only what an edit
// adds is checked.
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

    // Puts text into an editor given a validator by install(), as it is.
    static void setEditorText(QLineEdit* editor, const QString& text);

signals:
    void rejected(const QString& character) const;

private:
    QString held_;  // the editor's text before the edit under validation
};

}  // namespace trz
