/*
 * Measures text width after decoding the bytes, not on raw bytes.
 */
#include "widgets/fonttextmeasure.h"

#include "widgets/ansi.h"

namespace trz {

int FontTextMeasure::textWidth(std::string_view bytes) const {
    return metrics_.horizontalAdvance(ansi::fromAnsi(bytes));
}

}  // namespace trz
