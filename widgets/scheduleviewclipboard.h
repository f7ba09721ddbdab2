#pragma once

#include <QMimeData>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "widgets/listingposition.h"
#include "widgets/listingsource.h"

namespace trz {

// A stretch of the listing box's text on the clipboard, made only when a program asks for it:
// copying costs nothing, however much is selected. The Windows-1251 lines are converted
// straight into the form asked for, UTF-16 for a QString or UTF-8 for bytes, in one buffer,
// lines joined by "\n". A text too large to be made gives nothing rather than ending the
// program; the copy refuses it beforehand when it can tell (fitsClipboard).
class ListingMimeData final : public QMimeData {
    Q_OBJECT

public:
    // The text from from to to (from <= to); shares the lines.
    ListingMimeData(std::shared_ptr<const ListingSource> lines, ListingPosition from,
                    ListingPosition to);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;
    // The text's length in characters (= its Windows-1251 bytes), worked out from the lines.
    std::size_t textLength() const;
    ListingPosition from() const { return from_; }
    ListingPosition to() const { return to_; }

    // The text, decoded (what text() gives).
    QString decodedText() const;
    // The text in UTF-8.
    QByteArray utf8Text() const;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    template <class Append>
    void forEachPiece(Append&& append) const;

    std::shared_ptr<const ListingSource> lines_;
    ListingPosition from_;
    ListingPosition to_;
};

// What a copy says when the selection will not fit in memory as text.
class ClipboardTooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most characters the clipboard is given. The window system hands a text over whole, made
// in memory at once (twice over: UTF-16 and UTF-8, up to 3 bytes a character), and a receiving
// program takes it as slowly: at 10 000 teams a whole listing meant 2 GB and a minute. Past this
// a copy is refused with the reason; a part of the listing or "Сохранить" serves instead.
inline constexpr std::size_t kClipboardMaxCharacters = std::size_t(64) << 20;

// Whether text of length characters can be made for the clipboard: within
// kClipboardMaxCharacters and, as UTF-16 and as UTF-8 at once, within half this machine's memory.
bool fitsClipboard(std::size_t length);

}  // namespace trz
