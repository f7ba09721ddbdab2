#include "schedule/sharedstring.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace trz {
namespace {

TEST(SharedStringTest, copiesShareOneBufferAndOutliveTheOriginal) {
    std::vector<SharedString> copies;
    {
        SharedString name(std::string("Динамо Москва, a name longer than any small buffer"));
        for (int i = 0; i < 3; ++i) copies.push_back(name);
        EXPECT_EQ(copies[0].view().data(), name.view().data());
    }
    for (const SharedString& copy : copies) {
        EXPECT_EQ(copy, "Динамо Москва, a name longer than any small buffer");
    }
}

TEST(SharedStringTest, assignmentMoveAndEmptyValues) {
    SharedString a("first"), b("second"), empty, emptyText("");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty, emptyText);
    EXPECT_EQ(emptyText, "");

    a = a;  // self-assignment keeps the text
    EXPECT_EQ(a, "first");
    a = b;
    EXPECT_EQ(a, "second");
    SharedString moved(std::move(b));
    EXPECT_EQ(moved, "second");
    EXPECT_TRUE(b.empty());  // NOLINT: a moved-from string is empty
    a = std::move(moved);
    EXPECT_EQ(a, "second");
    a = empty;
    EXPECT_TRUE(a.empty());
}

TEST(SharedStringTest, keepsEveryByteIncludingNul) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(char(b));
    SharedString text(bytes);
    EXPECT_EQ(text.size(), 256u);
    EXPECT_EQ(text.str(), bytes);
}

}  // namespace
}  // namespace trz
