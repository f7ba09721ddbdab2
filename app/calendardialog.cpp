#include "app/calendardialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include "widgets/ansi.h"

namespace trz {

namespace {

using namespace std::chrono;

const QString kDateForm = QStringLiteral("dd.MM.yyyy");

QDate toQDate(year_month_day day) {
    return QDate(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
}

year_month_day fromQDate(QDate date) {
    return year_month_day(year(date.year()), month(unsigned(date.month())),
                          std::chrono::day(unsigned(date.day())));
}

QString quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

// A day as the dialog shows it, 06.03.2027 (or 6.3.2027), or as YYYY-MM-DD. What is wrong with
// text, in Russian, or nothing.
struct DayRead {
    QDate date;
    QString problem;
};

DayRead readDay(const QString& text) {
    static const QRegularExpression shown(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    int y = 0, m = 0, d = 0;
    if (const auto match = shown.match(text); match.hasMatch()) {
        d = match.captured(1).toInt(), m = match.captured(2).toInt(), y = match.captured(3).toInt();
    } else if (const auto match = iso.match(text); match.hasMatch()) {
        y = match.captured(1).toInt(), m = match.captured(2).toInt(), d = match.captured(3).toInt();
    } else {
        return {{}, quoted(text) + QStringLiteral(" — не дата; введите её как 06.03.2027")};
    }
    const QDate date(y, m, d);
    if (y < 1 || !date.isValid()) {
        return {{}, quoted(text) + QStringLiteral(" — такого дня нет в календаре")};
    }
    return {date, {}};
}

std::optional<int> readWhole(const QString& text, int min, int max) {
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const int value = text.toInt();
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<minutes> readClock(const QString& text) {
    static const QRegularExpression clock(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const auto match = clock.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int h = match.captured(1).toInt(), m = match.captured(2).toInt();
    if (h > 23 || m > 59) return std::nullopt;
    return minutes(h * 60 + m);
}

QString clockText(minutes time) {
    return QStringLiteral("%1:%2")
        .arg(time.count() / 60, 2, 10, QLatin1Char('0'))
        .arg(time.count() % 60, 2, 10, QLatin1Char('0'));
}

// The lines of a list box that hold more than blanks.
QStringList filledLines(const QPlainTextEdit* box) {
    QStringList lines;
    for (const QString& line : box->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) lines.append(line);
    }
    return lines;
}

QString daysText(std::int32_t n) {
    return QStringLiteral("%1 дн.").arg(n);
}

}  // namespace

QString calendarProblemText(const CalendarProblem& problem) {
    const QString which = QStringLiteral("Тур %1 (круг %2)").arg(problem.tour).arg(problem.round);
    if (problem.kind == CalendarProblem::Kind::PastLastDay) {
        return which + QStringLiteral(
                           " выпадает позже 9999 года. Выберите более раннюю дату первого тура "
                           "или меньший промежуток между турами.");
    }
    return QStringLiteral(
               "Тур не помещается в свои дни: на %1 игр при %2 местах в день нужно %3 (с учётом "
               "выходных), а туры идут через %4. Добавьте время начала или место проведения либо "
               "увеличьте число дней между турами.")
        .arg(problem.games)
        .arg(problem.places)
        .arg(daysText(problem.daysNeeded))
        .arg(daysText(problem.daysApart));
}

CalendarDialog::CalendarDialog(QWidget* parent)
    : QDialog(parent),
      firstDay_(new QLineEdit(QDate::currentDate().toString(kDateForm), this)),
      firstDayPicker_(new QToolButton(this)),
      everyDays_(new QLineEdit(QStringLiteral("7"), this)),
      startTimes_(new QLineEdit(QStringLiteral("18:00"), this)),
      duration_(new QLineEdit(QStringLiteral("90"), this)),
      venues_(new QPlainTextEdit(this)),
      daysOff_(new QPlainTextEdit(this)),
      problem_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Экспорт в календарь"));
    firstDay_->setObjectName(QStringLiteral("FirstDay"));
    firstDay_->setPlaceholderText(QStringLiteral("06.03.2027"));
    firstDayPicker_->setObjectName(QStringLiteral("FirstDayPicker"));
    firstDayPicker_->setText(QStringLiteral("…"));
    firstDayPicker_->setToolTip(QStringLiteral("Выбрать в календаре"));
    everyDays_->setObjectName(QStringLiteral("EveryDays"));
    startTimes_->setObjectName(QStringLiteral("StartTimes"));
    startTimes_->setPlaceholderText(QStringLiteral("18:00, 19:45"));
    duration_->setObjectName(QStringLiteral("Duration"));
    venues_->setObjectName(QStringLiteral("Venues"));
    venues_->setPlaceholderText(QStringLiteral("необязательно; по одному в строке"));
    venues_->setTabChangesFocus(true);
    venues_->setMinimumWidth(260);
    venues_->setFixedHeight(4 * venues_->fontMetrics().lineSpacing() + 12);
    daysOff_->setObjectName(QStringLiteral("DaysOff"));
    daysOff_->setPlaceholderText(QStringLiteral("08.03.2027\n01.05.2027..10.05.2027"));
    daysOff_->setTabChangesFocus(true);
    daysOff_->setFixedHeight(4 * daysOff_->fontMetrics().lineSpacing() + 12);
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #B00000"));
    problem_->hide();

    auto* firstDayRow = new QHBoxLayout;
    firstDayRow->addWidget(firstDay_);
    firstDayRow->addWidget(firstDayPicker_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Дата первого тура:"), firstDayRow);
    form->addRow(QStringLiteral("Дней между турами:"), everyDays_);
    form->addRow(QStringLiteral("Начало игр:"), startTimes_);
    form->addRow(QStringLiteral("Длительность игры, мин:"), duration_);
    form->addRow(QStringLiteral("Места проведения:"), venues_);
    form->addRow(QStringLiteral("Выходные дни:"), daysOff_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Далее…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(firstDayPicker_, &QToolButton::clicked, this, &CalendarDialog::pickFirstDay);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

void CalendarDialog::setOptions(const ExportOptions& options) {
    if (options.startDate && options.startDate->ok()) {
        firstDay_->setText(toQDate(*options.startDate).toString(kDateForm));
    }
    everyDays_->setText(QString::number(options.everyDays));
    QStringList times;
    for (minutes time : options.startTimes) times.append(clockText(time));
    startTimes_->setText(times.join(QStringLiteral(", ")));
    duration_->setText(QString::number(options.durationMinutes));
    QStringList venues;
    for (const std::string& venue : options.venues) venues.append(ansi::fromAnsi(venue));
    venues_->setPlainText(venues.join(QLatin1Char('\n')));
    QStringList daysOff;
    for (const DaySpan& span : options.daysOff) {
        const QString from = toQDate(span.from).toString(kDateForm);
        daysOff.append(span.from == span.to
                           ? from
                           : from + QStringLiteral("..") + toQDate(span.to).toString(kDateForm));
    }
    daysOff_->setPlainText(daysOff.join(QLatin1Char('\n')));
}

CalendarDialog::Answer CalendarDialog::read() {
    ExportOptions options;
    auto refuse = [](QWidget* field, const QString& problem) {
        field->setFocus();
        return Answer{std::nullopt, problem};
    };

    const DayRead first = readDay(firstDay_->text().trimmed());
    if (first.date.isNull()) {
        return refuse(firstDay_, QStringLiteral("Дата первого тура: ") + first.problem + '.');
    }
    options.startDate = fromQDate(first.date);

    const std::optional<int> every = readWhole(everyDays_->text().trimmed(), 1, kMaxEveryDays);
    if (!every) {
        return refuse(everyDays_, QStringLiteral("Дней между турами: %1 — нужно целое число от 1 "
                                                 "до %2.")
                                      .arg(quoted(everyDays_->text()))
                                      .arg(kMaxEveryDays));
    }
    options.everyDays = *every;

    options.startTimes.clear();
    for (const QString& item : startTimes_->text().split(QLatin1Char(','))) {
        const QString text = item.trimmed();
        const std::optional<minutes> time = readClock(text);
        if (!time) {
            return refuse(startTimes_,
                          QStringLiteral("Начало игр: %1 — не время суток (от 00:00 до 23:59).")
                              .arg(quoted(text)));
        }
        if (!options.startTimes.empty() && *time == options.startTimes.back()) {
            return refuse(startTimes_,
                          QStringLiteral("Начало игр: %1 указано дважды.").arg(quoted(text)));
        }
        if (!options.startTimes.empty() && *time < options.startTimes.back()) {
            return refuse(startTimes_,
                          QStringLiteral("Начало игр: %1 стоит после %2; времена "
                                         "перечисляются по возрастанию.")
                              .arg(quoted(text), quoted(clockText(options.startTimes.back()))));
        }
        options.startTimes.push_back(*time);
    }

    const std::optional<int> duration =
        readWhole(duration_->text().trimmed(), 1, kMaxDurationMinutes);
    if (!duration) {
        return refuse(duration_, QStringLiteral("Длительность игры: %1 — нужно целое число минут "
                                                "от 1 до %2.")
                                     .arg(quoted(duration_->text()))
                                     .arg(kMaxDurationMinutes));
    }
    options.durationMinutes = *duration;

    for (const QString& venue : filledLines(venues_)) {
        std::optional<std::string> bytes = ansi::toAnsi(venue);
        if (!bytes) {
            return refuse(venues_,
                          QStringLiteral("Место проведения %1: знак %2 не помещается в "
                                         "кодировку Windows-1251.")
                              .arg(quoted(venue), quoted(ansi::firstUnrepresentable(venue))));
        }
        options.venues.push_back(std::move(*bytes));
    }

    static const QRegularExpression spanJoin(QStringLiteral("\\s*(\\.\\.|–|—|\\s-\\s)\\s*"));
    for (const QString& line : filledLines(daysOff_)) {
        const QString text = line.trimmed();
        const QStringList ends = text.split(spanJoin);
        DayRead from = readDay(ends.front()), to = from;
        if (ends.size() == 2 && from.problem.isEmpty()) to = readDay(ends.back());
        QString problem = ends.size() > 2
                              ? quoted(text) + QStringLiteral(" — не дата и не промежуток")
                          : !from.problem.isEmpty() ? from.problem
                                                    : to.problem;
        if (problem.isEmpty() && to.date < from.date) {
            problem = quoted(text) + QStringLiteral(" — начало промежутка позже его конца");
        }
        if (!problem.isEmpty()) {
            return refuse(daysOff_, QStringLiteral("Выходные дни: ") + problem + '.');
        }
        options.daysOff.push_back({fromQDate(from.date), fromQDate(to.date)});
    }

    if (check_) {
        if (std::optional<QString> problem = check_(options)) return refuse(firstDay_, *problem);
    }
    return {std::move(options), {}};
}

void CalendarDialog::accept() {
    Answer answer = read();
    if (!answer.options) {
        showProblem(answer.problem);
        return;  // stays open: the user mends the value
    }
    accepted_ = std::move(*answer.options);
    problem_->hide();
    QDialog::accept();
}

void CalendarDialog::showProblem(const QString& problem) {
    problem_->setText(problem);
    problem_->show();
}

void CalendarDialog::pickFirstDay() {
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setObjectName(QStringLiteral("FirstDayCalendar"));
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
            firstDay_->setText(date.toString(kDateForm));
            calendar_->hide();
            firstDay_->setFocus();
        });
        connect(calendar_, &QCalendarWidget::activated, calendar_, &QCalendarWidget::clicked);
    }
    const DayRead shown = readDay(firstDay_->text().trimmed());
    calendar_->setSelectedDate(shown.date.isNull() ? QDate::currentDate() : shown.date);
    calendar_->move(firstDay_->mapToGlobal(QPoint(0, firstDay_->height())));
    calendar_->show();
    calendar_->setFocus();
}

}  // namespace trz
