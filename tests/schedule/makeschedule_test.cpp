#include "schedule/makeschedule.h"

#include <gtest/gtest.h>

#include "testing/filebytes.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "schedule/htmlpage.h"
#include "streamed.h"

namespace trz {
namespace {

class MakeScheduleTest : public ::testing::Test {
protected:
    Status run(const std::vector<std::string>& names, ScheduleOptions options,
               std::function<std::optional<std::string>()> ask) {
        GenerateResult result =
            makeSchedule(names, options, random_, [&](const GeneratedSchedule& schedule) {
                listing_ = listingOf(schedule);
                return ask();
            });
        listing_ = listingOf(result.schedule);
        schedule_.emplace(std::move(result.schedule));
        return result.pageStatus;
    }
    static StringList listingOf(const GeneratedSchedule& schedule) {
        StringList lines;
        for (const std::string& line : testing::listingLines(schedule)) lines.append(line);
        return lines;
    }
    std::string path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }

    QTemporaryDir dir_;
    RandomSource random_;
    std::optional<GeneratedSchedule> schedule_;
    StringList listing_;
};

TEST_F(MakeScheduleTest, withoutHtmlNoQuestionIsAsked) {
    bool asked = false;
    const Status status = run({"A", "B"}, {2, false}, [&] {
        asked = true;
        return std::optional<std::string>();
    });
    EXPECT_TRUE(status.ok());
    EXPECT_FALSE(asked);
    EXPECT_EQ(listing_.size(), 7u);
}

TEST_F(MakeScheduleTest, pageIsAskedForAfterTheListingAndWrittenWithHtmlExtension) {
    std::size_t linesWhenAsked = 0;
    const Status status = run({"A", "B"}, {2, true}, [&] {
        linesWhenAsked = listing_.size();
        return std::optional<std::string>(path("schedule"));
    });
    ASSERT_TRUE(status.ok()) << status.reason();
    EXPECT_EQ(linesWhenAsked, 7u);
    EXPECT_EQ(testing::fileBytes(path("schedule.HTML")).size(), 1349u);
    EXPECT_FALSE(std::filesystem::exists(path("schedule")));
}

TEST_F(MakeScheduleTest, existingPageIsReplacedAndHtmlNamesAreKept) {
    { std::ofstream(path("old.html")) << "older and longer content than the new page"; }
    ASSERT_TRUE(run({"A", "B"}, {1, true}, [&] {
                    return std::optional<std::string>(path("old.html"));
                }).ok());
    EXPECT_EQ(
        testing::fileBytes(path("old.html")),
        testing::fileBytes(std::string(TRZ_SCHEDULE_FIXTURES) + "/page-two-teams-one-round.html"));
}

TEST_F(MakeScheduleTest, cancelWritesNothingAndReportsNothing) {
    const Status status =
        run({"A", "B", "C"}, {1, true}, [] { return std::optional<std::string>(); });
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(listing_.size(), 6u);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path().toStdString()));
}

TEST_F(MakeScheduleTest, failedWriteReportsTheFinalName) {
    const std::string target = path("missing-folder/page");
    const Status status =
        run({"A", "B"}, {1, true}, [&] { return std::optional<std::string>(target); });
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.path(), target + ".HTML");
    EXPECT_FALSE(status.reason().empty());
    EXPECT_EQ(schedule_->tourCount(), 1);  // the schedule and listing are already new
    EXPECT_EQ(listing_.size(), 2u);
}

}  // namespace
}  // namespace trz
