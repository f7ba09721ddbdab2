#include "widgets/ansi.h"

#include <QByteArray>

#include "support/codepage.h"

namespace trz::ansi {

namespace {

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

}  // namespace

// The code page itself lives in support/codepage: the widgets cross it by way of UTF-8, so the
// program, trz-cli and the exports share one table.
QString fromAnsi(std::string_view bytes) {
    const std::string utf8 = ansiToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::optional<std::string> toAnsi(QStringView text) {
    std::optional<std::string> bytes = utf8ToAnsi(viewOf(text.toUtf8()));
    // Decoding again and comparing also refuses a best-fit mapping to a look-alike byte, which
    // a converter might make of a character the code page does not hold.
    if (!bytes || fromAnsi(*bytes) != text) return std::nullopt;
    return bytes;
}

bool isRepresentable(QStringView text) {
    return toAnsi(text).has_value();
}

bool isRepresentable(QChar character) {
    return isRepresentable(QStringView(&character, 1));
}

QString firstUnrepresentable(QStringView text) {
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype length =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QStringView character = text.mid(at, length);
        if (!isRepresentable(character)) {
            return character.toString();
        }
        at += length;
    }
    return {};
}

}  // namespace trz::ansi
