#include "app/exportcommands.h"

#include <QIODevice>
#include <algorithm>
#include <cctype>

#include "app/calendardialog.h"
#include "app/messages.h"
#include "app/uitext.h"
#include "app/windowtexts.h"
#include "support/defaultextension.h"
#include "support/textfile.h"
#include "widgets/dialogseam.h"
#include "widgets/filedialog.h"
#include "widgets/filenames.h"

namespace trz {

namespace {

// A file being replaced (AtomicFile) as a QIODevice, for Qt's writers, which write in small
// pieces: they are gathered and handed on in large ones.
class AtomicFileDevice final : public QIODevice {
public:
    AtomicFileDevice(AtomicFile& file, std::int64_t limit) : file_(file), limit_(limit) {
        buffer_.reserve(kBufferBytes);
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }
    bool failed() const { return failed_; }
    // True once the writer went past the limit; nothing more was taken then.
    bool tooLarge() const { return tooLarge_; }
    // Hands on what is gathered; false once anything could not be written.
    bool flush() {
        if (!failed_ && !buffer_.empty() && !file_.write(buffer_)) failed_ = true;
        buffer_.clear();
        return !failed_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_) return -1;
        if (size > limit_ - written_) {
            tooLarge_ = failed_ = true;
            return -1;
        }
        written_ += size;
        buffer_.append(data, std::size_t(size));
        if (buffer_.size() >= kBufferBytes && !flush()) return -1;
        return size;
    }

private:
    static constexpr std::size_t kBufferBytes = std::size_t(1) << 18;
    AtomicFile& file_;
    std::int64_t limit_;
    std::int64_t written_ = 0;
    std::string buffer_;
    bool failed_ = false;
    bool tooLarge_ = false;
};

// Stops the work as soon as the file cannot be written: the rest would be made in vain.
class StopOnFailure final : public WorkProgress {
public:
    StopOnFailure(WorkProgress& progress, const AtomicFileDevice& device)
        : progress_(progress), device_(device) {}
    bool advance(std::int64_t done, std::int64_t total) override {
        return !device_.failed() && progress_.advance(done, total);
    }

private:
    WorkProgress& progress_;
    const AtomicFileDevice& device_;
};

}  // namespace

std::optional<std::string> ExportCommands::askFileName(const QString& filter,
                                                       std::string_view extension) {
    saveDialog_.filter = filter;
    saveDialog_.fileName.clear();
    if (!saveDialog_.exec()) return std::nullopt;
    std::string upper(extension);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    std::string path = toPath(saveDialog_.fileName);
    if (applyDefaultExtension(path, upper) != path) path.append(extension);
    saveDialog_.fileName = fromPath(path);
    return path;
}

// A cancel makes the output fail, which stops the writer; the file is then not committed, and
// the old one stays.
void ExportCommands::writeLines(const std::string& path, const QString& label,
                                const std::function<bool(TextLineWriter&)>& write) {
    const std::unique_ptr<WorkProgress> progress = exportSeam_->beginWork(label);
    const Status status = writeStreamed(path, write, LineEnd::CrLf, [&](std::int64_t written) {
        return progress->advance(written, 0);
    });
    // A cancelled export leaves the old file and needs no message; a write that fails is the
    // status's to report, with the path and the system's reason.
    if (!status.ok() && status.code() != Status::Code::Cancelled) {
        dialogs_.showPlatformError(fileErrorText(status));
    }
}

void ExportCommands::writePdf(const std::string& path, const SchedulePrinter& printer) {
    AtomicFile file(path);
    Status status = file.open();
    if (status.ok()) {
        const std::unique_ptr<WorkProgress> progress =
            exportSeam_->beginWork(text(texts::kExportPdf));
        AtomicFileDevice device(file, pdfByteLimit_);
        StopOnFailure watched(*progress, device);
        if (!printer.writePdf(device, watched) && !device.failed()) return;  // cancelled
        if (device.tooLarge()) {
            dialogs_.showError(text(texts::kPdfTooLarge));
            return;
        }
        device.flush();
        status = file.commit();
    }
    if (!status.ok()) dialogs_.showPlatformError(fileErrorText(status));
}

std::optional<QString> ExportCommands::calendarRefusal(const ExportOptions& options,
                                                       const ScheduleShape& shape) {
    const CalendarPlan plan(options, shape);
    if (plan.problem()) return calendarProblemText(*plan.problem());
    return std::nullopt;
}

ExportOptions ExportCommands::exportOptions() const {
    if (!hasCalendar()) return {};
    ExportOptions options = calendar_;
    options.gamePlaces = true;
    options.restingTeam = true;
    return options;
}

void ExportCommands::showCalendarDoesNotFit(const CalendarProblem& problem) {
    dialogs_.showError(text(texts::kCalendarDoesNotFit).arg(calendarProblemText(problem)));
}

void ExportCommands::showPrintFailed() {
    dialogs_.showError(text(texts::kPrintFailed));
}

void ExportCommands::showNoGames() {
    dialogs_.showError(text(texts::kNoGames));
}

}  // namespace trz
