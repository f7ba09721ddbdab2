// Loading a team list when memory runs out part way: at every allocation the load may make, a
// failure leaves the grid and the window exactly as they were, or the load completes. The
// allocation failure is injected by replacing the global operator new in this test binary.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "teamfile/teamlistparser.h"
#include "tests/teamfile/teamlistfixture.h"
#include "tests/testing/replacedoperatornew.h"

namespace {

// Allocations left before every further one fails; negative: none fails.
long allocationsLeft = -1;
bool allocationFailed = false;
// Bytes that may still be allocated, all allocations together; negative: no limit.
long long bytesLeft = -1;

}  // namespace

void* testAllocate(std::size_t size) {
    if (allocationsLeft == 0 || (bytesLeft >= 0 && (long long)size > bytesLeft)) {
        allocationFailed = true;
        throw std::bad_alloc();
    }
    if (allocationsLeft > 0) --allocationsLeft;
    if (bytesLeft >= 0) bytesLeft -= (long long)size;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

namespace trz::test {
namespace {

// Fails every allocation from the given one on while it lives.
class FailingAllocations {
public:
    explicit FailingAllocations(long after) {
        allocationFailed = false;
        allocationsLeft = after;
    }
    ~FailingAllocations() { allocationsLeft = -1; }
};

// Lets the allocations while it lives add up to at most the given bytes, freed or not.
class AllocationBudget {
public:
    explicit AllocationBudget(long long bytes) {
        allocationFailed = false;
        bytesLeft = bytes;
    }
    ~AllocationBudget() { bytesLeft = -1; }
};

// Two columns, fonts, settings and rows out of order: every part of the reader allocates.
const std::vector<std::string> kTwoColumns = {
    "GenerelSettings,1",
    "FontColSettings," + kDefaultFontItem + "," + kDefaultFontItem,
    "FontRowSettings," + kDefaultFontItem,
    "UserSettings,one,two",
    "700,500,120,80,30,40",
    "\"Team name\",City",
    kSpartak + ",Moscow",
    kCska + ",\"Moscow, north\"",
    "\"" + kDinamo + "\",Moscow",
    "\"A very long team name beyond any short string\",Elsewhere",
};

TEST_F(TeamListFileTest, outOfMemoryAtAnyPoint_leavesGridAndWindowAsTheyWereOrLoadsAll) {
    const std::string path = pathOf("two.trz");
    ASSERT_TRUE(writeFileAtomically(path, fileText(kTwoColumns)).ok());

    // The outcome without any failure.
    giveGridTeams();
    ASSERT_TRUE(loadTeamList(path, grid, window).ok());
    const GridSnapshot loaded = snapshotOf(grid);
    const std::vector<std::string> placed = window.calls;
    ASSERT_EQ(firstColumn(grid).size(), 5u);

    int failures = 0;
    for (long after = 0;; ++after) {
        giveGridTeams();
        const GridSnapshot before = snapshotOf(grid);
        window.calls.clear();
        window.calls.reserve(16);  // recording the window's moves must not allocate
        observer.cellChanges.reserve(16);

        LoadResult result = LoadResult::success();
        {
            FailingAllocations failing(after);
            try {
                result = loadTeamList(path, grid, window);
            } catch (const std::bad_alloc&) {
                allocationsLeft = -1;
                ADD_FAILURE() << "out of memory escaped the load at allocation " << after;
                return;
            }
        }
        const std::string at = "allocation " + std::to_string(after);
        if (!allocationFailed) {
            ASSERT_TRUE(result.ok()) << at;
            break;
        }
        ++failures;
        if (result.ok()) {
            EXPECT_EQ(snapshotOf(grid), loaded) << at;
            EXPECT_EQ(window.calls, placed) << at;
        } else {
            EXPECT_EQ(result.failure(), LoadResult::Failure::OutOfMemory) << at;
            EXPECT_EQ(result.message(), "out of memory") << at;
            EXPECT_EQ(snapshotOf(grid), before) << at;
            EXPECT_TRUE(window.calls.empty()) << at;
            EXPECT_EQ(observer.sizeChanges + observer.rowsizeTooSmall + observer.widthChanges +
                          observer.currentChanges + observer.sortChanges,
                      0)
                << at;
            EXPECT_TRUE(observer.cellChanges.empty()) << at;
        }
    }
    EXPECT_GT(failures, 20) << "the sweep reached the parse and the build of the grid";
}

// A text that is no team list is refused before anything of it is built: whatever its lines
// hold, checking it allocates less than the text's own size. A line of a million commas is a
// million items; made into strings first, it took 32 bytes each before the check refused it.
TEST(TeamListParseMemoryTest, aRefusedTextCostsLessThanItself) {
    using Reason = LoadResult::Reason;
    const std::string commas(1'000'000, ',');
    const struct {
        const char* what;
        std::string text;
        Reason reason;
    } cases[] = {
        {"a row line of commas, a geometry line too short for it",
         "GenerelSettings,0\r\n623,427,293,1,1\r\n\"\"\r\n" + commas + "\r\n",
         Reason::GeometryItemMissing},
        {"a geometry line of commas", "GenerelSettings,0\r\n" + commas + "\r\n\"\"\r\nA\r\n",
         Reason::GeometryItemNotInteger},
        {"a font line of commas", "FontColSettings" + commas + "\r\n1,1,1\r\nA\r\n",
         Reason::FontValueCount},
        {"a font item of commas",
         "FontRowSettings,\"clBlack,0,0,0,clBlack\",\"" + commas + "\"\r\n1,1,1\r\nA\r\n",
         Reason::FontColour},
        {"user settings of commas, then a geometry line without a column width",
         "UserSettings" + commas + "\r\n1,1\r\n\"\"\r\nA\r\n", Reason::GeometryItemMissing},
    };
    for (const auto& c : cases) {
        ParsedTeamList parsed;
        {
            AllocationBudget budget((long long)c.text.size());
            try {
                parsed = parseTeamListText(c.text);
            } catch (const std::bad_alloc&) {
                bytesLeft = -1;
                ADD_FAILURE() << c.what << ": allocated more than the text's size";
                continue;
            }
        }
        ASSERT_FALSE(parsed.ok()) << c.what;
        EXPECT_EQ(parsed.result.reasonCode(), c.reason)
            << c.what << ": " << parsed.result.message();
    }
}

}  // namespace
}  // namespace trz::test
