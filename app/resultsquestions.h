#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace trz {

// The results window's questions, behind one interface so tests answer them in advance (its
// file dialogs and error boxes go through the DialogSeam).
class ResultsQuestions {
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~ResultsQuestions() = default;
    // Scores not saved yet: save them, drop them, or go back to the window.
    virtual Unsaved askUnsaved(const QString& text) = 0;
    // A question answered with yes or no.
    virtual bool askYesNo(const QString& text) = 0;
    // A line of text, starting from current; nothing when cancelled.
    virtual std::optional<QString> askText(const QString& text, const QString& current) = 0;
};

// The questions as Qt's message boxes, over parent.
class QtResultsQuestions : public ResultsQuestions {
public:
    explicit QtResultsQuestions(QWidget* parent) : parent_(parent) {}

    Unsaved askUnsaved(const QString& text) override;
    bool askYesNo(const QString& text) override;
    std::optional<QString> askText(const QString& text, const QString& current) override;

private:
    QWidget* parent_;
};

}  // namespace trz
