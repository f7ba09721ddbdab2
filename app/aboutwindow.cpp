#include "aboutwindow.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "backgroundpanel.h"
#include "version.h"
#include "widgets/colorbutton.h"
#include "widgets/palette.h"

namespace trz {

QString aboutText() {
    return QStringList{
        QStringLiteral("Программа: TRZ"),
        QString(),
        QStringLiteral("Версия: " TRZ_DESIGN_VERSION),
        QString(),
        QStringLiteral("Автор: разработчики TRZ"),
        QString(),
        QStringLiteral("Описание:"),
        QStringLiteral("Программа для составления расписания"),
        QStringLiteral("игр при круговой системе соревнований."),
        QString(),
        QStringLiteral("Обратная связь: trz@example.org"),
    }
        .join(QStringLiteral("\r\n"));
}

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("О программе"));
    setFont(palette::windowFont());
    setPalette(palette::windowPalette(palette()));
    setFixedSize(265, 201);
    move(192, 106);

    background_ = new BackgroundPanel(palette::kSkyBlue, this);
    background_->setGeometry(0, 0, 265, 201);

    textBox_ = new QPlainTextEdit(this);
    textBox_->setGeometry(8, 8, 249, 153);
    textBox_->setReadOnly(true);
    // Flat and one pixel wide, black: the frame of the main window's text box.
    textBox_->setFrameStyle(QFrame::Box | QFrame::Plain);
    textBox_->setLineWidth(1);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = textBox_->palette();
    colours.setColor(QPalette::Base, palette::kSkyBlue);
    colours.setColor(QPalette::Text, palette::kBlack);
    colours.setColor(QPalette::WindowText, palette::kBlack);  // the frame
    textBox_->setPalette(colours);

    okButton_ = new ColorButton(QStringLiteral(":. ОК .:"), this);
    okButton_->setGeometry(182, 168, 75, 25);
    connect(okButton_, &ColorButton::clicked, this, &AboutWindow::dismiss);

    setTabOrder(textBox_, okButton_);

    // The controls' design names live on as object names.
    background_->setObjectName(QStringLiteral("Shape1"));
    textBox_->setObjectName(QStringLiteral("Memo1"));
    okButton_->setObjectName(QStringLiteral("ColorBtn1"));
}

void AboutWindow::setText(const QString& text) {
    textBox_->setPlainText(text);
}

void AboutWindow::dismiss() {
    hide();
}

}  // namespace trz
