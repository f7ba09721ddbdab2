#include "codepage.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace trz {
namespace {

constexpr const char* kCodePage = "windows-1251";

}  // namespace

AnsiToUtf8::AnsiToUtf8() {
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    for (int byte = 0; byte < 256; ++byte) {
        const char single = char(byte);
        const QString character = decoder.decode(QByteArrayView(&single, 1));
        const QByteArray utf8 = character.toUtf8();
        table_[byte].assign(utf8.constData(), std::size_t(utf8.size()));
    }
}

void AnsiToUtf8::append(std::string_view ansi, std::string& utf8) const {
    for (char c : ansi) utf8.append(table_[static_cast<unsigned char>(c)]);
}

std::string ansiToUtf8(std::string_view ansi) {
    static const AnsiToUtf8 table;
    std::string utf8;
    utf8.reserve(ansi.size() * 2);
    table.append(ansi, utf8);
    return utf8;
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8, Utf8ToAnsiError* error) {
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QStringEncoder toAnsi(kCodePage, QStringConverter::Flag::Stateless);
    std::string ansi;
    ansi.reserve(utf8.size());
    // Character by character, so a failure can be placed exactly.
    std::size_t at = 0;
    while (at < utf8.size()) {
        std::size_t length = 1;
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        if (at + length > utf8.size()) length = utf8.size() - at;
        const QString character =
            fromUtf8.decode(QByteArrayView(utf8.data() + at, qsizetype(length)));
        QByteArray bytes;
        const bool decoded =
            !fromUtf8.hasError() && !character.isEmpty() &&
            !(character.size() == 1 && character[0] == QChar::ReplacementCharacter);
        if (decoded) bytes = toAnsi.encode(character);
        if (!decoded || toAnsi.hasError() || bytes.size() != 1) {
            if (error) error->offset = at;
            return std::nullopt;
        }
        ansi.push_back(bytes[0]);
        at += length;
    }
    return ansi;
}

}  // namespace trz
