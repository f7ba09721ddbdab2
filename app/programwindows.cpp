#include "programwindows.h"

#include <QPlainTextEdit>

#include "advfunctions.h"
#include "appicon.h"
#include "tabout.h"
#include "tform1.h"
#include "version.h"
#include "widgets/palette.h"
#include "widgets/teamgridview.h"

ProgramWindows::ProgramWindows(DialogSeam& seam) {
    form1_ = std::make_unique<TForm1>(seam);
    form1_->setWindowTitle(QStringLiteral("TRZ " TRZ_VERSION));
    form1_->setWindowIcon(AppIcon());

    about_ = std::make_unique<TAbout>();
    about_->setAttribute(Qt::WA_QuitOnClose, false);
    // One add of the whole text: the box shows the eleven lines and a line break after them.
    QString text = AboutText() + QStringLiteral("\r\n");
    about_->Memo1->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    form1_->setAboutWindow(about_.get());

    const QList<QWidget*> windows = {form1_.get(), about_.get()};
    ApplyButtonStyle(windows, BS_FLAT);
    ApplyColorButtonColours(windows);

    form1_->Teams->setGridLineColor(trz::palette::Black);
    form1_->Teams->setSelectionColor(trz::palette::DarkBlue);
    form1_->Teams->setSelectionFontColor(trz::palette::White);
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::show() {
    form1_->show();
    form1_->Teams->setFocus();
}
