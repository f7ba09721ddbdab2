#include "widgets/ansi.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace trz::ansi {

namespace {

constexpr const char* kCodec = "windows-1251";

// Encodes and reports failure. The encoder flags characters it has no byte for; decoding again
// and comparing also refuses a best-fit mapping to a look-alike byte, which ICU's table does not
// have but another converter Qt may be built with could.
std::optional<QByteArray> encode(QStringView text) {
    QStringEncoder encoder(kCodec);
    QByteArray bytes = encoder(text);
    if (encoder.hasError() || fromAnsi(std::string_view(bytes.constData(), bytes.size())) != text) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

QString fromAnsi(std::string_view bytes) {
    QStringDecoder decoder(kCodec);
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::optional<std::string> toAnsi(QStringView text) {
    const auto bytes = encode(text);
    if (!bytes) {
        return std::nullopt;
    }
    return bytes->toStdString();
}

bool isRepresentable(QStringView text) {
    return encode(text).has_value();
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
