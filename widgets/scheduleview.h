#pragma once

#include <QAbstractScrollArea>

#include "support/stringlist.h"
#include "widgets/listingpage.h"
#include "widgets/listingposition.h"

namespace trz {

// The main window's read-only listing box. It holds the lines exactly as given (Windows-1251
// bytes) and hands them back unchanged; only the lines on screen are decoded and laid out, so
// a listing of half a million lines shows at once. Lines wrap at the box's width; the vertical
// scroll bar counts lines, not pixels. Text is selected with the mouse (drag, Shift+click) or
// Ctrl+A and copied as Unicode with Ctrl+C or the context menu. Its look starts as the main
// window's box: sky blue, a flat one-pixel frame, the listing font.
class ScheduleView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ScheduleView(QWidget* parent = nullptr);

    // Replaces the text; the selection is dropped and the view goes to the top.
    void setLines(trz::StringList lines);
    const trz::StringList& lines() const { return lines_; }
    void clear() { setLines({}); }

    bool hasSelection() const { return anchor_ != cursor_; }
    // The selected text decoded, lines joined by "\n".
    QString selectedText() const;
    void setSelection(ListingPosition anchor, ListingPosition cursor);
    void selectAll();
    // Puts the selected text on the clipboard; without a selection nothing happens.
    void copy();

    // Actions the context menu shows below copy and select all (the window's print and export
    // commands); the view neither owns nor triggers them itself.
    void setContextActions(QList<QAction*> actions) { contextActions_ = std::move(actions); }
    const QList<QAction*>& contextActions() const { return contextActions_; }

    std::size_t firstVisibleLine() const;
    void scrollToLine(std::size_t line);
    // Where a line is drawn in the viewport; empty when it is not on screen.
    QRect lineRect(std::size_t line) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const ListingPage& page() const;
    void relayout();
    int wrapWidth() const;
    ListingPosition positionAt(QPoint viewportPoint) const;
    ListingPosition clamp(ListingPosition position) const;
    QList<QTextLayout::FormatRange> selectionIn(const ListingPage::Line& line) const;

    trz::StringList lines_;
    ListingPosition anchor_;
    ListingPosition cursor_;
    bool selecting_ = false;
    mutable ListingPage page_;
    mutable bool pageStale_ = true;
    QList<QAction*> contextActions_;
};

}  // namespace trz
