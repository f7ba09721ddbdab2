#pragma once

#include <QString>
#include <QStringList>

namespace trz {

class MainWindow;

// What the program was asked to do on its command line:
//   trz [FILE]         start, and load the team list FILE as "Загрузить список" would
//   trz --help | -h    print the usage and exit
//   trz --version      print the version and exit
// "--" ends the options, so a file whose name starts with "-" can be given after it.
struct ProgramCommandLine {
    enum class Action { Start, Help, Version, UsageError };

    Action action = Action::Start;
    QString teamList;  // empty: start with an empty grid
    QString error;     // for UsageError: one line, without the program's name
};

// Reads the arguments after the program's name (Qt's own options already taken out by
// QApplication). --help, then --version, win over everything else before "--"; otherwise the
// first unknown option is the error.
ProgramCommandLine parseProgramCommandLine(const QStringList& arguments);

// The text --help prints.
QString programUsage();

// Loads the command line's team list into the window, as the open command does with a name
// confirmed in its dialog: a file that cannot be loaded is reported through the window's dialog
// seam and the grid stays as it was. Does nothing when no team list was given.
void applyProgramCommandLine(const ProgramCommandLine& commandLine, MainWindow& window);

}  // namespace trz
