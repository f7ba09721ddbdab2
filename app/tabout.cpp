#include "tabout.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "tshape.h"
#include "widgets/colorbtn.h"
#include "widgets/palette.h"

QString AboutText() {
    return QStringList{
        QStringLiteral("Программа: TRZ"),
        QString(),
        QStringLiteral("Версия: 1.1"),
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

TAbout::TAbout(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("О программе"));
    setFont(trz::palette::windowFont());
    setPalette(trz::palette::windowPalette(palette()));
    setFixedSize(265, 201);
    move(192, 106);

    Shape1 = new TShape(trz::palette::SkyBlue, this);
    Shape1->setGeometry(0, 0, 265, 201);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(8, 8, 249, 153);
    Memo1->setReadOnly(true);
    // Flat and one pixel wide, black: the frame of the main window's text box.
    Memo1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Memo1->setLineWidth(1);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = Memo1->palette();
    colours.setColor(QPalette::Base, trz::palette::SkyBlue);
    colours.setColor(QPalette::Text, trz::palette::Black);
    colours.setColor(QPalette::WindowText, trz::palette::Black);  // the frame
    Memo1->setPalette(colours);

    ColorBtn1 = new TColorBtn(QStringLiteral(":. ОК .:"), this);
    ColorBtn1->setGeometry(182, 168, 75, 25);
    connect(ColorBtn1, &TColorBtn::clicked, this, &TAbout::ColorBtn1Click);

    setTabOrder(Memo1, ColorBtn1);
}

void TAbout::ColorBtn1Click() {
    hide();
}
