#include "platform/core/scratch_list.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScratchListTest, ANestedBorrowGetsAListOfItsOwnAndAReturnedListKeepsItsStorage) {
    {
        ScratchList<int> outer;
        outer->assign(100, 1);
        {
            ScratchList<int> inner;
            EXPECT_TRUE(inner->empty());
            inner->push_back(2);
            EXPECT_EQ(outer->size(), 100u);
        }
        EXPECT_EQ(outer->size(), 100u);
        EXPECT_EQ(outer->front(), 1);
    }
    // The last list given back is lent first: empty, with its storage.
    ScratchList<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
}

}  // namespace
}  // namespace platform
