#pragma once

#include <QPointer>
#include <QWidget>

#include "widgets/dialogseam.h"

class QFileDialog;

namespace trz {

// The real dialogs: Qt's own (non-native) file dialog and message boxes, modal over parent.
// The file dialog asks nothing before replacing a file, adds no extension, and in open mode
// accepts the name of a file that does not exist.
class QtDialogSeam : public DialogSeam {
public:
    explicit QtDialogSeam(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<FileChoice> executeSave(const QString& filter, int filterIndex,
                                          const QString& fileName) override;
    std::optional<FileChoice> executeOpen(const QString& filter, int filterIndex,
                                          const QString& fileName) override;
    void showError(const QString& text) override;
    void showPlatformError(const QString& text) override;
    void showMessage(const QString& text) override;

private:
    std::optional<FileChoice> execute(QFileDialog& dialog, const QString& filter, int filterIndex,
                                      const QString& fileName);

    QPointer<QWidget> parent_;
};

}  // namespace trz
