#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "widgets/dialogseam.h"

namespace trz {

// A file dialog's lasting state, kept across uses as the window's dialog objects keep it.
// exec() shows the dialog through the seam with the current Filter, FilterIndex and
// FileName; when the user confirms, FileName and FilterIndex take the chosen name and the
// filter selected at that moment; when the user cancels, both stay as they were.
// The seam must outlive the dialog.
class FileDialog {
public:
    virtual ~FileDialog() = default;

    QString filter;
    QString fileName;
    int filterIndex = 1;

    bool exec();

protected:
    FileDialog(DialogSeam& seam, QString filter) : filter(std::move(filter)), seam_(seam) {}

    virtual std::optional<FileChoice> show(DialogSeam& seam) = 0;

private:
    DialogSeam& seam_;
};

// Asks for a name to write; an existing file is chosen without a question.
class SaveDialog : public FileDialog {
public:
    explicit SaveDialog(DialogSeam& seam, QString filter = {})
        : FileDialog(seam, std::move(filter)) {}

protected:
    std::optional<FileChoice> show(DialogSeam& seam) override;
};

// Asks for a name to read; the name of a missing file is accepted.
class OpenDialog : public FileDialog {
public:
    explicit OpenDialog(DialogSeam& seam, QString filter = {})
        : FileDialog(seam, std::move(filter)) {}

protected:
    std::optional<FileChoice> show(DialogSeam& seam) override;
};

}  // namespace trz
