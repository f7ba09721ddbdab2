#include "commandline.h"

#include "mainwindow.h"

namespace trz {

ProgramCommandLine parseProgramCommandLine(const QStringList& arguments) {
    ProgramCommandLine result;
    QStringList files;
    QString firstError;
    bool version = false;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && (argument == QLatin1String("--help") || argument == "-h")) {
            return {ProgramCommandLine::Action::Help, {}, {}};
        } else if (options && argument == QLatin1String("--version")) {
            version = true;
        } else if (options && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            if (firstError.isEmpty())
                firstError = QStringLiteral("unknown option '%1'").arg(argument);
        } else {
            files.append(argument);
        }
    }
    if (version) return {ProgramCommandLine::Action::Version, {}, {}};
    if (!firstError.isEmpty()) return {ProgramCommandLine::Action::UsageError, {}, firstError};
    if (files.size() > 1) {
        return {ProgramCommandLine::Action::UsageError,
                {},
                QStringLiteral("only one team list can be given, not also '%1'").arg(files[1])};
    }
    if (!files.isEmpty() && files.front().isEmpty()) {
        return {ProgramCommandLine::Action::UsageError, {}, QStringLiteral("an empty file name")};
    }
    if (!files.isEmpty()) result.teamList = files.front();
    return result;
}

QString programUsage() {
    return QStringLiteral(
        "Usage: trz [FILE]\n"
        "Composes the schedule of a round-robin competition.\n"
        "\n"
        "FILE is a team list (.trz) to load at start, as \"Загрузить список\" would.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "      --         end of options: a FILE may start with '-' after it\n"
        "\n"
        "Exit status: 0 when the window is closed, 2 on a usage error.\n");
}

void applyProgramCommandLine(const ProgramCommandLine& commandLine, MainWindow& window) {
    if (commandLine.action != ProgramCommandLine::Action::Start) return;
    if (commandLine.teamList.isEmpty()) return;
    window.openTeamList(commandLine.teamList);
}

}  // namespace trz
