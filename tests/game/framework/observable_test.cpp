/*
 * Checks an observable value, list and dictionary, and a plain shared box. The observable types
 * store a change first and then call their listeners within the same call, so a test can count
 * notifications right after it. Writing an equal value still notifies; the dictionary's Merge is
 * different, as it compares first and reports all its changes together. A listener added with the
 * call-now flag is also served once on registration. Equal listeners may be registered more than
 * once, and one removal takes out one registration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/observable_dictionary.h"
#include "game/framework/observable_list.h"
#include "game/framework/observable_value.h"
#include "game/framework/value_box.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// --- ObservableValue ---

TEST(ObservableValueTest, EverySetTellsValueListenersThenHolderListeners) {
    ObservableValue<int> value;
    std::vector<std::string> calls;
    value.AddValueListener([&](int v) { calls.push_back("value " + std::to_string(v)); });
    value.AddHolderListener([&](ObservableValue<int>& holder) {
        // Reading the holder here gives the new value, which shows that it is stored before any
        // listener runs.
        calls.push_back("holder " + std::to_string(holder.get_Value()));
    });

    value.set_Value(3);
    value.set_Value(3);  // the same value notifies again

    EXPECT_THAT(calls, ElementsAre("value 3", "holder 3", "value 3", "holder 3"));
}

// A derived holder that keeps its value elsewhere, as a persisted setting does.
class DoubledValue : public ObservableValue<int> {
public:
    // With 21 stored the getter gives 42, a number the base class does not hold. A listener that
    // sees 42 was therefore served through this override.
    int get_Value() const override { return stored_ * 2; }
    void set_Value(int value) override {
        stored_ = value;
        // Tells the value listeners only, and passes the value as set, not the doubled one the
        // getter would return.
        NotifyValueListeners(value);
    }

private:
    int stored_ = 21;
};

TEST(ObservableValueTest, CallNowPassesTheValueTheGetterGives) {
    DoubledValue value;
    std::vector<int> seen;
    value.AddValueListener([&](int v) { seen.push_back(v); }, true);
    // Through the base reference the call-now path still has to reach the overridden getter, so
    // the holder listener adds 42 as well.
    ObservableValue<int>& base = value;
    int holderCalls = 0;
    base.AddHolderListener([&](ObservableValue<int>& holder) { holderCalls += holder.get_Value(); }, true);

    EXPECT_THAT(seen, ElementsAre(42));
    EXPECT_EQ(holderCalls, 42);
}

TEST(ObservableValueTest, ListenerAddedTwiceRunsTwiceUntilRemovedOnce) {
    ObservableValue<std::string> value("start");
    int calls = 0;
    // Kept in a variable because removal needs a listener equal to the registered one; a lambda
    // written again in place is a different listener and is ignored.
    const ObservableValue<std::string>::ValueListener listener = [&](const std::string&) { ++calls; };
    value.AddValueListener(listener);
    value.AddValueListener(listener);
    value.set_Value("a");
    EXPECT_EQ(calls, 2);

    value.RemoveValueListener(listener);
    value.RemoveValueListener([](const std::string&) {});  // never added: ignored
    value.set_Value("b");
    // The first set counted 2 and the second adds 1 for the registration that is left.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(value.get_Value(), "b");
}

TEST(ObservableValueTest, ListenerErrorPropagatesAfterTheValueIsStored) {
    ObservableValue<int> value;
    int later = 0;
    value.AddValueListener([](int) { throw std::runtime_error("listener failed"); });
    value.AddValueListener([&](int) { ++later; });

    // The exception passes through set_Value to the caller. The new value 9 stays, and the
    // listener after the failing one is not called.
    EXPECT_THROW(value.set_Value(9), std::runtime_error);
    EXPECT_EQ(value.get_Value(), 9);
    EXPECT_EQ(later, 0);
}

TEST(ValueBoxTest, SharedBoxCarriesAValueBetweenCallbacks) {
    auto box = std::make_shared<ValueBox<int>>(1);
    // The lambda copies the pointer, not the box, so both calls raise the same number: 1, 2, 3.
    // The function object may be const because only the box it points to changes.
    const std::function<void()> writer = [box] { box->set_Value(box->get_Value() + 1); };
    writer();
    writer();
    EXPECT_EQ(box->get_Value(), 3);
}

// --- ObservableList ---

struct ListCase {
    // Becomes part of the generated test name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(ObservableList<int>&)> change;
    // Compared twice: with the list the listener was given and with the list as it stands
    // afterwards.
    std::vector<int> expected;
};

class ObservableListChangeTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ObservableListChangeTest, EachChangeNotifiesOnceWithTheChangedList) {
    ObservableList<int> list(std::vector<int>{1, 2, 3});
    std::vector<std::vector<int>> notified;
    // Copies the items, because the reference shows the live list and not a record of this moment.
    list.AddListener([&](const std::vector<int>& items) { notified.push_back(items); });

    GetParam().change(list);

    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0], GetParam().expected);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), GetParam().expected);
}

// Insert accepts an index equal to the count, here 3, and appends. SetSameItem writes 1 over 1 and
// still has to notify once, since set_Item does not compare. Each lambda takes auto& and is turned
// into the std::function of the case.
INSTANTIATE_TEST_SUITE_P(
    Changes, ObservableListChangeTest,
    ::testing::Values(ListCase{"Add", [](auto& l) { l.Add(4); }, {1, 2, 3, 4}},
                      ListCase{"Insert", [](auto& l) { l.Insert(0, 0); }, {0, 1, 2, 3}},
                      ListCase{"InsertAtEnd", [](auto& l) { l.Insert(3, 9); }, {1, 2, 3, 9}},
                      ListCase{"RemoveAt", [](auto& l) { l.RemoveAt(1); }, {1, 3}},
                      ListCase{"Remove", [](auto& l) { EXPECT_TRUE(l.Remove(3)); }, {1, 2}},
                      ListCase{"SetItem", [](auto& l) { l.set_Item(2, 7); }, {1, 2, 7}},
                      ListCase{"SetSameItem", [](auto& l) { l.set_Item(0, 1); }, {1, 2, 3}},
                      ListCase{"Clear", [](auto& l) { l.Clear(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObservableListTest, SilentWhenNothingWasRemovedButClearAlwaysNotifies) {
    ObservableList<int> list;
    int calls = 0;
    list.AddListener([&](const std::vector<int>&) { ++calls; });

    EXPECT_FALSE(list.Remove(5));
    EXPECT_EQ(calls, 0);
    // Clear notifies without looking at whether there was anything to clear, while a Remove that
    // finds nothing stays silent.
    list.Clear();
    EXPECT_EQ(calls, 1);
}

TEST(ObservableListTest, IndexErrorsThrowBeforeAnyChangeOrNotification) {
    ObservableList<int> list(std::vector<int>{1});
    int calls = 0;
    list.AddListener([&](const std::vector<int>&) { ++calls; });

    // With one item, index 1 is still valid for Insert, where it means the end, but not for the
    // other calls. That is why Insert is tried with 2 and the others with 1.
    EXPECT_THROW(list.Insert(2, 0), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(list.set_Item(1, 0), std::out_of_range);
    EXPECT_THROW(list.get_Item(1), std::out_of_range);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.get_Count(), 1u);
}

TEST(ObservableListTest, SuspendedChangesAreReportedOnceOnResume) {
    ObservableList<std::string> list;
    std::vector<std::vector<std::string>> notified;
    list.SuspendNotifications();
    // A call-now listener is served even while suspended.
    list.AddListener([&](const std::vector<std::string>& items) { notified.push_back(items); }, true);
    list.Add("a");
    list.Add("b");
    list.Add("c");
    // The one notification is the call-now from registration; the three additions have been held
    // back.
    EXPECT_EQ(notified.size(), 1u);

    list.ResumeNotifications();
    // Resuming adds a single notification with the final state, not one for each addition.
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_THAT(notified[1], ElementsAre("a", "b", "c"));

    // Resuming notifies even when nothing changed.
    list.SuspendNotifications();
    list.ResumeNotifications();
    EXPECT_EQ(notified.size(), 3u);
}

TEST(ObservableListTest, ReadsDoNotNotify) {
    ObservableList<int> list(std::vector<int>{4, 5, 6});
    int calls = 0;
    list.AddListener([&](const std::vector<int>&) { ++calls; });

    EXPECT_EQ(list.IndexOf(5), 1);
    EXPECT_EQ(list.IndexOf(9), -1);
    EXPECT_TRUE(list.Contains(6));
    EXPECT_EQ(list.Find([](int v) { return v > 4; }), 5);
    // No match gives a default-constructed item, which for int cannot be told from a stored 0.
    EXPECT_EQ(list.Find([](int v) { return v > 9; }), 0);
    std::vector<int> copy(5, 0);
    // The second argument is the position in the target. Three items from position 2 exactly fill
    // five places; from position 3 they would need six, so that call throws.
    list.CopyTo(copy, 2);
    EXPECT_THAT(copy, ElementsAre(0, 0, 4, 5, 6));
    EXPECT_THROW(list.CopyTo(copy, 3), std::out_of_range);
    EXPECT_EQ(calls, 0);
}

TEST(ObservableListTest, ListenerRemovedOnceOfTwoRegistrationsStillRuns) {
    ObservableList<int> list;
    int calls = 0;
    const ObservableList<int>::Listener listener = [&](const std::vector<int>&) { ++calls; };
    list.AddListener(listener);
    list.AddListener(listener);
    list.Add(1);
    EXPECT_EQ(calls, 2);
    list.RemoveListener(listener);
    list.Add(2);
    // Two calls from the first addition and one from the second, as one registration is left.
    EXPECT_EQ(calls, 3);
}

// --- ObservableDictionary ---

class ObservableDictionaryTest : public ::testing::Test {
protected:
    // The listener is added after the two entries, so calls counts only what a test itself
    // changes.
    void SetUp() override {
        dictionary.set_Item("gold", 10);
        dictionary.set_Item("gems", 2);
        dictionary.AddListener([this](const std::unordered_map<std::string, int>&) { ++calls; });
    }

    ObservableDictionary<std::string, int> dictionary;
    int calls = 0;
};

TEST_F(ObservableDictionaryTest, SetNotifiesAlsoWithTheValueAlreadyStored) {
    dictionary.set_Item("gold", 10);
    dictionary.set_Item("keys", 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(dictionary.get_Item("keys"), 1);
}

TEST_F(ObservableDictionaryTest, FailedOrEmptyChangesDoNotNotify) {
    // Unlike set_Item, Add refuses a key that is already there and leaves its value at 10.
    EXPECT_THROW(dictionary.Add("gold", 1), std::invalid_argument);
    EXPECT_EQ(dictionary.get_Item("gold"), 10);
    EXPECT_FALSE(dictionary.Remove("absent"));
    EXPECT_THROW(dictionary.get_Item("absent"), std::out_of_range);
    EXPECT_EQ(calls, 0);

    EXPECT_TRUE(dictionary.Remove("gems"));
    dictionary.Add("keys", 3);
    dictionary.Clear();
    // The removal, the addition and the clearing have notified once each.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(dictionary.get_Count(), 0u);
}

struct MergeCase {
    const char* name;
    std::unordered_map<std::string, int> other;
    int notifications;
    std::unordered_map<std::string, int> expected;
};

// Starts from the fixture's gold 10 and gems 2; the rows are written against these two entries.
class ObservableDictionaryMergeTest : public ObservableDictionaryTest,
                                      public ::testing::WithParamInterface<MergeCase> {};

TEST_P(ObservableDictionaryMergeTest, NotifiesOnceOnlyWhenSomethingChanged) {
    dictionary.Merge(GetParam().other);
    EXPECT_EQ(calls, GetParam().notifications);
    using Map = std::unordered_map<std::string, int>;
    // Both sides are compared as maps because the iteration order of the entries is not fixed.
    EXPECT_EQ(Map(dictionary.begin(), dictionary.end()), GetParam().expected);
}

// EqualValues finds nothing to write and stays silent. ChangedValues alters two entries but is
// still reported once. Keys the other map lacks are kept, as gems in OneNewKey shows.
INSTANTIATE_TEST_SUITE_P(
    Merges, ObservableDictionaryMergeTest,
    ::testing::Values(
        MergeCase{"Empty", {}, 0, {{"gold", 10}, {"gems", 2}}},
        MergeCase{"EqualValues", {{"gold", 10}, {"gems", 2}}, 0, {{"gold", 10}, {"gems", 2}}},
        MergeCase{"OneNewKey", {{"gold", 10}, {"keys", 1}}, 1, {{"gold", 10}, {"gems", 2}, {"keys", 1}}},
        MergeCase{"ChangedValues", {{"gold", 11}, {"gems", 3}}, 1, {{"gold", 11}, {"gems", 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A value whose comparison can fail, to break a merge midway.
struct Fragile {
    int value = 0;
    // A negative number on either side makes the comparison throw, so a test can choose at which
    // entry a merge breaks.
    bool operator==(const Fragile& other) const {
        if (value < 0 || other.value < 0) {
            throw std::runtime_error("cannot compare");
        }
        return value == other.value;
    }
};

TEST(ObservableDictionaryMergeErrorTest, ErrorMidwayPropagatesWithoutNotification) {
    ObservableDictionary<std::string, Fragile> dictionary;
    dictionary.set_Item("a", Fragile{1});
    int calls = 0;
    dictionary.AddListener([&](const auto&) { ++calls; });

    // A vector keeps this order, so "new" is inserted before the comparison for "a" throws. With
    // an unordered map either could come first.
    const std::vector<std::pair<std::string, Fragile>> other{{"new", Fragile{5}}, {"a", Fragile{-1}}};
    EXPECT_THROW(dictionary.Merge(other), std::runtime_error);
    EXPECT_EQ(calls, 0);
    // A failed merge is not rolled back: the entry written before the error stays, although no
    // listener was told of it.
    EXPECT_TRUE(dictionary.ContainsKey("new"));
}

TEST(ObservableDictionaryReadTest, ReadsAndCallNow) {
    ObservableDictionary<std::string, int> dictionary(
        std::unordered_map<std::string, int>{{"a", 1}, {"b", 2}});
    std::vector<std::size_t> sizes;
    dictionary.AddListener([&](const auto& entries) { sizes.push_back(entries.size()); }, true);

    int value = 0;
    EXPECT_TRUE(dictionary.TryGetValue("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(dictionary.TryGetValue("c", value));
    EXPECT_THAT(dictionary.get_Keys(), UnorderedElementsAre("a", "b"));
    EXPECT_THAT(dictionary.get_Values(), UnorderedElementsAre(1, 2));
    // The single entry comes from the call-now at registration; none of the reads added another.
    EXPECT_THAT(sizes, ElementsAre(2u));
}

}  // namespace
