// TRZ: composes the schedule of a round-robin competition.
//   trz [FILE]   starts, loading the team list FILE; trz --help, trz --version answer and exit.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "version.h"
#include "widgets/qtdialogseam.h"
#include "widgets/qttranslations.h"

using namespace trz;

namespace {

QStringList argumentsAfterName(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// --help and --version answer before the application starts, so they need no display.
bool answeredWithoutWindow(const trz::ProgramCommandLine& commandLine) {
    using Action = trz::ProgramCommandLine::Action;
    if (commandLine.action == Action::Help) {
        std::fputs(trz::programUsage().toLocal8Bit().constData(), stdout);
        return true;
    }
    if (commandLine.action == Action::Version) {
        std::printf("trz %s\n", trz::kVersion);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (answeredWithoutWindow(trz::parseProgramCommandLine(argumentsAfterName(argc, argv)))) {
        return 0;
    }
    // Past the file-size limit a save fails with "File too large" and says so, as on a full disk,
    // instead of the signal ending the program and losing the schedule.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRZ"));
    QApplication::setApplicationVersion(QStringLiteral(TRZ_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trz.Trz"));
    trz::installQtTranslations();  // Qt's dialogs speak the program's language
    // QApplication has taken out its own options (-platform, -style ...); the rest are ours.
    const trz::ProgramCommandLine commandLine =
        trz::parseProgramCommandLine(QApplication::arguments().mid(1));
    if (commandLine.action == trz::ProgramCommandLine::Action::UsageError) {
        std::fprintf(stderr, "trz: %s\nTry 'trz --help'.\n",
                     commandLine.error.toLocal8Bit().constData());
        return 2;
    }
    QtDialogSeam seam;
    ProgramWindows windows(seam);
    windows.show();
    // Loaded once the window is on the screen, so an error box has its window to stand over.
    QTimer::singleShot(0, &windows.mainWindow(),
                       [&] { trz::applyProgramCommandLine(commandLine, windows.mainWindow()); });
    return application.exec();
}
