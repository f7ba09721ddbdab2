#include "support/defaultextension.h"

#include <gtest/gtest.h>

namespace trz {
namespace {

TEST(DefaultExtensionTest, appendsTheFixedExtensionOnlyWhenItDiffers) {
    const struct {
        const char* name;
        const char* fixed;
        const char* expected;
    } cases[] = {
        {"C:\\Games\\teams", ".TRZ", "C:\\Games\\teams.TRZ"},
        {"C:\\Games\\teams.trz", ".TRZ", "C:\\Games\\teams.trz"},
        {"C:\\Games\\teams.Trz", ".TRZ", "C:\\Games\\teams.Trz"},
        {"C:\\Games\\teams.txt", ".TRZ", "C:\\Games\\teams.txt.TRZ"},
        {"C:\\Games\\teams.", ".TRZ", "C:\\Games\\teams..TRZ"},
        {"C:\\Games.2005\\teams", ".TRZ", "C:\\Games.2005\\teams.TRZ"},
        {"/home/u/teams", ".TRZ", "/home/u/teams.TRZ"},
        // A forward slash does not end the extension: ".v/teams" is taken and differs.
        {"/home/u.v/teams", ".TRZ", "/home/u.v/teams.TRZ"},
        {"/home/u.v/teams.trz", ".TRZ", "/home/u.v/teams.trz"},
        {"a:b.trz", ".TRZ", "a:b.trz"},
        {"a.trz:b", ".TRZ", "a.trz:b.TRZ"},
        {"schedule", ".TXT", "schedule.TXT"},
        {"schedule.txt", ".TXT", "schedule.txt"},
        {"schedule.log", ".TXT", "schedule.log.TXT"},
        {"schedule", ".HTML", "schedule.HTML"},
        {"schedule.HtMl", ".HTML", "schedule.HtMl"},
        {"schedule.htm", ".HTML", "schedule.htm.HTML"},
        {"", ".TRZ", ".TRZ"},
        {"\xD1\xEF\xE8\xF1\xEE\xEA.\xF2\xF0\xE7", ".TRZ",
         "\xD1\xEF\xE8\xF1\xEE\xEA.\xF2\xF0\xE7.TRZ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(applyDefaultExtension(c.name, c.fixed), c.expected) << c.name << " " << c.fixed;
    }
}

}  // namespace
}  // namespace trz
