#include "mainwindow.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "aboutwindow.h"
#include "backgroundpanel.h"
#include "exportcommands.h"
#include "grid/teamcommands.h"
#include "messages.h"
#include "namepaste.h"
#include "qtexportseam.h"
#include "resultswindow.h"
#include "schedule/makeschedule.h"
#include "scheduleactions.h"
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
#include "widgets/teamgridview.h"

namespace trz {

namespace {

constexpr int kClientWidth = 617;
constexpr int kClientHeight = 401;

ColorButton* makeButton(QWidget* parent, const char* caption, int left, int top) {
    auto* button = new ColorButton(QString::fromUtf8(caption), parent);
    button->setGeometry(left, top, 145, 25);
    return button;
}

}  // namespace

MainWindow::MainWindow(DialogSeam& seam, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      openDialog_(seam, QStringLiteral("All files|*.*")),
      saveDialog_(seam, QStringLiteral("All files|*.*|txt|*.txt")),
      seam_(seam),
      ownExportSeam_(std::make_unique<QtExportSeam>(this)),
      exports_(std::make_unique<ExportCommands>(seam, *ownExportSeam_, saveDialog_)) {
    setFont(trz::palette::windowFont());
    setPalette(trz::palette::windowPalette(palette()));
    restoreFixedSize();
    move(209, 151);
    trz::installAccessibleInterfaces();
    createControls();
    nameControls();
    wireButtons();
    wireScheduleCommands();
    setAcceptDrops(true);
}

MainWindow::~MainWindow() {
    // The grid view's model watches teamList_, a member that goes before the child widgets do.
    delete teamGridView_;
}

void MainWindow::setExportSeam(ExportSeam& seam) {
    exports_->setExportSeam(seam);
}

void MainWindow::createControls() {
    background_ = new BackgroundPanel(trz::palette::kSkyBlue, this);
    background_->setGeometry(0, 0, kClientWidth, kClientHeight);

    teamGridView_ = new TeamGridView(teamList_, this);
    teamGridView_->setGeometry(8, 8, 297, 297);
    scheduleView_ = new ScheduleView(this);
    scheduleView_->setGeometry(312, 8, 297, 297);

    addTeamButton_ = makeButton(this, ":. Добавить команду .:", 8, 336);
    deleteTeamButton_ = makeButton(this, ":. Удалить команду .:", 8, 368);
    saveTeamListButton_ = makeButton(this, ":. Сохранить список .:", 160, 368);
    loadTeamListButton_ = makeButton(this, ":. Загрузить список .:", 160, 336);
    generateButton_ = makeButton(this, ":. Генерировать .:", 312, 336);
    saveListingButton_ = makeButton(this, ":. Сохранить .:", 312, 368);
    aboutButton_ = makeButton(this, ":. О программе .:", 464, 336);
    exitButton_ = makeButton(this, ":. Выход .:", 464, 368);

    twoRoundsBox_ = new CrossCheckBox(QStringLiteral("Два круга"), this);
    twoRoundsBox_->setGeometry(312, 312, 73, 17);
    htmlExportBox_ = new CrossCheckBox(QStringLiteral("Экспорт в HTML"), this);
    htmlExportBox_->setGeometry(464, 312, 105, 17);

    const QList<QWidget*> tabOrder = {teamGridView_,     scheduleView_,       addTeamButton_,
                                      deleteTeamButton_, saveTeamListButton_, loadTeamListButton_,
                                      generateButton_,   saveListingButton_,  aboutButton_,
                                      exitButton_,       twoRoundsBox_,       htmlExportBox_};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The controls' design names live on as object names: tests and tools find a control by them.
void MainWindow::nameControls() {
    const std::pair<QWidget*, const char*> objectNames[] = {
        {teamGridView_, "Teams"},
        {scheduleView_, "Memo1"},
        {background_, "Shape1"},
        {addTeamButton_, "ColorBtn1"},
        {deleteTeamButton_, "ColorBtn2"},
        {saveTeamListButton_, "ColorBtn3"},
        {loadTeamListButton_, "ColorBtn4"},
        {generateButton_, "ColorBtn5"},
        {saveListingButton_, "ColorBtn6"},
        {aboutButton_, "ColorBtn7"},
        {exitButton_, "ColorBtn8"},
        {twoRoundsBox_, "DvaKruga"},
        {htmlExportBox_, "HTMLExp"},
    };
    for (const auto& [control, name] : objectNames) control->setObjectName(QLatin1String(name));
}

void MainWindow::wireButtons() {
    const std::pair<ColorButton*, void (MainWindow::*)()> handlers[] = {
        {addTeamButton_, &MainWindow::addTeam},
        {deleteTeamButton_, &MainWindow::deleteTeam},
        {saveTeamListButton_, &MainWindow::saveTeamList},
        {loadTeamListButton_, &MainWindow::loadTeamList},
        {generateButton_, &MainWindow::generateSchedule},
        {saveListingButton_, &MainWindow::saveListing},
        {aboutButton_, &MainWindow::showAbout},
        {exitButton_, &MainWindow::exitProgram},
    };
    for (const auto& [button, handler] : handlers) {
        connect(button, &ColorButton::clicked, this,
                [this, handler = handler] { runCommand([this, handler] { (this->*handler)(); }); });
    }
    connect(teamGridView_, &TeamGridView::rowsizeTooSmall, this,
            [this] { seam_.showMessage(QString::fromLatin1(trz::kRowsizeTooSmall)); });
}

// The listing box's context menu carries the print and export commands; Ctrl+V on the grid
// pastes names.
void MainWindow::wireScheduleCommands() {
    scheduleActions_ = new ScheduleActions(this);
    using Shown = GeneratedSchedule;
    const std::pair<QAction*, void (ExportCommands::*)(const Shown&, bool)> commands[] = {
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
        });
    }
    connect(scheduleActions_->resultsAction(), &QAction::triggered, this, [this] {
        runCommand([this] {
            if (shownSchedule_) openResultsWindow(this, shownSchedule_, seam_);
        });
    });
    scheduleView_->setContextActions(scheduleActions_->actions());
    connect(teamGridView_, &TeamGridView::pasteRequested, this,
            [this] { runCommand([this] { pasteClipboard(); }); });
}

void MainWindow::runCommand(const std::function<void()>& command) {
    try {
        teamGridView_->commitEdit();
        command();
    } catch (const std::exception& error) {
        seam_.showError(QString::fromLocal8Bit(error.what()));
    }
}

void MainWindow::showFileError(const trz::Status& status) {
    seam_.showError(fileErrorText(status));
}

// --- Team rows ------------------------------------------------------------------------------

void MainWindow::addTeam() {
    trz::addTeamRow(teamGrid());
}

// The first selected team row goes (trz::deleteRow); the header row is never tested.
void MainWindow::deleteTeam() {
    trz::deleteSelectedTeam(teamGrid());
}

// --- Schedule -------------------------------------------------------------------------------

void MainWindow::generateSchedule() {
    const trz::ScheduleOptions options{twoRoundsBox_->isChecked() ? 2 : 1,
                                       htmlExportBox_->isChecked()};
    // The window's own copy of the last schedule goes first; the box keeps showing it (and so
    // keeps it) until it is given the new one.
    schedule_.reset();
    trz::GenerateResult result =
        trz::makeSchedule(teamGrid().teamNames(), options, random_,
                          [this](const trz::GeneratedSchedule&) -> std::optional<std::string> {
                              saveDialog_.fileName.clear();
                              saveDialog_.filter = kHtmlFilter;
                              if (!saveDialog_.exec()) return std::nullopt;
                              const std::string path =
                                  trz::applyDefaultExtension(toPath(saveDialog_.fileName), ".HTML");
                              saveDialog_.fileName = fromPath(path);
                              return path;
                          });
    schedule_ = std::make_shared<const trz::GeneratedSchedule>(std::move(result.schedule));
    if (!result.pageStatus.ok()) {
        showFileError(result.pageStatus);  // the box keeps the previous listing
        return;
    }
    scheduleView_->setSchedule(schedule_);
    shownSchedule_ = schedule_;
    scheduleActions_->setAvailable(true);
}

void MainWindow::saveListing() {
    saveDialog_.filter = kListingFilter;
    saveDialog_.fileName.clear();
    if (!saveDialog_.exec()) return;
    if (saveDialog_.filterIndex == 2) {
        saveDialog_.fileName =
            fromPath(trz::applyDefaultExtension(toPath(saveDialog_.fileName), ".TXT"));
    }
    // The lines the box shows, made again as they are written.
    const std::string path = toPath(saveDialog_.fileName);
    trz::AtomicFile file(path);
    trz::Status status = file.open();
    if (status.ok()) {
        trz::TextLineWriter listing([&](std::string_view chunk) { return file.write(chunk); });
        scheduleView_->source().write(listing);
        listing.finish();
        status = file.commit();
    }
    if (!status.ok()) showFileError(status);
}

// --- Names in -------------------------------------------------------------------------------

void MainWindow::pasteClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    pasteTeamNames(teamGrid(), teamGrid().currentRow(), clipboard->text(), seam_);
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
    for (const QString& file : files) runCommand([this, &file] { dropFile(file); });
}

void MainWindow::dropFile(const QString& fileName) {
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("trz"), Qt::CaseInsensitive) == 0) {
        openTeamList(fileName);
        return;
    }
    const trz::ReadResult<std::string> read = trz::readFile(toPath(fileName));
    if (!read.ok()) {
        seam_.showError(readFailedText(read.status));
        return;
    }
    const std::string& bytes = read.value;
    const QString text =
        decodeDroppedText(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    pasteTeamNames(teamGrid(), trz::lastNamedRow(teamGrid()) + 1, text, seam_,
                   QFileInfo(fileName).fileName());
}

// --- Team list file -------------------------------------------------------------------------

void MainWindow::saveTeamList() {
    saveDialog_.filter = kTeamListFilter;
    saveDialog_.fileName.clear();
    if (!saveDialog_.exec()) return;
    const std::string path = trz::applyDefaultExtension(toPath(saveDialog_.fileName), ".TRZ");
    saveDialog_.fileName = fromPath(path);
    if (!trz::saveTeamList(path, teamGrid(), *this).ok()) {
        seam_.showError(QString::fromLocal8Bit(trz::saveTeamListErrorText(path).c_str()));
    }
}

void MainWindow::loadTeamList() {
    openDialog_.filter = kTeamListFilter;
    if (!openDialog_.exec()) return;
    loadTeamListFile(openDialog_.fileName);
}

void MainWindow::openTeamList(const QString& fileName) {
    runCommand([this, &fileName] {
        openDialog_.fileName = fileName;  // the next open dialog starts from it, as after a dialog
        loadTeamListFile(fileName);
    });
}

void MainWindow::loadTeamListFile(const QString& fileName) {
    const trz::LoadResult result = trz::loadTeamList(toPath(fileName), teamGrid(), *this);
    if (!result.ok()) seam_.showError(loadFailedText(fileName, result));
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

// --- Geometry for the team list file --------------------------------------------------------

int MainWindow::frameWidth() const {
    return frameGeometry().width();
}
int MainWindow::frameHeight() const {
    return frameGeometry().height();
}
int MainWindow::frameLeft() const {
    return frameGeometry().x();
}
int MainWindow::frameTop() const {
    return frameGeometry().y();
}

// The window sizes itself to its controls: a team list's stored width and height only decide
// whether it is read back maximised (the reader's choice), never the size of the fixed window.
// A stored place may be any int: one that would leave the window out of reach is moved into the
// work area, the arithmetic done wide.
namespace {

// How much of the frame must stay in the work area for the user to grab it: horizontally, and
// from the top edge (the title bar) down.
constexpr long long kReachable = 48;

long long reachablePlace(long long place, long long extent, long long areaStart,
                         long long areaExtent, bool titleEdge) {
    const long long areaEnd = areaStart + areaExtent;
    const bool reachable =
        titleEdge ? place >= areaStart && place + std::min(kReachable, extent) <= areaEnd
                  : std::min(place + extent, areaEnd) - std::max(place, areaStart) >=
                        std::min(kReachable, extent);
    if (reachable) return place;
    return std::clamp(place, areaStart, std::max(areaStart, areaEnd - extent));
}

}  // namespace

void MainWindow::restoreFixedSize() {
    setFixedSize(kClientWidth, kClientHeight);
}

void MainWindow::leaveMaximized() {
    if (windowState() & Qt::WindowMaximized) setWindowState(windowState() & ~Qt::WindowMaximized);
    restoreFixedSize();
}

void MainWindow::setFrameWidth(int) {
    leaveMaximized();
}

void MainWindow::setFrameHeight(int) {
    leaveMaximized();
}

void MainWindow::setFrameLeft(int left) {
    leaveMaximized();
    const trz::ScreenRect area = workArea();
    const QRect frame = frameGeometry();
    move(int(reachablePlace(left, frame.width(), area.left, area.width, false)), frame.y());
}

void MainWindow::setFrameTop(int top) {
    leaveMaximized();
    const trz::ScreenRect area = workArea();
    const QRect frame = frameGeometry();
    move(frame.x(), int(reachablePlace(top, frame.height(), area.top, area.height, true)));
}

// A fixed-size window cannot be maximised: the size limits go while it is.
void MainWindow::setMaximized() {
    if (windowState() & Qt::WindowMaximized) return;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Restored from maximised, by a team list or by the window system (title bar, keyboard), the
// window is the fixed-size window again.
void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMaximized)) {
        restoreFixedSize();
    }
}

trz::ScreenRect MainWindow::workArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.x(), area.y(), area.width(), area.height()};
}

}  // namespace trz
