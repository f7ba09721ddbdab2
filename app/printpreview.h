#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <functional>

#include "app/scheduleprinter.h"

class QLabel;
class QPrinter;
class QSpinBox;

namespace trz {

// The print preview: one page at a time, painted when it is shown, so the first page of a
// schedule of any size is there at once and the preview holds one page's picture. The pages
// are the printer's (its paper and margins); "Печать…" opens the print dialog and prints
// through print. Page Up / Page Down, the wheel and the page box move between pages.
class PrintPreview : public QDialog {
    Q_OBJECT

public:
    // print is called with the printer once the print dialog is accepted; the printer and the
    // schedule printer must outlive the dialog.
    PrintPreview(const SchedulePrinter& schedule, QPrinter& printer, std::function<void()> print,
                 QWidget* parent = nullptr);

    std::int64_t pageCount() const { return pages_.count(); }
    std::int64_t currentPage() const { return page_; }
    void setCurrentPage(std::int64_t page);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class PageView;
    void printPages();

    const SchedulePrinter& schedule_;
    QPrinter& printer_;
    std::function<void()> print_;
    SchedulePrinter::Pages pages_;
    std::int64_t page_ = 0;
    PageView* view_;
    QSpinBox* pageBox_;
};

}  // namespace trz
