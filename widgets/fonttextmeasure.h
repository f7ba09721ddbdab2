#pragma once

#include <QFontMetrics>

#include "grid/textmeasure.h"

namespace trz {

// Text widths in one font for the grid model's column fitting: the Windows-1251 bytes are
// decoded first, so a width is that of the text as the grid shows it.
class FontTextMeasure : public TextMeasure {
public:
    explicit FontTextMeasure(const QFont& font) : metrics_(font) {}

    int textWidth(std::string_view bytes) const override;

private:
    QFontMetrics metrics_;
};

}  // namespace trz
