/*
 * Serves file dialogs from a queue that answer() and answerCancel() fill in advance. executeSave
 * and executeOpen both go through next(), which records the request and hands back the oldest
 * queued answer; a queue that has run dry gives a cancel and counts it in unanswered_.
 */
#include "widgets/scripteddialogseam.h"

namespace trz {

void ScriptedDialogSeam::answer(const QString& fileName, int filterIndex) {
    answers_.push_back(FileChoice{fileName, filterIndex});
}

void ScriptedDialogSeam::answerCancel() {
    answers_.push_back(std::nullopt);
}

std::optional<FileChoice> ScriptedDialogSeam::executeSave(const QString& filter, int filterIndex,
                                                          const QString& fileName) {
    return next({Kind::Save, filter, filterIndex, fileName});
}

std::optional<FileChoice> ScriptedDialogSeam::executeOpen(const QString& filter, int filterIndex,
                                                          const QString& fileName) {
    return next({Kind::Open, filter, filterIndex, fileName});
}

std::optional<FileChoice> ScriptedDialogSeam::next(Request request) {
    // The request is recorded before the queue is looked at, so requests() lists every dialog,
    // answered or not.
    requests_.push_back(std::move(request));
    if (answers_.empty()) {
        ++unanswered_;
        return std::nullopt;
    }
    // Taken apart rather than moved whole: GCC's optimiser warns, wrongly, that a moved
    // optional<FileChoice> may be uninitialised.
    if (!answers_.front()) {
        answers_.pop_front();
        return std::nullopt;
    }
    // Copied out while the front element still exists, since pop_front destroys it.
    FileChoice choice = *answers_.front();
    answers_.pop_front();
    return choice;
}

}  // namespace trz
