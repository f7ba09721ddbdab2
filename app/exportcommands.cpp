#include "app/exportcommands.h"

#include <QPrinter>
#include <algorithm>
#include <cctype>

#include "app/messages.h"
#include "support/defaultextension.h"
#include "support/textfile.h"
#include "widgets/dialogseam.h"
#include "widgets/filedialog.h"
#include "widgets/filenames.h"

namespace trz {

void ExportCommands::renderOn(const SchedulePrinter& printer, QPrinter& target) {
    printer.render(target);
}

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

void ExportCommands::writeLines(const std::string& path,
                                const std::function<bool(TextLineWriter&)>& write) {
    AtomicFile file(path);
    Status status = file.open();
    if (status.ok()) {
        TextLineWriter writer([&](std::string_view chunk) { return file.write(chunk); });
        const bool written = write(writer);
        status = file.commit();  // a failed write fails the commit, with the system's reason
        if (status.ok() && !written) {
            status = Status::error(path, "the output failed", Status::Stage::Write);
        }
    }
    if (!status.ok()) dialogs_.showError(fileErrorText(status));
}

void ExportCommands::writeBytes(const std::string& path, const QByteArray& bytes) {
    const Status status =
        writeFileAtomically(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!status.ok()) dialogs_.showError(fileErrorText(status));
}

void ExportCommands::showCalendarRefused() {
    dialogs_.showError(
        QStringLiteral("Последний тур выпадает позже 9999 года. Выберите более раннюю дату "
                       "первого тура или меньший промежуток между турами."));
}

}  // namespace trz
