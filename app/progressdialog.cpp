#include "app/progressdialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace trz {

namespace {

constexpr int kSteps = 1000;           // the bar's range, whatever the amount of work
constexpr qint64 kEventsEveryMs = 30;  // how often the window system is heard while it shows

}  // namespace

ProgressDialog::ProgressDialog(QWidget* parent, QString label, std::chrono::milliseconds delay)
    : parent_(parent), label_(std::move(label)), delay_(delay) {
    started_.start();
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::show() {
    dialog_ = std::make_unique<QProgressDialog>(label_, QStringLiteral("Отмена"), 0, kSteps,
                                                parent_.data());
    dialog_->setObjectName(QStringLiteral("ProgressDialog"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, dialog_.get(),
                     [this] { cancelled_ = true; });
    dialog_->show();
    sinceEvents_.invalidate();
}

bool ProgressDialog::advance(std::int64_t done, std::int64_t total) {
    if (cancelled_) return false;
    if (!dialog_) {
        if (started_.elapsed() < delay_.count()) return true;
        show();
    }
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEveryMs) return !cancelled_;
    if (total > 0) {
        dialog_->setRange(0, kSteps);
        dialog_->setValue(int(std::min<std::int64_t>(kSteps, done * kSteps / total)));
    } else {
        dialog_->setRange(0, 0);  // a busy bar: the amount is not known in advance
    }
    QCoreApplication::processEvents();
    sinceEvents_.start();
    return !cancelled_;
}

}  // namespace trz
