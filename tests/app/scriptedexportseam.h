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

    std::optional<ExportOptions> askCalendarOptions(const ExportOptions& initial) override {
        calendarQuestions.push_back(initial);
        if (calendarAnswers.empty()) return std::nullopt;
        std::optional<ExportOptions> answer = calendarAnswers.front();
        calendarAnswers.pop_front();
        return answer;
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
    QString printFile;
    int printRequests = 0;
};

}  // namespace trz::test
