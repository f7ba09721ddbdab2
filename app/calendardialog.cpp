#include "app/calendardialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "widgets/ansi.h"
#include "widgets/ansivalidator.h"

namespace trz {

namespace {

QDate toQDate(std::chrono::year_month_day day) {
    return QDate(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
}

std::chrono::year_month_day fromQDate(QDate date) {
    return std::chrono::year_month_day(std::chrono::year(date.year()),
                                       std::chrono::month(unsigned(date.month())),
                                       std::chrono::day(unsigned(date.day())));
}

}  // namespace

CalendarDialog::CalendarDialog(QWidget* parent)
    : QDialog(parent),
      firstDay_(new QDateEdit(QDate::currentDate(), this)),
      everyDays_(new QSpinBox(this)),
      startTime_(new QTimeEdit(QTime(18, 0), this)),
      duration_(new QSpinBox(this)),
      venue_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Экспорт в календарь"));
    firstDay_->setObjectName(QStringLiteral("FirstDay"));
    firstDay_->setCalendarPopup(true);
    firstDay_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    firstDay_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    everyDays_->setObjectName(QStringLiteral("EveryDays"));
    everyDays_->setRange(1, kMaxEveryDays);
    everyDays_->setValue(7);
    everyDays_->setSuffix(QStringLiteral(" дн."));
    startTime_->setObjectName(QStringLiteral("StartTime"));
    startTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    duration_->setObjectName(QStringLiteral("Duration"));
    duration_->setRange(1, kMaxDurationMinutes);
    duration_->setValue(90);
    duration_->setSuffix(QStringLiteral(" мин"));
    venue_->setObjectName(QStringLiteral("Venue"));
    venue_->setPlaceholderText(QStringLiteral("необязательно"));
    venue_->setMinimumWidth(240);
    AnsiValidator::install(venue_);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Дата первого тура:"), firstDay_);
    form->addRow(QStringLiteral("Дней между турами:"), everyDays_);
    form->addRow(QStringLiteral("Начало игр:"), startTime_);
    form->addRow(QStringLiteral("Длительность игры:"), duration_);
    form->addRow(QStringLiteral("Место проведения:"), venue_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Далее…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CalendarDialog::setOptions(const ExportOptions& options) {
    if (options.startDate && options.startDate->ok())
        firstDay_->setDate(toQDate(*options.startDate));
    everyDays_->setValue(options.everyDays);
    startTime_->setTime(QTime(0, 0).addSecs(int(options.startTime.count()) * 60));
    duration_->setValue(options.durationMinutes);
    AnsiValidator::setEditorText(venue_, ansi::fromAnsi(options.venue));
    venue_->setCursorPosition(0);
}

ExportOptions CalendarDialog::options() const {
    ExportOptions options;
    options.startDate = fromQDate(firstDay_->date());
    options.everyDays = everyDays_->value();
    const QTime time = startTime_->time();
    options.startTime = std::chrono::minutes(time.hour() * 60 + time.minute());
    options.durationMinutes = duration_->value();
    // The validator lets in only what Windows-1251 holds.
    options.venue = ansi::toAnsi(venue_->text()).value_or(std::string());
    return options;
}

}  // namespace trz
