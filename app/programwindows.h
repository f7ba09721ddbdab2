#pragma once

#include <memory>

#include "grid/sortgrid.h"

namespace trz {

class DialogSeam;
class AboutWindow;
class MainWindow;

// The program's document and its two windows, built as start-up builds them: the team list,
// the main window with its caption, the hidden About window with its text, the button style
// pass, the colour pass and the grid's colours. The main window is the application's main
// window: closing it ends the program; the About window does not keep it running. The team list
// outlives the windows and the views that observe it.
class ProgramWindows {
public:
    explicit ProgramWindows(DialogSeam& seam);
    ~ProgramWindows();

    SortGrid& teamList() { return teamList_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    AboutWindow& aboutWindow() { return *aboutWindow_; }

    // Shows the main window at its place with the focus on the grid.
    void show();

private:
    SortGrid teamList_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<AboutWindow> aboutWindow_;
};

}  // namespace trz
