#include "game/framework/reflection_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::kInstance;
using platform::kNonPublic;
using platform::kPublic;
using platform::kStatic;

class Counter : public platform::Behaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry) {
        registry.add<Counter>("ReflectionUtilTest.Counter")
            .field("count_", &Counter::count_, kInstance | kNonPublic)
            .field("label", &Counter::label)
            .property<int>(
                "Doubled", [](const Counter& c) { return c.count_ * 2; }, [](Counter&, int) {},
                kInstance | kNonPublic)
            .staticField("instances_", &instances_, kStatic | kNonPublic)
            .method("Clear", &Counter::Clear, kInstance | kNonPublic)
            .method("Add", &Counter::Add, kInstance | kNonPublic)
            .method("Label", &Counter::Label);
    }
    int count() const { return count_; }
    std::string label = "tally";
    static inline int instances_ = 3;

private:
    void Clear() { count_ = 0; }
    int Add(int amount) { return count_ += amount; }
    std::string Label() const { return label + "!"; }
    int count_ = 21;
};

class SpecialCounter : public Counter {
public:
    static void RegisterType(platform::TypeRegistry& registry) {
        registry.add<SpecialCounter>("ReflectionUtilTest.SpecialCounter").base<Counter>();
    }
};

class Bag : public platform::Behaviour, public ItemEnumerable {
public:
    void VisitItems(const std::function<void(const std::any&)>& visitor) const override {
        for (const std::any& item : items) visitor(item);
    }
    std::vector<std::any> items;
};

class ReflectionUtilTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        Counter::RegisterType(platform::TypeRegistry::instance());
        SpecialCounter::RegisterType(platform::TypeRegistry::instance());
    }
};

TEST_F(ReflectionUtilTest, ReadsWalkUpFromTheRunTimeTypeAndFollowTheFlags) {
    const platform::Ref<SpecialCounter> counter =
        platform::GameObject::Create("c")->AddComponent<SpecialCounter>();
    int value = -1;
    EXPECT_TRUE(ReflectionUtil::TryGetInstanceFieldValue(*counter, "count_", value));
    EXPECT_EQ(value, 21);
    EXPECT_TRUE(ReflectionUtil::TryGetPropertyValue(*counter, "Doubled", value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(ReflectionUtil::TryGetStaticFieldValue(*counter, "instances_", value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(ReflectionUtil::HasProperty<int>(*counter, "Doubled"));

    // A public field is not found with the non-public flags; a missing one gives the default.
    std::string label = "x";
    EXPECT_FALSE(ReflectionUtil::TryGetPropertyValue(*counter, "label", label));
    EXPECT_EQ(label, "");
    EXPECT_TRUE(ReflectionUtil::TryGetFieldValue(*counter, kInstance | kPublic, "label", label));
    EXPECT_EQ(label, "tally");
    EXPECT_FALSE(ReflectionUtil::TryGetInstanceFieldValue(*counter, "missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_THROW(ReflectionUtil::TryGetInstanceFieldValue(*counter, "count_", label), std::bad_any_cast);
}

TEST_F(ReflectionUtilTest, ForEachItemVisitsEveryItemAsItsType) {
    const platform::Ref<Bag> bag = platform::GameObject::Create("bag")->AddComponent<Bag>();
    bag->items = {1, 2, 3};
    int sum = 0;
    ReflectionUtil::ForEachItem<int>(bag.get(), [&](const int& v) { sum += v; });
    EXPECT_EQ(sum, 6);
    ReflectionUtil::ForEachItem<int>(nullptr, [&](const int&) { sum = -1; });
    EXPECT_EQ(sum, 6);
    bag->items.emplace_back(std::string("four"));
    EXPECT_THROW(ReflectionUtil::ForEachItem<int>(bag.get(), [](const int&) {}), std::bad_any_cast);
    const platform::Ref<Counter> counter = platform::GameObject::Create("c")->AddComponent<Counter>();
    EXPECT_THROW(ReflectionUtil::ForEachItem<int>(counter.get(), [](const int&) {}), std::invalid_argument);
}

TEST_F(ReflectionUtilTest, WritesAndCallsReachNonPublicMembersOfBases) {
    const platform::Ref<SpecialCounter> counter =
        platform::GameObject::Create("c")->AddComponent<SpecialCounter>();
    EXPECT_TRUE(ReflectionUtil::SetInstanceField(*counter, "count_", 7));
    EXPECT_EQ(counter->count(), 7);
    EXPECT_TRUE(ReflectionUtil::SetStaticField(*counter, "instances_", 9));
    EXPECT_EQ(Counter::instances_, 9);
    Counter::instances_ = 3;
    EXPECT_FALSE(ReflectionUtil::SetInstanceField(*counter, "label", std::string("x")));
    EXPECT_FALSE(ReflectionUtil::SetInstanceField(*counter, "missing", 1));
    EXPECT_THROW(ReflectionUtil::SetInstanceField(*counter, "count_", std::string("x")), std::bad_any_cast);
    EXPECT_EQ(counter->count(), 7);

    EXPECT_TRUE(ReflectionUtil::InvokeMethod(*counter, "Clear"));
    EXPECT_EQ(counter->count(), 0);
    EXPECT_FALSE(ReflectionUtil::InvokeMethod(*counter, "Missing"));
}

TEST_F(ReflectionUtilTest, TryInvokeMethodHandsBackTheReturnValueOfAMethodOfABase) {
    const platform::Ref<SpecialCounter> counter =
        platform::GameObject::Create("c")->AddComponent<SpecialCounter>();
    int total = -1;
    EXPECT_TRUE(ReflectionUtil::TryInvokeMethod(*counter, kInstance | kNonPublic, "Add", 4, total));
    EXPECT_EQ(total, 25);
    EXPECT_EQ(counter->count(), 25);
    std::string label;
    EXPECT_TRUE(ReflectionUtil::TryInvokeMethod(*counter, kInstance | kPublic, "Label", {}, label));
    EXPECT_EQ(label, "tally!");

    // Absent, or not matching the flags: false and the default.
    EXPECT_FALSE(ReflectionUtil::TryInvokeMethod(*counter, kInstance | kPublic, "Add", 4, total));
    EXPECT_EQ(total, 0);
    EXPECT_FALSE(ReflectionUtil::TryInvokeMethod(*counter, kInstance | kNonPublic, "Missing", {}, total));
    // A method returning nothing runs and leaves the default.
    EXPECT_TRUE(ReflectionUtil::TryInvokeMethod(*counter, kInstance | kNonPublic, "Clear", {}, total));
    EXPECT_EQ(counter->count(), 0);
    EXPECT_EQ(total, 0);

    EXPECT_THROW(ReflectionUtil::TryInvokeMethod(*counter, kInstance | kNonPublic, "Add", 1, label),
                 std::bad_any_cast);
    EXPECT_THROW(
        ReflectionUtil::TryInvokeMethod(*counter, kInstance | kNonPublic, "Add", std::string("x"), total),
        std::invalid_argument);
    EXPECT_EQ(counter->count(), 1);  // the call with the wrong result type still ran
}

}  // namespace
