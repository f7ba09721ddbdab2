#pragma once

#include <QPrinter>
#include <QString>
#include <deque>
#include <optional>

#include "app/exportseam.h"

namespace trz::test {

// An ExportSeam for tests: calendar answers come from a queue (none queued: cancelled), and
// printing renders onto a PDF printer writing printFile, when one is set.
class ScriptedExportSeam : public ExportSeam {
public:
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

    bool print(const std::function<void(QPrinter&)>& render) override {
        ++printRequests;
        if (printFile.isEmpty()) return false;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        render(printer);
        return true;
    }

    std::deque<std::optional<ExportOptions>> calendarAnswers;
    std::vector<ExportOptions> calendarQuestions;
    std::vector<QString> calendarRefusals;
    QString printFile;
    int printRequests = 0;
};

}  // namespace trz::test
