// TRZ: composes the schedule of a round-robin competition. Takes no command line.
#include <QApplication>

#include "app/programwindows.h"
#include "widgets/qtdialogseam.h"
#include "widgets/qttranslations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRZ"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    trz::installQtTranslations();  // Qt's dialogs speak the program's language
    QtDialogSeam seam;
    ProgramWindows windows(seam);
    windows.show();
    return application.exec();
}
