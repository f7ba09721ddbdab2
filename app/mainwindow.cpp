#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>

#include "app/aboutwindow.h"
#include "app/backgroundpanel.h"
#include "app/exportcommands.h"
#include "app/messages.h"
#include "app/namepaste.h"
#include "app/qtexportseam.h"
#include "app/resultsnamescheck.h"
#include "app/resultswindow.h"
#include "app/roundsmenu.h"
#include "app/scheduleactions.h"
#include "app/uitext.h"
#include "app/windowtexts.h"
#include "grid/teamcommands.h"
#include "schedule/makeschedule.h"
#include "support/defaultextension.h"
#include "support/textfile.h"
#include "support/textlinewriter.h"
#include "teamfile/teamlistfile.h"
#include "widgets/accessibility.h"
#include "widgets/colorbutton.h"
#include "widgets/crosscheckbox.h"
#include "widgets/dialogseam.h"
#include "widgets/filenames.h"
#include "widgets/palette.h"
#include "widgets/scheduleview.h"
#include "widgets/scheduleviewclipboard.h"
#include "widgets/teamgridview.h"

namespace trz {

namespace {

constexpr QSize kClientSize(617, 401);
constexpr QPoint kDesignPlace(209, 151);
constexpr int kNotInTabOrder = -1;

// One control of the window as the design has it.
struct ControlRow {
    const char* objectName;
    std::function<QWidget*()> create;
    QRect geometry;
    int tabPosition;
    void (MainWindow::*command)() = nullptr;  // what a click runs
};

}  // namespace

MainWindow::MainWindow(SortGrid& teamList, DialogSeam& seam, QWidget* parent)
    : QWidget(parent, Qt::Window),
      seam_(seam),
      teamList_(teamList),
      placement_(*this, kClientSize),
      openDialog_(seam, text(texts::kDesignOpenFilter)),
      saveDialog_(seam, text(texts::kDesignSaveFilter)),
      ownExportSeam_(std::make_unique<QtExportSeam>(this)),
      exports_(std::make_unique<ExportCommands>(seam, *ownExportSeam_, saveDialog_)) {
    setFont(palette::windowFont());
    setPalette(palette::windowPalette(palette()));
    move(kDesignPlace);
    installAccessibleInterfaces();
    createControls();
    wireScheduleCommands();
    setAcceptDrops(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::setExportSeam(ExportSeam& seam) {
    exports_->setExportSeam(seam);
}

// The design's table of controls: each is built, named, placed and put in the tab order here,
// in the design's declaration order (the background first, under the others).
void MainWindow::createControls() {
    const auto button = [this](ColorButton*& field, const char* caption) {
        return [this, &field, caption] { return field = new ColorButton(text(caption), this); };
    };
    const auto box = [this](CrossCheckBox*& field, const char* caption) {
        return [this, &field, caption] { return field = new CrossCheckBox(text(caption), this); };
    };
    const ControlRow controls[] = {
        {"Shape1",
         [this] { return background_ = new BackgroundPanel(palette::kSkyBlue, this); },
         {QPoint(0, 0), kClientSize},
         kNotInTabOrder},
        {"Teams",
         [this] { return teamGridView_ = new TeamGridView(teamList_, this); },
         {8, 8, 297, 297},
         0},
        {"Memo1", [this] { return scheduleView_ = new ScheduleView(this); }, {312, 8, 297, 297}, 1},
        {"ColorBtn1",
         button(addTeamButton_, texts::kAddTeam),
         {8, 336, 145, 25},
         2,
         &MainWindow::addTeam},
        {"ColorBtn2",
         button(deleteTeamButton_, texts::kDeleteTeam),
         {8, 368, 145, 25},
         3,
         &MainWindow::deleteTeam},
        {"ColorBtn3",
         button(saveTeamListButton_, texts::kSaveTeamList),
         {160, 368, 145, 25},
         4,
         &MainWindow::saveTeamList},
        {"ColorBtn4",
         button(loadTeamListButton_, texts::kLoadTeamList),
         {160, 336, 145, 25},
         5,
         &MainWindow::loadTeamList},
        {"ColorBtn5",
         button(generateButton_, texts::kGenerate),
         {312, 336, 145, 25},
         6,
         &MainWindow::generateSchedule},
        {"ColorBtn6",
         button(saveListingButton_, texts::kSaveListing),
         {312, 368, 145, 25},
         7,
         &MainWindow::saveListing},
        {"ColorBtn7",
         button(aboutButton_, texts::kAbout),
         {464, 336, 145, 25},
         8,
         &MainWindow::showAbout},
        {"ColorBtn8",
         button(exitButton_, texts::kExit),
         {464, 368, 145, 25},
         9,
         &MainWindow::exitProgram},
        {"DvaKruga", box(twoRoundsBox_, texts::kTwoRounds), {312, 312, 73, 17}, 10},
        {"HTMLExp", box(htmlExportBox_, texts::kHtmlExport), {464, 312, 105, 17}, 11},
    };
    QList<QWidget*> tabOrder;
    for (const ControlRow& row : controls) {
        QWidget* control = row.create();
        control->setObjectName(QLatin1String(row.objectName));
        control->setGeometry(row.geometry);
        if (row.tabPosition != kNotInTabOrder) {
            tabOrder.resize(std::max(tabOrder.size(), qsizetype(row.tabPosition) + 1));
            tabOrder[row.tabPosition] = control;
        }
        if (auto* box = qobject_cast<CrossCheckBox*>(control)) {
            boxWidths_.append({box, row.geometry.width()});
        }
        if (row.command) {
            connect(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this,
                    [this, command = row.command] {
                        runCommand([this, command] { (this->*command)(); });
                    });
        }
    }
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    fitBoxCaptions();
    roundsMenu_ = new RoundsMenu(twoRoundsBox_);  // 1 to 10 rounds in the box's context menu

    teamGridView_->setAccessibleName(text(texts::kTeamGridName));
    teamGridView_->horizontalHeader()->setAccessibleName(text(texts::kTeamGridHeaderName));
    teamGridView_->setColumnAccessibleName(text(texts::kTeamColumnName));
    connect(teamGridView_, &TeamGridView::rowsizeTooSmall, this,
            [this] { seam_.showMessage(QString::fromLatin1(kRowsizeTooSmall)); });
}

// The fonts found here may draw a check box's caption wider than the design's font did: the box
// then reaches as far right as its caption needs, into the empty room the design leaves there.
void MainWindow::fitBoxCaptions() {
    for (const auto& [box, designWidth] : boxWidths_) {
        box->resize(std::max(designWidth, box->sizeHint().width()), box->height());
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitBoxCaptions();
}

// The listing box's context menu carries the print and export commands; Ctrl+V on the grid
// pastes names.
void MainWindow::wireScheduleCommands() {
    scheduleActions_ = new ScheduleActions(this);
    using Shown = GeneratedSchedule;
    const std::pair<QAction*, void (ExportCommands::*)(const Shown&, bool)> commands[] = {
        {scheduleActions_->scheduleCalendarAction(), &ExportCommands::setCalendar<Shown>},
        {scheduleActions_->printAction(), &ExportCommands::print<Shown>},
        {scheduleActions_->pdfAction(), &ExportCommands::exportPdf<Shown>},
        {scheduleActions_->calendarAction(), &ExportCommands::exportCalendar<Shown>},
        {scheduleActions_->csvAction(), &ExportCommands::exportCsv<Shown>},
        {scheduleActions_->jsonAction(), &ExportCommands::exportJson<Shown>},
    };
    for (const auto& [action, command] : commands) {
        connect(action, &QAction::triggered, this, [this, command = command] {
            runCommand([this, command] {
                if (!shownSchedule_) return;  // the actions are off until a listing is shown
                (exports_.get()->*command)(*shownSchedule_, shownSchedule_->rounds() > 1);
            });
            // A calendar export sets the calendar too; the item shows whether one is set.
            scheduleActions_->showCalendarSet(exports_->hasCalendar());
        });
    }
    connect(scheduleActions_->resultsAction(), &QAction::triggered, this, [this] {
        runCommand([this] {
            if (!shownSchedule_) return;
            // Scores typed must be saved in a file that opens again: teams it cannot tell
            // apart are refused before anything is typed.
            const QString refused = resultsNamesRefusal(*shownSchedule_, teamGrid().teamNames());
            if (!refused.isEmpty()) return seam_.showError(refused);
            openResultsWindow(this, shownSchedule_, seam_);
        });
    });
    scheduleView_->setContextActions(scheduleActions_->actions());
    scheduleView_->setCommandGuard(
        [this](const std::function<void()>& command) { runCommand(command); });
    connect(teamGridView_, &TeamGridView::pasteRequested, this,
            [this] { runCommand([this] { pasteClipboard(); }); });
}

void MainWindow::runCommand(const std::function<void()>& command) {
    try {
        teamGridView_->commitEdit();
        command();
    } catch (const std::bad_alloc&) {
        seam_.showError(text(texts::kCommandOutOfMemory));
    } catch (const std::length_error&) {  // more than a container can hold
        seam_.showError(text(texts::kCommandOutOfMemory));
    } catch (const ClipboardTooLarge& refusal) {  // the program's own words, in Russian
        seam_.showError(QString::fromStdString(refusal.what()));
    } catch (const std::exception& error) {
        seam_.showPlatformError(QString::fromLocal8Bit(error.what()));
    }
}

void MainWindow::showFileError(const Status& status) {
    seam_.showPlatformError(fileErrorText(status));
}

// --- Team rows ------------------------------------------------------------------------------

void MainWindow::addTeam() {
    addTeamRow(teamGrid());
}

// The first selected team row goes (deleteRow); the header row is never tested.
void MainWindow::deleteTeam() {
    deleteSelectedTeam(teamGrid());
}

// --- Schedule -------------------------------------------------------------------------------

void MainWindow::generateSchedule() {
    const ScheduleOptions options{roundsMenu_->rounds(), htmlExportBox_->isChecked()};
    // The window's own copy of the last schedule goes first; the box keeps showing it (and so
    // keeps it) until it is given the new one.
    schedule_.reset();
    GenerateResult result = makeSchedule(
        teamGrid().teamNames(), options, random_,
        [this](const GeneratedSchedule&) -> std::optional<std::string> {
            saveDialog_.fileName.clear();
            saveDialog_.filter = htmlFilter();
            if (!saveDialog_.exec()) return std::nullopt;
            const std::string path = applyDefaultExtension(toPath(saveDialog_.fileName), ".HTML");
            saveDialog_.fileName = fromPath(path);
            return path;
        });
    schedule_ = std::make_shared<const GeneratedSchedule>(std::move(result.schedule));
    if (!result.pageStatus.ok()) {
        showFileError(result.pageStatus);  // the box keeps the previous listing
        return;
    }
    scheduleView_->setSchedule(schedule_);
    shownSchedule_ = schedule_;
    scheduleActions_->setAvailable(true, shownSchedule_->matchCount(0) > 0);
}

void MainWindow::saveListing() {
    saveDialog_.filter = listingFilter();
    saveDialog_.fileName.clear();
    if (!saveDialog_.exec()) return;
    if (saveDialog_.filterIndex == 2) {
        saveDialog_.fileName =
            fromPath(applyDefaultExtension(toPath(saveDialog_.fileName), ".TXT"));
    }
    // The lines the box shows, made again as they are written.
    const std::string path = toPath(saveDialog_.fileName);
    const Status status = writeStreamed(
        path, [&](TextLineWriter& listing) { return scheduleView_->source().write(listing); });
    if (!status.ok()) showFileError(status);
}

// --- Names in -------------------------------------------------------------------------------

void MainWindow::pasteClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    const QString refusal = pasteTeamNames(teamGrid(), teamGrid().currentRow(), clipboard->text());
    if (!refusal.isEmpty()) seam_.showError(refusal);
}

namespace {

QStringList localFiles(const QMimeData* mime) {
    QStringList files;
    if (!mime || !mime->hasUrls()) return files;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile()) return {};
        files.append(url.toLocalFile());
    }
    return files;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, files] { openFiles(files); });
}

void MainWindow::openFiles(const QStringList& files) {
    runCommand([&] {
        QStringList refusals;
        QStringList refusedNames;
        for (const QString& file : files) {
            QString refusal;
            try {
                refusal = openFile(file);
            } catch (const std::bad_alloc&) {
                refusal = readFailedText(file, text(texts::kTextOutOfMemory));
            } catch (const std::length_error&) {
                refusal = readFailedText(file, text(texts::kTextOutOfMemory));
            }
            if (refusal.isEmpty()) continue;
            refusals.append(refusal);
            refusedNames.append(QFileInfo(file).fileName());
        }
        if (!refusals.isEmpty()) {
            seam_.showError(refusedFilesText(refusals, refusedNames, files.size()));
        }
    });
}

namespace {

// A FIFO or a device could block the window for ever, or never end: only regular files are
// read. Why the file is not read, when it exists and is not a regular file.
std::optional<QString> notRegularFileReason(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists() || info.isFile()) return std::nullopt;
    return QString::fromUtf8(info.isDir() ? texts::kIsAFolder : texts::kNotARegularFile);
}

bool isTeamListName(const QString& fileName) {
    return QFileInfo(fileName).suffix().compare(QStringLiteral("trz"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString MainWindow::openFile(const QString& fileName) {
    const std::optional<QString> refused = notRegularFileReason(fileName);
    if (isTeamListName(fileName)) {
        openDialog_.fileName = fileName;  // the next open dialog starts from it, as after a dialog
        return refused ? loadRefusedText(fileName, *refused) : loadTeamListFile(fileName);
    }
    return refused ? readFailedText(fileName, *refused) : addNamesFromFile(fileName);
}

QString MainWindow::addNamesFromFile(const QString& fileName) {
    const ReadResult<std::string> read = readFile(toPath(fileName));
    if (!read.ok()) return readFailedText(read.status);
    const std::string& bytes = read.value;
    const QString names =
        decodeDroppedText(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    return pasteTeamNames(teamGrid(), lastNamedRow(teamGrid()) + 1, names,
                          QFileInfo(fileName).fileName());
}

// --- Team list file -------------------------------------------------------------------------

void MainWindow::saveTeamList() {
    saveDialog_.filter = teamListFilter();
    saveDialog_.fileName.clear();
    if (!saveDialog_.exec()) return;
    const std::string path = applyDefaultExtension(toPath(saveDialog_.fileName), ".TRZ");
    saveDialog_.fileName = fromPath(path);
    if (!trz::saveTeamList(path, teamGrid(), placement_).ok()) {
        seam_.showPlatformError(QString::fromLocal8Bit(saveTeamListErrorText(path).c_str()));
    }
}

void MainWindow::loadTeamList() {
    openDialog_.filter = teamListFilter();
    if (!openDialog_.exec()) return;
    const std::optional<QString> refused = notRegularFileReason(openDialog_.fileName);
    const QString refusal = refused ? loadRefusedText(openDialog_.fileName, *refused)
                                    : loadTeamListFile(openDialog_.fileName);
    if (!refusal.isEmpty()) seam_.showError(refusal);
}

QString MainWindow::loadTeamListFile(const QString& fileName) {
    const LoadResult result = trz::loadTeamList(toPath(fileName), teamGrid(), placement_);
    return result.ok() ? QString() : loadFailedText(fileName, result);
}

// --- Windows --------------------------------------------------------------------------------

void MainWindow::showAbout() {
    if (!aboutWindow_) return;
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
}

void MainWindow::exitProgram() {
    close();
}

}  // namespace trz
