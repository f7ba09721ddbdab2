#pragma once

#include <memory>

class DialogSeam;
class TAbout;
class TForm1;

// The program's two windows, built as start-up builds them: the main window with its caption,
// the hidden About window with its text, the button style pass, the colour pass and the grid's
// colours. The main window is the application's main window: closing it ends the program; the
// About window does not keep it running.
class ProgramWindows {
public:
    explicit ProgramWindows(DialogSeam& seam);
    ~ProgramWindows();

    TForm1& Form1() { return *form1_; }
    TAbout& About() { return *about_; }

    // Shows the main window at its place with the focus on the grid.
    void show();

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TAbout> about_;
};
