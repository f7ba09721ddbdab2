// Writes the main icon as PNG files for the desktop, one per size, from the program's own
// painter:   trz-icons OUTPUT_FOLDER SIZE...   (writes OUTPUT_FOLDER/SIZE.png)
#include <QDir>
#include <QImage>
#include <cstdio>

#include "app/appicon.h"

using namespace trz;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: trz-icons OUTPUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "trz-icons: not a size from 16 to 1024: %s\n", argv[i]);
            return 2;
        }
        const QString name = folder.filePath(QStringLiteral("%1.png").arg(size));
        if (!appIconImage(size).save(name, "PNG")) {
            std::fprintf(stderr, "trz-icons: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
