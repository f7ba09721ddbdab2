/*
 * Runs the subclass's dialog through the seam and copies a confirmed choice into the lasting
 * state.
 */
#include "widgets/filedialog.h"

namespace trz {

bool FileDialog::exec() {
    const std::optional<FileChoice> choice = show(seam_);
    // On cancel, fileName and filterIndex keep their previous values.
    if (!choice) {
        return false;
    }
    fileName = choice->fileName;
    filterIndex = choice->filterIndex;
    return true;
}

std::optional<FileChoice> SaveDialog::show(DialogSeam& seam) {
    return seam.executeSave(filter, filterIndex, fileName);
}

std::optional<FileChoice> OpenDialog::show(DialogSeam& seam) {
    return seam.executeOpen(filter, filterIndex, fileName);
}

}  // namespace trz
