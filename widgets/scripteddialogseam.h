#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "widgets/dialogseam.h"

namespace trz {

// A DialogSeam for tests: file dialogs take their answers from a queue filled in advance, and
// every request and every message is recorded. A file dialog with no answer queued is
// cancelled and counted in unanswered(), so a test sees a dialog it did not expect.
class ScriptedDialogSeam : public DialogSeam {
public:
    enum class Kind { Save, Open };

    // What a file dialog was opened with.
    struct Request {
        Kind kind;
        QString filter;
        int filterIndex;
        QString fileName;
    };

    // Queues the next file dialog's answer: confirm this name with this filter selected.
    void answer(const QString& fileName, int filterIndex = 1);
    // Queues a cancelled file dialog.
    void answerCancel();

    std::optional<FileChoice> executeSave(const QString& filter, int filterIndex,
                                          const QString& fileName) override;
    std::optional<FileChoice> executeOpen(const QString& filter, int filterIndex,
                                          const QString& fileName) override;
    void showError(const QString& text) override { errors_.append(text); }
    // Recorded with the others, and apart.
    void showPlatformError(const QString& text) override {
        errors_.append(text);
        platformErrors_.append(text);
    }
    void showMessage(const QString& text) override { messages_.append(text); }

    const std::vector<Request>& requests() const { return requests_; }
    // Every error box, the platform's included.
    const QStringList& errors() const { return errors_; }
    // The platform's error boxes (titled "Error"), in order.
    const QStringList& platformErrors() const { return platformErrors_; }
    const QStringList& messages() const { return messages_; }
    int unanswered() const { return unanswered_; }
    std::size_t pendingAnswers() const { return answers_.size(); }

private:
    std::optional<FileChoice> next(Request request);

    std::deque<std::optional<FileChoice>> answers_;
    std::vector<Request> requests_;
    QStringList errors_;
    QStringList platformErrors_;
    QStringList messages_;
    int unanswered_ = 0;
};

}  // namespace trz
