/*
 * Exercises a growable list, a table of weighted choices and a reference that notices when a
 * pooled object goes back to its pool. The list and table tests work on plain values. The pool
 * tests need the runtime fixture and reset the shared pool around each test, so that no object is
 * carried over.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/framework/buffer_list.h"
#include "game/framework/pooled_object_ref.h"
#include "game/framework/to_object_pool.h"
#include "game/framework/weighted_table.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

TEST(BufferList, GrowsByDoublingFrom32AndInsertsAtTheSizeAsAppend) {
    BufferList<int> list;
    for (int i = 0; i < 32; ++i) list.Add(i);
    EXPECT_EQ(list.capacity(), 32);
    list.Add(32);
    EXPECT_EQ(list.capacity(), 64);
    // The index equals the size of 33, which is allowed and appends. The insertion at 0 then
    // shifts everything up by one and brings the size to 35.
    list.Insert(list.size, 99);
    EXPECT_EQ(list[33], 99);
    list.Insert(0, -1);
    EXPECT_EQ(list[0], -1);
    EXPECT_EQ(list[1], 0);
    EXPECT_EQ(list.size, 35);
    EXPECT_THROW(list[64], std::out_of_range);

    EXPECT_TRUE(list.Remove(99));
    // The leading -1 moved the value 32 to index 33; with 99 gone it is the last element, so Pop
    // returns it.
    EXPECT_EQ(list.IndexOf(32), 33);
    EXPECT_EQ(list.Pop(), 32);
    // Clear keeps the storage for reuse, while Release gives it up; popping from the empty list
    // then yields the default value 0.
    list.Clear();
    EXPECT_EQ(list.capacity(), 64);
    list.Release();
    EXPECT_EQ(list.capacity(), 0);
    EXPECT_EQ(list.ToArray(), nullptr);
    EXPECT_EQ(list.Pop(), 0);
}

TEST(BufferList, SortIsStableAndOrdersAReversedList) {
    BufferList<std::pair<int, char>> list;
    for (const auto& item : {std::pair{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}}) list.Add(item);
    // The comparator's sign gives the order and zero means equal. Equal keys keep their insertion
    // order: e, then b and d, then a and c.
    list.Sort([](const auto& x, const auto& y) { return x.first - y.first; });
    std::string order;
    list.ForEach([&](const auto& item) { order += item.second; });
    EXPECT_EQ(order, "ebdac");

    BufferList<int> reversed;
    for (int i = 50; i > 0; --i) reversed.Add(i);
    reversed.Sort([](int x, int y) { return x - y; });
    for (int i = 0; i < 50; ++i) EXPECT_EQ(reversed[i], i + 1);
    // The array's length is the element count of 50, not a larger capacity left over from growth.
    EXPECT_EQ(reversed.ToArray()->size(), 50u);
}

TEST(WeightedTable, PickByValueFollowsTheWeights) {
    WeightedTable<std::string> table;
    table.Add("first", 3);
    table.Add("second", 1);
    // Upper bounds are inclusive: weight 3 covers the values 0 to 3 and the next weight of 1
    // covers 4. The value 5 lies beyond the total of 4 and gives an empty string.
    for (int value = 0; value <= 3; ++value) EXPECT_EQ(table.PickByValue(value), "first") << value;
    EXPECT_EQ(table.PickByValue(4), "second");
    EXPECT_EQ(table.PickByValue(5), "");
    EXPECT_EQ(table.PickAndRemoveByValue(4), "second");
    EXPECT_EQ(table.total(), 3);
    EXPECT_EQ(table.Filter([](const std::string& item) { return item == "none"; }).total(), 0);
}

TEST(WeightedTable, PickDrawsInProportionAndNeverPicksAZeroWeight) {
    WeightedTable<int> table;
    table.Add(0, 0);
    table.Add(1, 3);
    table.Add(2, 1);
    RandomSource random(12345);
    int counts[3] = {};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++counts[table.Pick(random)];
    EXPECT_EQ(counts[0], 0);
    // Weights 3 and 1 make 75 and 25 percent. At 100000 draws the standard deviation is about 0.14
    // points, so a tolerance of 1 leaves wide room.
    EXPECT_NEAR(counts[1] * 100.0 / kDraws, 75.0, 1.0);
    EXPECT_NEAR(counts[2] * 100.0 / kDraws, 25.0, 1.0);
}

class PooledObjectRefTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        TOPoolableObject::RegisterType(platform::TypeRegistry::instance());
        TOObjectPool::Reset();
    }
    void TearDown() override {
        // The pool is emptied before the runtime fixture is taken down.
        TOObjectPool::Reset();
        RuntimeTest::TearDown();
    }
};

TEST_F(PooledObjectRefTest, GoesEmptyOnceTheObjectReturnsToItsPool) {
    const platform::Ref<platform::GameObject> prefab = platform::GameObject::Create("Spark");
    prefab->AddComponent<TOPoolableObject>();
    platform::GameObject* made = TOObjectPool::Instantiate(*prefab);
    PooledObjectRef<platform::GameObject> ref(made);
    EXPECT_EQ(ref.Get(), made);
    TOObjectPool::Destroy(*made);
    EXPECT_EQ(ref.Get(), nullptr);
    // The pool hands out the same object again at the same address, yet the old reference stays
    // empty: it belongs to the earlier use and does not come back to life.
    EXPECT_EQ(TOObjectPool::Instantiate(*prefab), made);
    EXPECT_EQ(ref.Get(), nullptr);

    const platform::Ref<platform::GameObject> plain = platform::GameObject::Create("Plain");
    PooledObjectRef<platform::GameObject> plainRef;
    plainRef.Set(plain.get(), true);
    EXPECT_EQ(plainRef.Get(), plain.get());
    // This object has no poolable component, so its reference lasts until destruction, which takes
    // effect at the tick.
    platform::Object::Destroy(plain);
    tick();
    EXPECT_EQ(plainRef.Get(), nullptr);
}

}  // namespace
