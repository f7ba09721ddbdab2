#pragma once

#include <QWidget>

class QPlainTextEdit;
class TColorBtn;
class TShape;

// The About window: the program's name, version, author, purpose and contact in a read-only
// box, and ":. ОК .:" that hides the window. Modeless; hidden until shown, and hidden again
// (never destroyed) by its button or its title bar.
class TAbout : public QWidget {
    Q_OBJECT

public:
    explicit TAbout(QWidget* parent = nullptr);

    TShape* Shape1;
    QPlainTextEdit* Memo1;
    TColorBtn* ColorBtn1;

public slots:
    void ColorBtn1Click();
};

// The About text: eleven lines joined by CR LF, no break after the last.
QString AboutText();
