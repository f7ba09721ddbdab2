#include "widgets/scheduleviewclipboard.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <new>
#include <string>

#include "widgets/ansi.h"

namespace trz {

namespace {

const QString kTextPlain = QStringLiteral("text/plain");

// Every Windows-1251 byte's character, as UTF-16 and as UTF-8, made once with the program's
// own decoder.
struct CodePageTables {
    CodePageTables() {
        for (int byte = 0; byte < 256; ++byte) {
            const QString character = ansi::fromAnsi(std::string(1, char(byte)));
            utf16[std::size_t(byte)] = character.isEmpty() ? QChar(0xFFFD) : character[0];
            utf8[std::size_t(byte)] = QString(utf16[std::size_t(byte)]).toStdString();
        }
    }
    std::array<QChar, 256> utf16;
    std::array<std::string, 256> utf8;
};

const CodePageTables& tables() {
    static const CodePageTables instance;
    return instance;
}

}  // namespace

ListingMimeData::ListingMimeData(std::shared_ptr<const ListingSource> lines, ListingPosition from,
                                 ListingPosition to)
    : lines_(std::move(lines)), from_(from), to_(to) {}

QStringList ListingMimeData::formats() const {
    return {kTextPlain};
}

bool ListingMimeData::hasFormat(const QString& mimeType) const {
    return mimeType == kTextPlain;
}

// Calls append with each selected line's bytes (cut to the selection) and a "\n" between lines.
template <class Append>
void ListingMimeData::forEachPiece(Append&& append) const {
    std::string line;
    for (std::size_t index = from_.line; index <= to_.line; ++index) {
        line.clear();
        lines_->appendLine(index, line);
        std::string_view piece(line);
        if (index == to_.line) piece = piece.substr(0, std::size_t(std::max(0, to_.column)));
        if (index == from_.line)
            piece.remove_prefix(std::min(piece.size(), std::size_t(from_.column)));
        append(piece);
        if (index != to_.line) append(std::string_view("\n"));
    }
}

std::size_t ListingMimeData::textLength() const {
    if (from_.line == 0 && from_.column == 0 && to_.line + 1 == lines_->lineCount()) {
        // The whole listing, perhaps without the end of its last line: known without reading.
        std::string last;
        lines_->appendLine(to_.line, last);
        return lines_->textBytes() + (lines_->lineCount() - 1) -
               (last.size() - std::min(last.size(), std::size_t(to_.column)));
    }
    std::size_t length = 0;
    forEachPiece([&length](std::string_view piece) { length += piece.size(); });
    return length;
}

QString ListingMimeData::decodedText() const {
    QString text;
    text.reserve(qsizetype(textLength()));
    const auto& utf16 = tables().utf16;
    forEachPiece([&](std::string_view piece) {
        const qsizetype at = text.size();
        text.resize(at + qsizetype(piece.size()));
        QChar* out = text.data() + at;
        for (const char byte : piece) *out++ = utf16[static_cast<unsigned char>(byte)];
    });
    return text;
}

QByteArray ListingMimeData::utf8Text() const {
    QByteArray text;
    text.reserve(qsizetype(textLength()) * 2);
    const auto& utf8 = tables().utf8;
    forEachPiece([&](std::string_view piece) {
        for (const char byte : piece) {
            const std::string& character = utf8[static_cast<unsigned char>(byte)];
            text.append(character.data(), qsizetype(character.size()));
        }
    });
    return text;
}

// Asked for by another program, in the middle of the window system's events: nothing may be
// thrown from here, so a text that cannot be made is no text.
QVariant ListingMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType != kTextPlain) return {};
    try {
        if (type.id() == QMetaType::QByteArray) return utf8Text();
        return decodedText();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

bool fitsClipboard(std::size_t length) {
    if (length > kClipboardMaxCharacters) return false;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return true;  // not known: try
    const double memory = double(pages) * double(pageSize);
    // UTF-16 (2 bytes a character) and UTF-8 (up to 3, 2 for Cyrillic) side by side.
    return double(length) * 4 <= memory / 2;
}

}  // namespace trz
