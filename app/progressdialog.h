#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>

#include "app/workprogress.h"

class QProgressDialog;
class QWidget;

namespace trz {

// A long command's progress as a dialog with a Cancel button ("Отмена"), modal over the whole
// program, that shows only once the work has taken longer than delay: short work never flashes
// a window. Esc cancels too, whichever widget has the focus, and so does closing the dialog. While
// it shows, the window system's events are handled a few dozen times a second, so the program
// repaints and the button answers; the rest of the program takes no input.
class ProgressDialog final : public WorkProgress {
public:
    ProgressDialog(QWidget* parent, QString label,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(500));
    ~ProgressDialog() override;

    bool advance(std::int64_t done, std::int64_t total) override;
    // The dialog once it shows; null before.
    QProgressDialog* dialog() const { return dialog_.get(); }

private:
    void show();

    QPointer<QWidget> parent_;
    QString label_;
    std::chrono::milliseconds delay_;
    QElapsedTimer started_;
    QElapsedTimer sinceEvents_;
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancelled_ = false;
};

}  // namespace trz
