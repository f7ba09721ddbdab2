#include "widgets/listingsource.h"

#include <utility>

#include "schedule/generatedschedule.h"
#include "support/textlinewriter.h"

namespace trz {

namespace {

class StringListSource final : public ListingSource {
public:
    explicit StringListSource(StringList lines) : lines_(std::move(lines)) {}
    std::size_t lineCount() const override { return lines_.size(); }
    void appendLine(std::size_t line, std::string& out) const override { out.append(lines_[line]); }
    std::size_t textBytes() const override { return lines_.textBytes(); }
    bool write(TextLineWriter& sink) const override {
        for (std::string_view line : lines_) sink.append(line);
        return sink.finish();
    }

private:
    StringList lines_;
};

class ScheduleSource final : public ListingSource {
public:
    explicit ScheduleSource(std::shared_ptr<const GeneratedSchedule> schedule)
        : schedule_(std::move(schedule)) {}
    std::size_t lineCount() const override { return schedule_->lineCount(); }
    void appendLine(std::size_t line, std::string& out) const override {
        schedule_->appendLine(line, out);
    }
    std::size_t textBytes() const override { return schedule_->textBytes(); }
    bool write(TextLineWriter& sink) const override { return schedule_->writeListing(sink); }

private:
    std::shared_ptr<const GeneratedSchedule> schedule_;
};

}  // namespace

std::shared_ptr<const ListingSource> listingSource(StringList lines) {
    return std::make_shared<StringListSource>(std::move(lines));
}

std::shared_ptr<const ListingSource> listingSource(
    std::shared_ptr<const GeneratedSchedule> schedule) {
    if (!schedule) return listingSource(StringList());
    return std::make_shared<ScheduleSource>(std::move(schedule));
}

}  // namespace trz
