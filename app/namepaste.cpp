/*
 * Connects Qt text to the byte-level name splitter. Pasted text is encoded as UTF-8, split, and
 * written into the grid only when no line is refused. A dropped file's bytes are decoded as UTF-8
 * when valid, and otherwise through ansi::fromAnsi.
 */
#include "app/namepaste.h"

#include <QStringDecoder>

#include "app/messages.h"
#include "grid/teamcommands.h"
#include "support/namelines.h"
#include "widgets/ansi.h"

namespace trz {

QString pasteTeamNames(SortGrid& grid, int firstRow, const QString& text, const QString& source) {
    const QByteArray utf8 = text.toUtf8();
    NameLines lines = splitNameLines(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    // A refusal returns before pasteNames runs, so the grid is left untouched.
    if (lines.refusal) return nameLineRefusedText(*lines.refusal, source);
    pasteNames(grid, firstRow, std::move(lines.names));
    return {};
}

QString decodeDroppedText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return ansi::fromAnsi(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace trz
