#include "tform1.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "filenames.h"
#include "grid/teamcommands.h"
#include "messages.h"
#include "schedule/makeschedule.h"
#include "support/defaultextension.h"
#include "support/textfile.h"
#include "tabout.h"
#include "teamfile/teamlistfile.h"
#include "tshape.h"
#include "widgets/checkboxxxl.h"
#include "widgets/colorbtn.h"
#include "widgets/dialogseam.h"
#include "widgets/listingview.h"
#include "widgets/palette.h"
#include "widgets/teamgridview.h"

namespace {

constexpr int kClientWidth = 617;
constexpr int kClientHeight = 401;

TColorBtn* makeButton(QWidget* parent, const char* caption, int left, int top) {
    auto* button = new TColorBtn(QString::fromUtf8(caption), parent);
    button->setGeometry(left, top, 145, 25);
    return button;
}

}  // namespace

TForm1::TForm1(DialogSeam& seam, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      OpenDialog1(seam, QStringLiteral("All files|*.*")),
      SaveDialog1(seam, QStringLiteral("All files|*.*|txt|*.txt")),
      seam_(seam) {
    setFont(trz::palette::windowFont());
    setPalette(trz::palette::windowPalette(palette()));
    restoreFixedSize();
    move(209, 151);
    createControls();
    wireButtons();
}

TForm1::~TForm1() = default;

trz::SortGrid& TForm1::teamGrid() {
    return Teams->grid();
}

void TForm1::createControls() {
    Shape1 = new TShape(trz::palette::SkyBlue, this);
    Shape1->setGeometry(0, 0, kClientWidth, kClientHeight);

    Teams = new TeamGridView(this);
    Teams->setGeometry(8, 8, 297, 297);
    Memo1 = new ListingView(this);
    Memo1->setGeometry(312, 8, 297, 297);

    ColorBtn1 = makeButton(this, ":. Добавить команду .:", 8, 336);
    ColorBtn2 = makeButton(this, ":. Удалить команду .:", 8, 368);
    ColorBtn3 = makeButton(this, ":. Сохранить список .:", 160, 368);
    ColorBtn4 = makeButton(this, ":. Загрузить список .:", 160, 336);
    ColorBtn5 = makeButton(this, ":. Генерировать .:", 312, 336);
    ColorBtn6 = makeButton(this, ":. Сохранить .:", 312, 368);
    ColorBtn7 = makeButton(this, ":. О программе .:", 464, 336);
    ColorBtn8 = makeButton(this, ":. Выход .:", 464, 368);

    DvaKruga = new TCheckBoxXXL(QStringLiteral("Два круга"), this);
    DvaKruga->setGeometry(312, 312, 73, 17);
    HTMLExp = new TCheckBoxXXL(QStringLiteral("Экспорт в HTML"), this);
    HTMLExp->setGeometry(464, 312, 105, 17);

    const QList<QWidget*> tabOrder = {Teams,     Memo1,     ColorBtn1, ColorBtn2,
                                      ColorBtn3, ColorBtn4, ColorBtn5, ColorBtn6,
                                      ColorBtn7, ColorBtn8, DvaKruga,  HTMLExp};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm1::wireButtons() {
    const std::pair<TColorBtn*, void (TForm1::*)()> handlers[] = {
        {ColorBtn1, &TForm1::SpeedButton1Click}, {ColorBtn2, &TForm1::SpeedButton2Click},
        {ColorBtn3, &TForm1::SpeedButton3Click}, {ColorBtn4, &TForm1::SpeedButton4Click},
        {ColorBtn5, &TForm1::SpeedButton5Click}, {ColorBtn6, &TForm1::SpeedButton6Click},
        {ColorBtn7, &TForm1::ColorBtn7Click},    {ColorBtn8, &TForm1::ColorBtn8Click},
    };
    for (const auto& [button, handler] : handlers) {
        connect(button, &TColorBtn::clicked, this,
                [this, handler = handler] { runCommand([this, handler] { (this->*handler)(); }); });
    }
    connect(Teams, &TeamGridView::rowsizeTooSmall, this,
            [this] { seam_.showMessage(QString::fromLatin1(trz::kRowsizeTooSmall)); });
}

void TForm1::runCommand(const std::function<void()>& command) {
    try {
        Teams->commitEdit();
        command();
    } catch (const std::exception& error) {
        seam_.showError(QString::fromLocal8Bit(error.what()));
    }
}

void TForm1::showFileError(const trz::Status& status) {
    seam_.showError(FileErrorText(status));
}

// --- Team rows ------------------------------------------------------------------------------

void TForm1::SpeedButton1Click() {
    trz::AddTeamRow(teamGrid());
}

// The first selected team row goes (trz::DeleteRow); the header row is never tested.
void TForm1::SpeedButton2Click() {
    trz::DeleteSelectedTeam(teamGrid());
}

// --- Schedule -------------------------------------------------------------------------------

void TForm1::SpeedButton5Click() {
    Listing = trz::StringList();
    const trz::ScheduleOptions options{DvaKruga->isChecked(), HTMLExp->isChecked()};
    const trz::Status status =
        trz::MakeSchedule(teamGrid().teamNames(), options, random_, Tours_, Listing,
                          [this]() -> std::optional<std::string> {
                              SaveDialog1.FileName.clear();
                              SaveDialog1.Filter = kHtmlFilter;
                              if (!SaveDialog1.Execute()) return std::nullopt;
                              const std::string path =
                                  trz::applyDefaultExtension(toPath(SaveDialog1.FileName), ".HTML");
                              SaveDialog1.FileName = fromPath(path);
                              return path;
                          });
    if (!status.ok()) {
        showFileError(status);  // the box keeps the previous listing
        return;
    }
    // Nothing reads the listing after this, so the box takes it over instead of copying it.
    Memo1->setLines(std::move(Listing));
    Listing = trz::StringList();
}

void TForm1::SpeedButton6Click() {
    SaveDialog1.Filter = kListingFilter;
    SaveDialog1.FileName.clear();
    if (!SaveDialog1.Execute()) return;
    if (SaveDialog1.FilterIndex == 2) {
        SaveDialog1.FileName =
            fromPath(trz::applyDefaultExtension(toPath(SaveDialog1.FileName), ".TXT"));
    }
    const trz::Status status = trz::writeStringList(toPath(SaveDialog1.FileName), Memo1->lines());
    if (!status.ok()) showFileError(status);
}

// --- Team list file -------------------------------------------------------------------------

void TForm1::SpeedButton3Click() {
    SaveDialog1.Filter = kTeamListFilter;
    SaveDialog1.FileName.clear();
    if (!SaveDialog1.Execute()) return;
    const std::string path = trz::applyDefaultExtension(toPath(SaveDialog1.FileName), ".TRZ");
    SaveDialog1.FileName = fromPath(path);
    if (!trz::SaveTeamList(path, teamGrid(), *this).ok()) {
        seam_.showError(QString::fromLocal8Bit(trz::SaveTeamListErrorText(path).c_str()));
    }
}

void TForm1::SpeedButton4Click() {
    OpenDialog1.Filter = kTeamListFilter;
    if (!OpenDialog1.Execute()) return;
    loadTeamList(OpenDialog1.FileName);
}

void TForm1::openTeamList(const QString& fileName) {
    runCommand([this, &fileName] {
        OpenDialog1.FileName = fileName;  // the next open dialog starts from it, as after a dialog
        loadTeamList(fileName);
    });
}

void TForm1::loadTeamList(const QString& fileName) {
    const trz::LoadResult result =
        trz::LoadTeamList(toPath(fileName), teamGrid(), *this);
    if (!result.ok()) seam_.showError(LoadFailedText(fileName, result));
}

// --- Windows --------------------------------------------------------------------------------

void TForm1::ColorBtn7Click() {
    if (!About) return;
    About->show();
    About->raise();
    About->activateWindow();
}

void TForm1::ColorBtn8Click() {
    close();
}

// --- Geometry for the team list file --------------------------------------------------------

int TForm1::Width() const {
    return frameGeometry().width();
}
int TForm1::Height() const {
    return frameGeometry().height();
}
int TForm1::Left() const {
    return frameGeometry().x();
}
int TForm1::Top() const {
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

void TForm1::restoreFixedSize() {
    setFixedSize(kClientWidth, kClientHeight);
}

void TForm1::leaveMaximized() {
    if (windowState() & Qt::WindowMaximized) setWindowState(windowState() & ~Qt::WindowMaximized);
    restoreFixedSize();
}

void TForm1::setWidth(int) {
    leaveMaximized();
}

void TForm1::setHeight(int) {
    leaveMaximized();
}

void TForm1::setLeft(int left) {
    leaveMaximized();
    const trz::ScreenRect area = workArea();
    const QRect frame = frameGeometry();
    move(int(reachablePlace(left, frame.width(), area.Left, area.Width, false)), frame.y());
}

void TForm1::setTop(int top) {
    leaveMaximized();
    const trz::ScreenRect area = workArea();
    const QRect frame = frameGeometry();
    move(frame.x(), int(reachablePlace(top, frame.height(), area.Top, area.Height, true)));
}

// A fixed-size window cannot be maximised: the size limits go while it is.
void TForm1::setMaximized() {
    if (windowState() & Qt::WindowMaximized) return;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Restored from maximised, by a team list or by the window system (title bar, keyboard), the
// window is the fixed-size window again.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMaximized)) {
        restoreFixedSize();
    }
}

trz::ScreenRect TForm1::workArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.x(), area.y(), area.width(), area.height()};
}
