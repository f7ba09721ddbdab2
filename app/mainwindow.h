#pragma once

// The main window. Data flows one way for a schedule and both ways for a team list:
//   team list (a SortGrid owned by the program, shown by the team grid view) -> schedule engine
//   (makeSchedule) -> the last schedule (the drawn order only) -> schedule view, which makes the
//   lines it shows; team grid <-> team list file (saveTeamList / loadTeamList, with the window's
//   place through WindowPlacement); schedule view -> text file ("Сохранить"); schedule -> HTML
//   page (generateSchedule, when ticked), both streamed; clipboard (Ctrl+V on the grid), dropped
//   files and the command line's file -> team grid (namepaste.h); the schedule the box shows ->
//   printer, PDF, calendar, CSV, JSON (ExportCommands, from the box's context menu)
// One table builds the controls, gives them their design names as object names (so tests and
// tools find them with findChild), their places and their tab order. Their texts are in
// windowtexts.h.
// Every file dialog and message box goes through the DialogSeam the window is given, so tests
// answer them in advance; the print and calendar dialogs go through the ExportSeam. A command
// that throws is stopped at its handler and shown in an error box; the window goes on.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/windowplacement.h"
#include "grid/sortgrid.h"
#include "schedule/generatedschedule.h"
#include "schedule/randomsource.h"
#include "support/status.h"
#include "widgets/filedialog.h"

namespace trz {

class DialogSeam;
class ScheduleView;
class AboutWindow;
class CrossCheckBox;
class RoundsMenu;
class ColorButton;
class TeamGridView;
class BackgroundPanel;
class ExportSeam;
class ExportCommands;
class ScheduleActions;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The team list and the seam must outlive the window.
    MainWindow(SortGrid& teamList, DialogSeam& seam, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About window that "О программе" shows; set at start-up, owned elsewhere.
    void setAboutWindow(AboutWindow* about) { aboutWindow_ = about; }

    // The team list: the grid the team grid view shows.
    SortGrid& teamGrid() { return teamList_; }
    // The last generated schedule; null before the first generation.
    const std::shared_ptr<const GeneratedSchedule>& schedule() const { return schedule_; }
    RandomSource& randomSource() { return random_; }

    // Takes the files in as a drop on the window does: a team list (".trz") is loaded as
    // "Загрузить список" loads a name confirmed in its dialog, any other file is read as text and
    // its lines added as names below the last named row. What is not a regular file is refused
    // unread. The files that were not taken are named in one error box at the end.
    void openFiles(const QStringList& files);

    // The print and calendar dialogs; the real ones until replaced. The seam must outlive the
    // window.
    void setExportSeam(ExportSeam& seam);

    // The grid view, for the start-up's colour pass and focus.
    TeamGridView* teamGridView() const { return teamGridView_; }
    // The save dialog, whose file name and filter index carry over between commands.
    const SaveDialog& saveDialog() const { return saveDialog_; }
    // The window's place and state as the team list file keeps them.
    WindowPlacement& placement() { return placement_; }

public slots:
    void saveTeamList();      // "Сохранить список"
    void loadTeamList();      // "Загрузить список"
    void addTeam();           // "Добавить команду"
    void deleteTeam();        // "Удалить команду"
    void generateSchedule();  // "Генерировать"
    void saveListing();       // "Сохранить"
    void exitProgram();       // "Выход"
    void showAbout();         // "О программе"

protected:
    void changeEvent(QEvent* event) override;
    // Files dropped on the window are taken in by openFiles once the drop is over, so the
    // program they were dragged from is free before any message shows.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void fitBoxCaptions();
    void wireScheduleCommands();
    void pasteClipboard();
    // One file of openFiles: the message saying why it was not taken, empty when it was.
    QString openFile(const QString& fileName);
    QString addNamesFromFile(const QString& fileName);
    // Runs a command: an edit in the grid is finished first, and an exception that escapes the
    // command is shown in an error box.
    void runCommand(const std::function<void()>& command);
    void showFileError(const Status& status);
    // Empty when the team list was loaded.
    QString loadTeamListFile(const QString& fileName);

    DialogSeam& seam_;
    SortGrid& teamList_;  // the document; the view and its model observe it
    WindowPlacement placement_;

    // Controls, in declaration order.
    TeamGridView* teamGridView_ = nullptr;
    ScheduleView* scheduleView_ = nullptr;
    BackgroundPanel* background_ = nullptr;
    OpenDialog openDialog_;
    SaveDialog saveDialog_;
    ColorButton* addTeamButton_ = nullptr;
    ColorButton* deleteTeamButton_ = nullptr;
    ColorButton* saveTeamListButton_ = nullptr;
    ColorButton* loadTeamListButton_ = nullptr;
    ColorButton* generateButton_ = nullptr;
    ColorButton* saveListingButton_ = nullptr;
    ColorButton* aboutButton_ = nullptr;
    ColorButton* exitButton_ = nullptr;
    CrossCheckBox* twoRoundsBox_ = nullptr;
    RoundsMenu* roundsMenu_ = nullptr;
    CrossCheckBox* htmlExportBox_ = nullptr;
    // The check boxes with their designed widths.
    QList<std::pair<CrossCheckBox*, int>> boxWidths_;

    std::shared_ptr<const GeneratedSchedule> schedule_;
    RandomSource random_;
    // What the box shows: schedule_, unless a generation failed on its page after replacing it;
    // then the schedule from before. Printing and the exports read this one.
    std::shared_ptr<const GeneratedSchedule> shownSchedule_;
    std::unique_ptr<ExportSeam> ownExportSeam_;
    std::unique_ptr<ExportCommands> exports_;
    ScheduleActions* scheduleActions_ = nullptr;
    AboutWindow* aboutWindow_ = nullptr;
};

}  // namespace trz
