#include "widgets/palette.h"

#include <QFontInfo>
#include <QtTest>

using namespace trz;

using namespace trz::palette;

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void platformValues_holdRedInTheLowByte_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("named");
        QTest::addColumn<QColor>("rgb");
        QTest::newRow("sky blue") << kSkyBlueValue << kSkyBlue << QColor(166, 202, 240);
        QTest::newRow("dark blue") << kDarkBlueValue << kDarkBlue << QColor(48, 118, 182);
        QTest::newRow("middle blue") << kMiddleBlueValue << kMiddleBlue << QColor(112, 171, 240);
        QTest::newRow("black") << kBlackValue << kBlack << QColor(0, 0, 0);
        QTest::newRow("white") << kWhiteValue << kWhite << QColor(255, 255, 255);
        QTest::newRow("pure red") << quint32(0x0000FF) << QColor(255, 0, 0) << QColor(255, 0, 0);
        QTest::newRow("pure blue") << quint32(0xFF0000) << QColor(0, 0, 255) << QColor(0, 0, 255);
    }
    void platformValues_holdRedInTheLowByte() {
        QFETCH(quint32, value);
        QFETCH(QColor, named);
        QFETCH(QColor, rgb);
        QCOMPARE(fromPlatformColor(value), rgb);
        QCOMPARE(named, rgb);
        QCOMPARE(toPlatformColor(rgb), value);
    }

    void fonts_haveThePixelHeightsOfTheDesign() {
        QCOMPARE(windowFont().pixelSize(), 11);
        QCOMPARE(listingFont().pixelSize(), 13);
        // Arial's metric twin, installed with the program's dependencies.
        QCOMPARE(QFontInfo(listingFont()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(windowFont()).pixelSize(), 11);
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
