#include "app/resultswindow.h"

#include <QAction>
#include <QBuffer>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrinter>
#include <QSplitter>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "app/exportseam.h"
#include "app/messages.h"
#include "app/qtexportseam.h"
#include "app/resultsgamesmodel.h"
#include "app/resultsquestions.h"
#include "app/resultstexts.h"
#include "app/scoretableview.h"
#include "app/standingsmodel.h"
#include "app/uitext.h"
#include "schedule/results.h"
#include "schedule/resultsfile.h"
#include "schedule/seasonschedule.h"
#include "schedule/standingswriters.h"
#include "support/defaultextension.h"
#include "support/textfile.h"
#include "support/textlinewriter.h"
#include "widgets/dialogseam.h"
#include "widgets/filenames.h"

namespace trz {
namespace {

QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Why a row is not sound text, in the window's words.
QString rowReasonText(const ResultsError& e) {
    using Code = ResultsError::Code;
    switch (e.code) {
        case Code::RowTooLong:
            return text(resultstexts::kRowTooLong).arg(e.number);
        case Code::NotText:
            return text(resultstexts::kNotText);
        case Code::Utf16:
            return text(resultstexts::kUtf16);
        case Code::QuoteInField:
            return text(resultstexts::kQuoteInField);
        case Code::TextAfterQuote:
            return text(resultstexts::kTextAfterQuote);
        case Code::EmptyName:
            return text(resultstexts::kEmptyName);
        case Code::AlikeNames:
            return text(resultstexts::kAlikeNames).arg(utf8(e.text), utf8(e.otherText));
        case Code::ControlCharacter:
            return text(resultstexts::kControlCharacter)
                .arg(QStringLiteral("U+%1").arg(e.number, 4, 16, QLatin1Char('0')).toUpper(),
                     utf8(e.text));
        case Code::NameTooLong:
            return text(resultstexts::kNameTooLong).arg(e.number);
        case Code::TooManyLines:
            return text(resultstexts::kTooManyLines).arg(e.number);
        case Code::SamePlace:
            return text(resultstexts::kSamePlace).arg(utf8(e.text)).arg(e.number);
        default:
            return {};
    }
}

// Why a results file was refused, in the window's words.
QString reasonText(const ResultsError& e) {
    using Code = ResultsError::Code;
    switch (e.code) {
        case Code::Empty:
            return text(resultstexts::kEmpty);
        case Code::MissingColumn:
            return text(resultstexts::kMissingColumn).arg(utf8(e.text));
        case Code::RepeatedColumn:
            return text(resultstexts::kRepeatedColumn).arg(utf8(e.text));
        case Code::FieldCount:
            return text(resultstexts::kFieldCount).arg(e.number).arg(e.other);
        case Code::UnclosedQuote:
            return text(resultstexts::kUnclosedQuote);
        case Code::NotANumber:
            return text(resultstexts::kNotANumber).arg(utf8(e.otherText), utf8(e.text));
        case Code::BadScore:
            return text(resultstexts::kBadScore).arg(utf8(e.text));
        case Code::ScoreTooLarge:
            return text(resultstexts::kScoreTooLarge).arg(utf8(e.text));
        case Code::OneScore:
            return text(resultstexts::kOneScore);
        case Code::SameTeam:
            return text(resultstexts::kSameTeam).arg(utf8(e.text));
        case Code::ListedTwice:
            return text(resultstexts::kListedTwice).arg(utf8(e.text)).arg(e.number);
        case Code::BadText:
            return text(resultstexts::kBadText);
        case Code::TeamNotInSchedule:
            return text(resultstexts::kTeamNotInSchedule).arg(utf8(e.text));
        case Code::GameNotInSchedule:
            return text(resultstexts::kGameNotInSchedule).arg(utf8(e.text));
        case Code::OtherTeams:
            return text(resultstexts::kOtherTeams).arg(utf8(e.text), utf8(e.otherText));
        default:
            return rowReasonText(e);
    }
    return {};
}

// A file of the window that could not be written, in Russian: the designed English box text
// belongs to the main window's own files.
QString writeFailedText(const Status& status) {
    const QString reason = systemReasonText(status.reason());
    const char* format = status.stage() == Status::Stage::Write ? resultstexts::kCannotWrite
                                                                : resultstexts::kCannotCreate;
    return text(format).arg(fromPath(status.path()),
                            reason.endsWith(u'.') ? reason : reason + u'.');
}

}  // namespace

ResultsWindow::ResultsWindow(std::shared_ptr<const GeneratedSchedule> schedule, DialogSeam& dialogs,
                             ExportSeam* exports, ResultsQuestions* questions, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dialogs_(dialogs),
      ownExports_(exports ? nullptr : std::make_unique<QtExportSeam>(this)),
      ownQuestions_(questions ? nullptr : std::make_unique<QtResultsQuestions>(this)),
      exports_(exports ? exports : ownExports_.get()),
      questions_(questions ? questions : ownQuestions_.get()),
      games_(new ResultsGamesModel(this)),
      table_(new StandingsModel(this)),
      gamesView_(new ScoreTableView(ResultsGamesModel::FirstScore)) {
    setObjectName(QStringLiteral("ResultsWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Horizontal);
    gamesView_->setObjectName(QStringLiteral("ResultsGames"));
    gamesView_->setModel(games_);
    gamesView_->verticalHeader()->hide();
    gamesView_->horizontalHeader()->setStretchLastSection(false);
    auto* tableView = tableView_ = new QTableView;
    tableView->setObjectName(QStringLiteral("ResultsTable"));
    tableView->setModel(table_);
    tableView->verticalHeader()->hide();
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setFocusPolicy(Qt::ClickFocus);
    splitter->addWidget(gamesView_);
    splitter->addWidget(tableView);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
    buildMenu();
    connect(games_, &ResultsGamesModel::scoreChanged, this, [this] {
        setWindowModified(true);
        updateStandings();
    });
    showSeason(seasonOfSchedule(*schedule), schedule);
    resize(1100, 600);
    gamesView_->setFocus();
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::buildMenu() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(text(resultstexts::kFileMenu));
    struct Item {
        const char* name;
        QString text;
        QKeySequence keys;
        void (ResultsWindow::*command)();
    };
    const Item items[] = {
        {"ResultsOpen", text(resultstexts::kOpen), QKeySequence::Open, &ResultsWindow::openResults},
        {"ResultsSave", text(resultstexts::kSave), QKeySequence::Save, nullptr},
        {"ResultsSaveAs", text(resultstexts::kSaveAs), QKeySequence::SaveAs, nullptr},
        {nullptr, {}, {}, nullptr},
        {"ResultsExportHtml", text(resultstexts::kExportHtml), {}, &ResultsWindow::exportHtml},
        {"ResultsExportCsv", text(resultstexts::kExportCsv), {}, &ResultsWindow::exportCsv},
        {"ResultsExportPdf", text(resultstexts::kExportPdf), {}, &ResultsWindow::exportPdf},
        {"ResultsPrint", text(resultstexts::kPrint), QKeySequence::Print,
         &ResultsWindow::printTable},
        {nullptr, {}, {}, nullptr},
        {"ResultsClose", text(resultstexts::kClose), QKeySequence::Close, nullptr},
    };
    for (const Item& item : items) {
        if (!item.name) {
            file->addSeparator();
            continue;
        }
        QAction* action = file->addAction(item.text);
        action->setObjectName(QLatin1String(item.name));
        action->setShortcut(item.keys);
        const QString name = QLatin1String(item.name);
        connect(action, &QAction::triggered, this, [this, name, command = item.command] {
            try {
                if (command) {
                    (this->*command)();
                } else if (name == QLatin1String("ResultsSave")) {
                    save();
                } else if (name == QLatin1String("ResultsSaveAs")) {
                    saveAs();
                } else {
                    close();
                }
            } catch (const std::exception& error) {
                dialogs_.showError(QString::fromLocal8Bit(error.what()));
            }
        });
        addAction(action);
    }
}

bool ResultsWindow::followsSchedule() const {
    return games_->schedule() != nullptr;
}

const std::vector<Standing>& ResultsWindow::standings() const {
    return table_->table();
}

void ResultsWindow::showSeason(Season season, std::shared_ptr<const GeneratedSchedule> schedule) {
    table_->setTable(nullptr, {});
    games_->setSeason(std::move(season), std::move(schedule));
    gamesView_->resizeColumnsToContents();
    if (games_->rowCount() > 0) {
        gamesView_->setCurrentIndex(games_->index(0, ResultsGamesModel::FirstScore));
    }
    updateStandings();
}

void ResultsWindow::updateStandings() {
    table_->setTable(&games_->season(),
                     computeStandings(games_->season(), PointsRule{}, defaultTieBreaks()));
    tableView_->resizeColumnsToContents();
    updateTitle();
}

void ResultsWindow::updateTitle() {
    QString title = text(resultstexts::kTitleModified);
    if (!fileName_.isEmpty())
        title += text(resultstexts::kTitleFileSeparator) + QFileInfo(fileName_).fileName();
    setWindowTitle(title);
}

bool ResultsWindow::keepOrDropChanges() {
    if (!isWindowModified()) return true;
    switch (questions_->askUnsaved(text(resultstexts::kAskUnsaved))) {
        case ResultsQuestions::Unsaved::Save:
            return save();
        case ResultsQuestions::Unsaved::Discard:
            return true;
        case ResultsQuestions::Unsaved::Cancel:
            return false;
    }
    return false;
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    if (keepOrDropChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

QString ResultsWindow::refusalText(const ResultsError& error) const {
    return text(resultstexts::kRefusal).arg(qulonglong(error.line)).arg(reasonText(error));
}

void ResultsWindow::openResults() {
    if (!keepOrDropChanges()) return;
    const std::optional<FileChoice> choice =
        dialogs_.executeOpen(text(resultstexts::kCsvFilter), 1, QString());
    if (!choice) return;
    // Read in pieces: memory follows the games, never the file's size.
    ResultsFile file = readResultsFile(toPath(choice->fileName), true);
    if (!file.status.ok()) {
        dialogs_.showError(readFailedText(file.status));
        return;
    }
    const QString shown = QFileInfo(choice->fileName).fileName();
    if (file.error) {
        dialogs_.showError(text(resultstexts::kNotRead).arg(shown, refusalText(*file.error)));
        return;
    }
    if (file.season.games.size() > kMaxGames) {
        dialogs_.showError(text(resultstexts::kFileTooLarge).arg(shown).arg(qulonglong(kMaxGames)));
        return;
    }
    if (const GeneratedSchedule* schedule = games_->schedule()) {
        Season season = seasonOfSchedule(*schedule);
        if (const auto refused = takeResults(file.season, *schedule, season)) {
            const bool own = questions_->askYesNo(
                text(resultstexts::kAskOwnSeason).arg(shown, refusalText(*refused)));
            if (!own) return;
            showSeason(std::move(file.season), nullptr);
        } else {
            showSeason(std::move(season), games_->scheduleShared());
        }
    } else {
        showSeason(std::move(file.season), nullptr);
    }
    fileName_ = choice->fileName;
    setWindowModified(false);
    updateTitle();
}

std::optional<std::string> ResultsWindow::askSaveName(const QString& filter,
                                                      std::string_view extension) {
    const std::optional<FileChoice> choice = dialogs_.executeSave(filter, 1, QString());
    if (!choice) return std::nullopt;
    std::string upper(extension);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    std::string path = toPath(choice->fileName);
    if (applyDefaultExtension(path, upper) != path) path.append(extension);
    return path;
}

bool ResultsWindow::writeResults(const std::string& path) {
    if (const auto half = halfEntered(games_->season())) {
        gamesView_->setCurrentIndex(games_->index(int(*half), ResultsGamesModel::FirstScore));
        dialogs_.showError(text(resultstexts::kHalfEntered).arg(qulonglong(*half + 1)));
        return false;
    }
    const Status status = writeStreamed(path, [&](TextLineWriter& lines) {
        writeResultsFile(games_->season(), games_->schedule(), lines);
    });
    if (!status.ok()) {
        dialogs_.showError(writeFailedText(status));
        return false;
    }
    fileName_ = fromPath(path);
    setWindowModified(false);
    updateTitle();
    return true;
}

bool ResultsWindow::save() {
    if (fileName_.isEmpty()) return saveAs();
    return writeResults(toPath(fileName_));
}

bool ResultsWindow::saveAs() {
    const std::optional<std::string> path = askSaveName(text(resultstexts::kCsvFilter), ".csv");
    return path && writeResults(*path);
}

// The table for paper (PDF, printer): the page's colours in the HTML that QTextDocument lays
// out, one cell a value, the table as wide as the page.
QString ResultsWindow::tablePage() const {
    QString html = QStringLiteral(
        "<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"3\" "
        "bgcolor=\"#000000\"><tr bgcolor=\"#3076B6\">");
    for (int c = 0; c < table_->columnCount(); ++c) {
        html += QStringLiteral("<td align=\"center\"><font color=\"#FFFFFF\">%1</font></td>")
                    .arg(table_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    html += QStringLiteral("</tr>");
    for (int r = 0; r < table_->rowCount(); ++r) {
        html += QStringLiteral("<tr bgcolor=\"#A6CAF0\">");
        for (int c = 0; c < table_->columnCount(); ++c) {
            html += QStringLiteral("<td align=\"%1\" style=\"white-space: nowrap\">%2</td>")
                        .arg(c == 1 ? QStringLiteral("left") : QStringLiteral("center"),
                             table_->index(r, c).data().toString().toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void ResultsWindow::exportHtml() {
    const std::optional<std::string> path =
        askSaveName(text(resultstexts::kTableHtmlFilter), ".html");
    if (!path) return;
    const Status status = writeStreamed(*path, [&](TextLineWriter& sink) {
        writeStandingsHtml(games_->season(), table_->table(), sink, TextEncoding::Utf8);
    });
    if (!status.ok()) dialogs_.showError(writeFailedText(status));
}

void ResultsWindow::exportCsv() {
    const std::optional<std::string> path = askSaveName(text(resultstexts::kCsvFilter), ".csv");
    if (!path) return;
    const Status status = writeStreamed(*path, [&](TextLineWriter& sink) {
        writeStandingsCsv(games_->season(), table_->table(), sink);
    });
    if (!status.ok()) dialogs_.showError(writeFailedText(status));
}

void ResultsWindow::exportPdf() {
    const std::optional<std::string> path =
        askSaveName(text(resultstexts::kTablePdfFilter), ".pdf");
    if (!path) return;
    QTextDocument page;
    page.setHtml(tablePage());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(text(resultstexts::kPdfTitle));
        pdf.setCreator(QStringLiteral("TRZ"));
        page.print(&pdf);
    }
    const QByteArray& bytes = buffer.data();
    const Status status =
        writeFileAtomically(*path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!status.ok()) dialogs_.showError(writeFailedText(status));
}

void ResultsWindow::printTable() {
    QTextDocument page;
    page.setHtml(tablePage());
    exports_->printDocument([&page](QPrinter& printer) { page.print(&printer); });
}

void openResultsWindow(QWidget* parent, std::shared_ptr<const GeneratedSchedule> schedule,
                       DialogSeam& dialogs) {
    const std::size_t games = scheduleGameCount(*schedule);
    if (games > ResultsWindow::kMaxGames) {
        dialogs.showMessage(text(resultstexts::kScheduleTooLarge)
                                .arg(qulonglong(games))
                                .arg(qulonglong(ResultsWindow::kMaxGames)));
        return;
    }
    auto* window = new ResultsWindow(std::move(schedule), dialogs, nullptr, nullptr, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

}  // namespace trz
