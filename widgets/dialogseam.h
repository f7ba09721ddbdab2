#pragma once

#include <QString>
#include <optional>

namespace trz {

// What a confirmed file dialog returns: the full name and the 1-based index of the filter that
// was selected at the moment of confirming.
struct FileChoice {
    QString fileName;
    int filterIndex = 1;
};

// The main window's file dialogs and message boxes, behind one interface so tests can answer
// them in advance. Filters come as the program keeps them: "Description|pattern|..." pairs,
// patterns separated by ";"; filterIndex is 1-based and preselects that filter.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;

    // A modal save dialog opened on fileName. An existing file is chosen without a question.
    // Nothing when cancelled.
    virtual std::optional<FileChoice> executeSave(const QString& filter, int filterIndex,
                                                  const QString& fileName) = 0;
    // A modal open dialog opened on fileName. The name of a missing file is accepted too.
    virtual std::optional<FileChoice> executeOpen(const QString& filter, int filterIndex,
                                                  const QString& fileName) = 0;
    // A modal error box of the program's own, titled in Russian ("Ошибка"), with an OK button.
    virtual void showError(const QString& text) = 0;
    // The platform's error box, titled "Error", with an OK button: for the designed texts it
    // shows ("Can't write to file:", "Cannot create file ...", what a command threw).
    virtual void showPlatformError(const QString& text) = 0;
    // A modal information box with an OK button.
    virtual void showMessage(const QString& text) = 0;
};

}  // namespace trz
