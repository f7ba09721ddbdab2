#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "support/stringlist.h"

namespace trz {

class GeneratedSchedule;
class TextLineWriter;

// The lines the listing box shows, as Windows-1251 bytes, read one at a time: the box asks only
// for the lines on screen, and for the selection when it is copied.
class ListingSource {
public:
    virtual ~ListingSource() = default;

    virtual std::size_t lineCount() const = 0;
    // Appends line's bytes, without a line break, to out; line < lineCount().
    virtual void appendLine(std::size_t line, std::string& out) const = 0;
    // The bytes of all lines together, line breaks not counted.
    virtual std::size_t textBytes() const = 0;
    // Streams every line to the writer and hands out what it buffers; false when the output
    // failed (TextLineWriter::finish).
    virtual bool write(TextLineWriter& sink) const = 0;
};

// Lines given as a list, held by the source.
std::shared_ptr<const ListingSource> listingSource(StringList lines);
// The listing of a generated schedule, made on demand; the source shares the schedule.
std::shared_ptr<const ListingSource> listingSource(
    std::shared_ptr<const GeneratedSchedule> schedule);

}  // namespace trz
