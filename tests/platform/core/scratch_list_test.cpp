#include "platform/core/scratch_list.h"

#include <gtest/gtest.h>

#include <thread>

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

// A thread-local object made before the store is destroyed after it, as static objects of the main
// thread are at exit: what it borrows then is a plain list, not storage already freed.
struct BorrowsWhenDestroyed {
    ~BorrowsWhenDestroyed() {
        ScratchList<int> late;
        late->assign(10, 7);
        sum = late->back();
    }
    static inline int sum = 0;
};

TEST(ScratchListTest, AListBorrowedAfterTheThreadsStoreIsGoneIsAPlainOne) {
    BorrowsWhenDestroyed::sum = 0;
    std::thread worker([] {
        thread_local BorrowsWhenDestroyed made;
        (void)made;
        ScratchList<int> warm;  // the store is made after `made`, so it goes first
        warm->push_back(1);
    });
    worker.join();
    EXPECT_EQ(BorrowsWhenDestroyed::sum, 7);
}

}  // namespace
}  // namespace platform
