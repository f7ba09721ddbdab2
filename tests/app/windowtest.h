#pragma once

// What the window tests share: a team list to load, a file writer, and a base class that opens
// the program's windows on a fresh scripted seam for every test.
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "grid/sortgrid.h"
#include "widgets/ansi.h"
#include "widgets/scripteddialogseam.h"

namespace trz::test {

// The three-team team list: Спартак, ЦСКА, "Динамо Москва" in Windows-1251, with a window place
// and size.
inline const QByteArray kThreeTeams =
    "GenerelSettings,0\r\n"
    "FontColSettings,\"clBlack,0,0,0,clBlack\"\r\n"
    "FontRowSettings,\"clBlack,0,0,0,clBlack\",\"clBlack,0,0,0,clBlack\",\"clBlack,0,0,0,clBlack\","
    "\"clBlack,0,0,0,clBlack\"\r\n"
    "UserSettings\r\n"
    "623,427,293,209,151\r\n"
    "\"\"\r\n"
    "\xD1\xEF\xE0\xF0\xF2\xE0\xEA\r\n"
    "\xD6\xD1\xCA\xC0\r\n"
    "\"\xC4\xE8\xED\xE0\xEC\xEE \xCC\xEE\xF1\xEA\xE2\xE0\"\r\n";

// Writes the bytes to a new file at path; a file that cannot be opened fails the test.
inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The base of a window test class: its init() calls openWindows(), its cleanup() checks the seam
// and calls closeWindows(), so every test starts on a fresh, shown window.
class WindowTest : public QObject {
protected:
    MainWindow& form() { return windows_->mainWindow(); }
    SortGrid& grid() { return form().teamGrid(); }
    // Names the teams, one a row from row 1, in a grid of just those rows.
    void setTeams(const QStringList& names) {
        grid().setRowCount(int(names.size()) + 1);
        for (int i = 0; i < names.size(); ++i) {
            grid().setCell(0, i + 1, ansi::toAnsi(names[i]).value());
        }
    }

    // Opens the windows on a new seam, and a new temporary folder; false when the folder cannot
    // be made or the main window is never shown.
    bool openWindows() {
        seam_ = std::make_unique<ScriptedDialogSeam>();
        windows_ = std::make_unique<ProgramWindows>(*seam_);
        dir_ = std::make_unique<QTemporaryDir>();
        if (!dir_->isValid()) return false;
        windows_->show();
        return QTest::qWaitForWindowExposed(&form());
    }
    // The windows go first: they answer to the seam until they are gone.
    void closeWindows() {
        windows_.reset();
        seam_.reset();
        dir_.reset();
    }

    std::unique_ptr<ScriptedDialogSeam> seam_;
    std::unique_ptr<ProgramWindows> windows_;
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace trz::test
