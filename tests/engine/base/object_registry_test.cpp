/*
 * Pins the use counting of the registry: insert and each successful find add a use, each remove
 * takes one away, and the last remove drops the registry's reference to the object.
 */
#include "base/object_registry.h"

#include <gtest/gtest.h>

namespace {

using BattleCore::ObjectRegistry;

TEST(ObjectRegistry, EachFindCountsAUseAndTheEntryGoesWithItsLastUse) {
    ObjectRegistry registry;
    auto object = std::make_shared<int>(42);
    registry.insert(7, object);
    EXPECT_EQ(registry.find(7), object.get());  // uses: 2
    registry.remove(7);                         // uses: 1
    EXPECT_EQ(registry.find(7), object.get());  // uses: 2
    registry.remove(7);
    registry.remove(7);  // the last use erases and drops the reference
    // One insert and two finds made three uses, matched by three removes.
    EXPECT_EQ(registry.find(7), nullptr);
    EXPECT_EQ(object.use_count(), 1);
}

TEST(ObjectRegistry, UnknownIdsFindNullAndRemoveNothing) {
    ObjectRegistry registry;
    registry.remove(3);
    EXPECT_EQ(registry.find(3), nullptr);
}

}  // namespace
