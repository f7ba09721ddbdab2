// Makes the README's picture: the main window with a generated schedule, saved as a PNG.
//   trz-screenshot OUTPUT.png         (run under a real display, e.g. xvfb-run)
//   trz-screenshot --icon OUTPUT.png  the main icon, for the desktop entry (app/trz.png)
//   trz-screenshot --gallery FOLDER   the pictures of docs/gallery.md: the listing box's context
//                                     menu, the calendar dialog, and the schedule as PDF
//                                     (FOLDER/schedule.pdf, for pdftoppm)
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "app/appicon.h"
#include "app/calendardialog.h"
#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "grid/sortgrid.h"
#include "widgets/ansi.h"
#include "widgets/colorbutton.h"
#include "widgets/crosscheckbox.h"
#include "widgets/scheduleview.h"
#include "widgets/scripteddialogseam.h"
#include "widgets/teamgridview.h"

using namespace trz;

namespace {

// The window with its context menu open over the listing box, as the screen shows them.
bool saveContextMenu(MainWindow& form, const QString& fileName) {
    auto* box = form.findChild<ScheduleView*>("Memo1");
    box->selectAll();
    bool saved = false;
    QTimer::singleShot(300, &form, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu) return;
        const QRect area = form.frameGeometry().united(menu->frameGeometry());
        saved = form.screen()
                    ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                    .save(fileName);
        menu->close();
    });
    const QPoint place(60, 90);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, box->viewport()->mapToGlobal(place));
    QApplication::sendEvent(box->viewport(), &event);
    return saved;
}

bool saveCalendarDialog(MainWindow& form, const QString& fileName) {
    CalendarDialog dialog(&form);
    ExportOptions options;
    options.startDate = std::chrono::year_month_day(std::chrono::year(2027), std::chrono::month(3),
                                                    std::chrono::day(6));
    options.venues = {*ansi::toAnsi(QStringLiteral("Стадион «Лужники»"))};
    dialog.setOptions(options);
    dialog.show();
    QApplication::processEvents();
    return dialog.grab().save(fileName);
}

// Through the window's own command, as "Экспорт в PDF…" writes it.
bool savePdf(MainWindow& form, ScriptedDialogSeam& seam, const QString& fileName) {
    seam.answer(fileName);
    form.findChild<QAction*>("PdfAction")->trigger();
    return seam.errors().isEmpty() && QFile::exists(fileName);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--icon") {
        return appIconPixmap().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    const bool gallery = argc == 3 && QByteArray(argv[1]) == "--gallery";
    if (argc != 2 && !gallery) return 2;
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
    if (gallery) {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        const bool ok = saveContextMenu(form, folder.filePath("gallery-context-menu.png")) &&
                        saveCalendarDialog(form, folder.filePath("gallery-calendar.png")) &&
                        savePdf(form, seam, folder.filePath("schedule.pdf"));
        return ok ? 0 : 1;
    }
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
