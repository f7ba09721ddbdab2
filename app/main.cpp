// TRZ: composes the schedule of a round-robin competition. Takes no command line.
#include <QApplication>
#include <csignal>

#include "app/programwindows.h"
#include "widgets/qtdialogseam.h"
#include "widgets/qttranslations.h"

int main(int argc, char** argv) {
    // Past the file-size limit a save fails with "File too large" and says so, as on a full disk,
    // instead of the signal ending the program and losing the schedule.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRZ"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    trz::installQtTranslations();  // Qt's dialogs speak the program's language
    QtDialogSeam seam;
    ProgramWindows windows(seam);
    windows.show();
    return application.exec();
}
