#pragma once

#include <QPrinter>
#include <QString>
#include <deque>
#include <optional>

#include "app/exportseam.h"
#include "app/scheduleprinter.h"

namespace trz::test {

// An ExportSeam for tests: calendar answers come from a queue (none queued: cancelled);
// printing renders onto a PDF printer writing printFile, when one is set; every long command's
// progress is recorded, and cancelled at the step cancelAtStep when that is set.
class ScriptedExportSeam : public ExportSeam {
public:
    struct Work {
        QString label;
        std::vector<std::pair<std::int64_t, std::int64_t>> steps;  // done, total
        bool finished = false;
    };

    void answerCalendar(std::optional<ExportOptions> options) {
        calendarAnswers.push_back(std::move(options));
    }

    // An answer check refuses is kept in calendarRefusals and the next queued one given, as a
    // user mends a value in the dialog that stays open.
    std::optional<ExportOptions> askCalendarOptions(const ExportOptions& initial,
                                                    const CalendarCheck& check) override {
        calendarQuestions.push_back(initial);
        while (!calendarAnswers.empty()) {
            std::optional<ExportOptions> answer = calendarAnswers.front();
            calendarAnswers.pop_front();
            if (!answer) return answer;
            std::optional<QString> refusal = check ? check(*answer) : std::nullopt;
            if (!refusal) return answer;
            calendarRefusals.push_back(*refusal);
        }
        return std::nullopt;
    }

    // The same queue answers the schedule's calendar, its questions counted apart too; an
    // answer without a start date is "Без дат", which the dialog does not check.
    std::optional<ExportOptions> askScheduleCalendar(const ExportOptions& initial,
                                                     const CalendarCheck& check) override {
        ++scheduleCalendarQuestions;
        if (!calendarAnswers.empty() && calendarAnswers.front() &&
            !calendarAnswers.front()->startDate) {
            calendarQuestions.push_back(initial);
            std::optional<ExportOptions> answer = calendarAnswers.front();
            calendarAnswers.pop_front();
            return answer;
        }
        return askCalendarOptions(initial, check);
    }

    bool printDocument(const std::function<void(QPrinter&)>& render) override {
        ++printRequests;
        if (printFile.isEmpty()) return false;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        render(printer);
        return true;
    }

    PrintOutcome print(const SchedulePrinter& schedule) override {
        ++printRequests;
        if (printFile.isEmpty()) return PrintOutcome::NotPrinted;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        const std::unique_ptr<WorkProgress> progress = beginWork(QStringLiteral("Печать…"));
        return schedule.render(printer, *progress);
    }

    std::unique_ptr<WorkProgress> beginWork(const QString& label) override {
        works.push_back({label, {}, false});
        return std::make_unique<Progress>(*this, works.size() - 1);
    }

    std::deque<std::optional<ExportOptions>> calendarAnswers;
    std::vector<ExportOptions> calendarQuestions;
    std::vector<QString> calendarRefusals;
    int scheduleCalendarQuestions = 0;
    QString printFile;
    int printRequests = 0;
    std::vector<Work> works;
    std::optional<std::size_t> cancelAtStep;  // counted from 1, in each work

private:
    class Progress final : public WorkProgress {
    public:
        Progress(ScriptedExportSeam& seam, std::size_t work) : seam_(seam), work_(work) {}
        ~Progress() override { seam_.works[work_].finished = true; }
        bool advance(std::int64_t done, std::int64_t total) override {
            auto& steps = seam_.works[work_].steps;
            steps.emplace_back(done, total);
            return !seam_.cancelAtStep || steps.size() < *seam_.cancelAtStep;
        }

    private:
        ScriptedExportSeam& seam_;
        std::size_t work_;
    };
};

}  // namespace trz::test
