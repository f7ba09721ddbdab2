// Makes the README's picture: the main window with a generated schedule, saved as a PNG.
//   trz-screenshot OUTPUT.png         (run under a real display, e.g. xvfb-run)
//   trz-screenshot --icon OUTPUT.png  the main icon, for the desktop entry (app/trz.png)
#include <QApplication>
#include <QPixmap>

#include "app/appicon.h"
#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "grid/sortgrid.h"
#include "widgets/ansi.h"
#include "widgets/colorbutton.h"
#include "widgets/crosscheckbox.h"
#include "widgets/scripteddialogseam.h"
#include "widgets/teamgridview.h"

using namespace trz;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--icon") {
        return appIconPixmap().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc != 2) return 2;
    ScriptedDialogSeam seam;
    ProgramWindows windows(seam);
    MainWindow& form = windows.mainWindow();
    const QStringList teams = {QStringLiteral("Динамо Москва"), QStringLiteral("Зенит"),
                               QStringLiteral("Локомотив"),     QStringLiteral("Ротор"),
                               QStringLiteral("Спартак"),       QStringLiteral("ЦСКА")};
    trz::SortGrid& grid = form.teamGrid();
    grid.setRowCount(int(teams.size()) + 1);
    for (int i = 0; i < teams.size(); ++i) grid.setCell(0, i + 1, *trz::ansi::toAnsi(teams[i]));
    windows.show();
    form.findChild<CrossCheckBox*>("DvaKruga")->setChecked(true);
    form.findChild<ColorButton*>("ColorBtn5")->click();
    form.findChild<TeamGridView*>("Teams")->setFocus();
    application.processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
