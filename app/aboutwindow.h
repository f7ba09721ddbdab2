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

protected:
    void changeEvent(QEvent* event) override;

private:
    // The design's box holds the text in the design's font; a font with taller lines (DejaVu
    // Sans) would cut the last line, which cannot be scrolled to: the box and the window below
    // it grow until the whole text shows.
    void fitText();

    BackgroundPanel* background_ = nullptr;
    QPlainTextEdit* textBox_ = nullptr;
    ColorButton* okButton_ = nullptr;
};

// The About text: eleven lines joined by CR LF, no break after the last.
QString aboutText();

}  // namespace trz
