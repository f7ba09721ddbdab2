#include "widgets/filedialog.h"

bool FileDialog::Execute() {
    const std::optional<FileChoice> choice = show(seam_);
    if (!choice) {
        return false;
    }
    FileName = choice->fileName;
    FilterIndex = choice->filterIndex;
    return true;
}

std::optional<FileChoice> SaveDialog::show(DialogSeam& seam) {
    return seam.executeSave(Filter, FilterIndex, FileName);
}

std::optional<FileChoice> OpenDialog::show(DialogSeam& seam) {
    return seam.executeOpen(Filter, FilterIndex, FileName);
}
