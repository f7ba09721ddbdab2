#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <memory>

#include "support/stringlist.h"
#include "widgets/listingpage.h"
#include "widgets/listingposition.h"
#include "widgets/listingsource.h"

namespace trz {

class ListingMimeData;

// The main window's read-only listing box. It reads its lines from a line source (Windows-1251
// bytes, a generated schedule's listing made on demand or a list given as it is) and hands them
// back unchanged; only the lines on screen are made, decoded and laid out, so a listing of
// millions of lines shows at once and costs no memory of its own. Lines wrap at the box's width;
// the vertical scroll bar counts lines, not pixels (beyond its int range, a step of it stands for
// a few lines, while the arrows, keys and pages still move line by line). Text is selected with
// the mouse (drag, Shift+click) or Ctrl+A and copied as Unicode with Ctrl+C or the context menu;
// the clipboard is given the text only when a program asks for it. Its look starts as the main
// window's box: sky blue, a flat one-pixel frame, the listing font.
class ScheduleView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ScheduleView(QWidget* parent = nullptr);

    // Replaces the text; the selection is dropped and the view goes to the top.
    void setSource(std::shared_ptr<const ListingSource> source);
    void setLines(StringList lines) { setSource(listingSource(std::move(lines))); }
    // Shows the listing of a schedule; the box shares the schedule until the text is replaced.
    void setSchedule(std::shared_ptr<const GeneratedSchedule> schedule) {
        setSource(listingSource(std::move(schedule)));
    }
    void clear() { setLines({}); }
    // The lines shown, never null.
    const ListingSource& source() const { return *source_; }

    std::size_t lineCount() const { return source_->lineCount(); }
    // One line decoded; line < lineCount().
    QString lineText(std::size_t line) const;
    // Every line as a list: a copy of the whole text, for small listings and tests.
    StringList lines() const;

    bool hasSelection() const { return anchor_ != cursor_; }
    // The selected text decoded, lines joined by "\n".
    QString selectedText() const;
    void setSelection(ListingPosition anchor, ListingPosition cursor);
    // The selection's ends: where it started and where it was extended to (equal: none).
    ListingPosition selectionAnchor() const { return anchor_; }
    ListingPosition selectionCursor() const { return cursor_; }
    void selectAll();
    // Puts the selected text on the clipboard, to be made when it is pasted; without a
    // selection nothing happens. Throws ClipboardTooLarge when the text is larger than the
    // clipboard takes (kClipboardMaxCharacters) or than this machine's memory could make.
    void copy();

    // Runs the box's own commands (copy, select all: from keys and the context menu), so that
    // the window's command guard stops what they throw. By default they run as they are.
    using CommandGuard = std::function<void(const std::function<void()>&)>;
    void setCommandGuard(CommandGuard guard) { guard_ = std::move(guard); }

    // Actions the context menu shows below copy and select all (the window's print and export
    // commands); the view neither owns nor triggers them itself.
    void setContextActions(QList<QAction*> actions) { contextActions_ = std::move(actions); }
    const QList<QAction*>& contextActions() const { return contextActions_; }

    std::size_t firstVisibleLine() const;
    void scrollToLine(std::size_t line);
    // Where a line is drawn in the viewport; empty when it is not on screen.
    QRect lineRect(std::size_t line) const;

signals:
    // Around setLines: the old lines are still there before, the new ones after.
    void linesAboutToBeReplaced();
    void linesReplaced();
    void selectionChanged();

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
    // The length of a line in bytes (= characters).
    int lineLength(std::size_t line) const;
    void runCommand(const std::function<void()>& command);
    // The characters of text, a stretch of this box's lines, or a close estimate of them.
    std::size_t selectionLength(const ListingMimeData& text) const;
    // The scroll bar's value for the first visible line, and back.
    void showTopLine();
    int barValue() const;
    void scrollBarAction(int action);

    std::shared_ptr<const ListingSource> source_;
    ListingPosition anchor_;
    ListingPosition cursor_;
    bool selecting_ = false;
    mutable ListingPage page_;
    mutable bool pageStale_ = true;
    QList<QAction*> contextActions_;
    CommandGuard guard_;
    // The first visible line and the highest it may be. The scroll bar's value is top_ / scale_:
    // scale_ is 1 unless the listing has more lines than the bar's int range holds.
    std::size_t top_ = 0;
    std::size_t lastTop_ = 0;
    std::size_t scale_ = 1;
    bool keepTop_ = false;  // top_ is set exactly; the bar's coming value only follows it
};

}  // namespace trz
