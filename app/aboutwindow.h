#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace trz {

class ColorButton;
class BackgroundPanel;

// The About window: the program's name, version, author, purpose and contact in a read-only
// box, and ":. ОК .:" that hides the window. Modeless; hidden until shown, and hidden again
// (never destroyed) by its button or its title bar.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // The text of the read-only box.
    void setText(const QString& text);

public slots:
    void dismiss();

private:
    BackgroundPanel* background_;
    QPlainTextEdit* textBox_;
    ColorButton* okButton_;
};

// The About text: eleven lines joined by CR LF, no break after the last.
QString aboutText();

}  // namespace trz
