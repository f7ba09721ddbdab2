#pragma once

// The main window. Data flows one way for a schedule and both ways for a team list:
//   grid `Teams` (a view owning the SortGrid model) -> schedule engine (MakeSchedule) -> listing
//   box `Memo1` grid `Teams` <-> team list file (SaveTeamList / LoadTeamList) listing box `Memo1`
//   -> text file ("Сохранить"); schedule -> HTML page (Generate, when ticked)
// Every file dialog and message box goes through the DialogSeam the window is given, so tests
// answer them in advance. A command that throws is stopped at its handler and shown in an error
// box; the window goes on.

#include <QWidget>
#include <functional>

#include "grid/sortgrid.h"
#include "schedule/randomsource.h"
#include "schedule/schedule.h"
#include "support/status.h"
#include "support/stringlist.h"
#include "teamfile/windowgeometry.h"
#include "widgets/filedialog.h"

class DialogSeam;
class ListingView;
class TAbout;
class TCheckBoxXXL;
class TColorBtn;
class TeamGridView;
class TShape;

class TForm1 : public QWidget, public trz::WindowGeometry {
    Q_OBJECT

public:
    // The seam must outlive the window.
    explicit TForm1(DialogSeam& seam, QWidget* parent = nullptr);
    ~TForm1() override;

    // The About window that "О программе" shows; set at start-up, owned elsewhere.
    void setAboutWindow(TAbout* about) { About = about; }

    // The team list: the grid model the view `Teams` shows.
    trz::SortGrid& teamGrid();
    // The last generated schedule.
    const trz::TSchedule& schedule() const { return Tours_; }
    trz::RandomSource& randomSource() { return random_; }

    // Loads the team list fileName as "Загрузить список" does with a name confirmed in its
    // dialog (the name the command line gives at start-up); a failure is shown in an error box.
    void openTeamList(const QString& fileName);

    // Controls, in declaration order.
    TeamGridView* Teams;
    ListingView* Memo1;
    TShape* Shape1;
    OpenDialog OpenDialog1;
    SaveDialog SaveDialog1;
    TColorBtn* ColorBtn1;
    TColorBtn* ColorBtn2;
    TColorBtn* ColorBtn3;
    TColorBtn* ColorBtn4;
    TColorBtn* ColorBtn5;
    TColorBtn* ColorBtn6;
    TColorBtn* ColorBtn7;
    TColorBtn* ColorBtn8;
    TCheckBoxXXL* DvaKruga;
    TCheckBoxXXL* HTMLExp;

    // trz::WindowGeometry: the outer frame, as the team list file keeps it. The window keeps
    // its own size (the client area 617 x 401) whatever width and height are set; a place that
    // would leave the window out of reach is moved into the work area.
    int Width() const override;
    int Height() const override;
    int Left() const override;
    int Top() const override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    void setLeft(int left) override;
    void setTop(int top) override;
    void setMaximized() override;
    trz::ScreenRect workArea() const override;

public slots:
    void SpeedButton3Click();  // "Сохранить список"
    void SpeedButton4Click();  // "Загрузить список"
    void SpeedButton1Click();  // "Добавить команду"
    void SpeedButton2Click();  // "Удалить команду"
    void SpeedButton5Click();  // "Генерировать"
    void SpeedButton6Click();  // "Сохранить"
    void ColorBtn8Click();     // "Выход"
    void ColorBtn7Click();     // "О программе"

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void wireButtons();
    // Runs a button's command: an edit in the grid is finished first, and an exception that
    // escapes the command is shown in an error box.
    void runCommand(const std::function<void()>& command);
    void showFileError(const trz::Status& status);
    void loadTeamList(const QString& fileName);
    // Back from maximised to the fixed size, before a team list sets a size or place.
    void leaveMaximized();
    void restoreFixedSize();

    DialogSeam& seam_;
    trz::TSchedule Tours_;
    trz::RandomSource random_;
    trz::StringList Listing;
    TAbout* About = nullptr;
};
