#pragma once

// The main window. Data flows one way for a schedule and both ways for a team list:
//   team list (the SortGrid the window owns, shown by the team grid view) -> schedule engine
//   (makeSchedule) -> the last schedule (the drawn order only) -> schedule view, which makes the
//   lines it shows; team grid <-> team list file (trz::saveTeamList / trz::loadTeamList);
//   schedule view -> text file ("Сохранить"); schedule -> HTML page (generateSchedule, when
//   ticked), both streamed; clipboard (Ctrl+V on the grid) and dropped files -> team grid
//   (namepaste.h); the schedule the box shows -> printer, PDF, calendar, CSV, JSON
//   (ExportCommands, from the box's context menu)
// The controls keep their design names as object names (nameControls), so tests and tools
// find them with findChild.
// Every file dialog and message box goes through the DialogSeam the window is given, so tests
// answer them in advance; the print and calendar dialogs go through the ExportSeam. A command
// that throws is stopped at its handler and shown in an error box; the window goes on.

#include <QList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

#include "grid/sortgrid.h"
#include "schedule/generatedschedule.h"
#include "schedule/randomsource.h"
#include "support/status.h"
#include "teamfile/windowgeometry.h"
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

class MainWindow : public QWidget, public trz::WindowGeometry {
    Q_OBJECT

public:
    // The seam must outlive the window.
    explicit MainWindow(DialogSeam& seam, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About window that "О программе" shows; set at start-up, owned elsewhere.
    void setAboutWindow(AboutWindow* about) { aboutWindow_ = about; }

    // The team list: the grid the team grid view shows.
    trz::SortGrid& teamGrid() { return teamList_; }
    // The last generated schedule; null before the first generation.
    const std::shared_ptr<const trz::GeneratedSchedule>& schedule() const { return schedule_; }
    trz::RandomSource& randomSource() { return random_; }

    // Loads the team list fileName as "Загрузить список" does with a name confirmed in its
    // dialog (the name the command line gives at start-up); a failure is shown in an error box.
    void openTeamList(const QString& fileName);

    // The print and calendar dialogs; the real ones until replaced. The seam must outlive the
    // window.
    void setExportSeam(ExportSeam& seam);

    // The grid view, for the start-up's colour pass and focus.
    TeamGridView* teamGridView() const { return teamGridView_; }
    // The save dialog, whose file name and filter index carry over between commands.
    const SaveDialog& saveDialog() const { return saveDialog_; }

    // trz::WindowGeometry: the outer frame, as the team list file keeps it. The window keeps
    // its own size (the client area 617 x 401) whatever width and height are set; a place that
    // would leave the window out of reach is moved into the work area.
    int frameWidth() const override;
    int frameHeight() const override;
    int frameLeft() const override;
    int frameTop() const override;
    void setFrameWidth(int width) override;
    void setFrameHeight(int height) override;
    void setFrameLeft(int left) override;
    void setFrameTop(int top) override;
    void setMaximized() override;
    trz::ScreenRect workArea() const override;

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
    // Files dropped on the window: a team list (".trz") is loaded as "Загрузить список" does;
    // any other file is read as text and its lines pasted as names below the last named row.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void wireScheduleCommands();
    void pasteClipboard();
    void dropFile(const QString& fileName);
    void nameControls();
    void wireButtons();
    // Runs a button's command: an edit in the grid is finished first, and an exception that
    // escapes the command is shown in an error box.
    void runCommand(const std::function<void()>& command);
    void showFileError(const trz::Status& status);
    void loadTeamListFile(const QString& fileName);
    // Back from maximised to the fixed size, before a team list sets a size or place.
    void leaveMaximized();
    void restoreFixedSize();

    // Controls, in declaration order.
    TeamGridView* teamGridView_;
    ScheduleView* scheduleView_;
    BackgroundPanel* background_;
    OpenDialog openDialog_;
    SaveDialog saveDialog_;
    ColorButton* addTeamButton_;
    ColorButton* deleteTeamButton_;
    ColorButton* saveTeamListButton_;
    ColorButton* loadTeamListButton_;
    ColorButton* generateButton_;
    ColorButton* saveListingButton_;
    ColorButton* aboutButton_;
    ColorButton* exitButton_;
    CrossCheckBox* twoRoundsBox_;
    RoundsMenu* roundsMenu_;
    CrossCheckBox* htmlExportBox_;

    DialogSeam& seam_;
    trz::SortGrid teamList_;  // the document; the view and its model observe it
    std::shared_ptr<const trz::GeneratedSchedule> schedule_;
    trz::RandomSource random_;
    // What the box shows: schedule_, unless a generation failed on its page after replacing it;
    // then the schedule from before. Printing and the exports read this one.
    std::shared_ptr<const trz::GeneratedSchedule> shownSchedule_;
    std::unique_ptr<ExportSeam> ownExportSeam_;
    std::unique_ptr<ExportCommands> exports_;
    ScheduleActions* scheduleActions_ = nullptr;
    AboutWindow* aboutWindow_ = nullptr;
};

}  // namespace trz
