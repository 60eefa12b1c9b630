/*
 * Checks the general helpers for lists, arrays, maps, callbacks, random picks, marked JSON text
 * and retries. Sorted insertion and retrying run from parameter tables; the others are single
 * tests on small literal inputs. Where order matters, calls are written to a journal or folded
 * into a number so that a wrong order changes the result. Retry takes its sleep function as an
 * argument, so no test waits for real time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/array_util.h"
#include "game/framework/collection_util.h"
#include "game/framework/delegate_util.h"
#include "game/framework/dictionary_util.h"
#include "game/framework/list_util.h"
#include "game/framework/random_source.h"
#include "game/framework/retry_util.h"
#include "game/framework/text_data_util.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::LogType;
using platform::testing::LogCapture;
using ::testing::ElementsAre;

// A value that remembers which insertion it came from, compared by value only.
struct Tagged {
    int value;
    char tag;
    bool operator<(const Tagged& other) const { return value < other.value; }
    bool operator>(const Tagged& other) const { return value > other.value; }
};

// One insertion: the starting list, the new item, the direction, the values expected afterwards
// and the index where the new item must land.
struct InsertCase {
    std::vector<int> list;
    int item;
    bool descending;
    std::vector<int> expected;
    std::size_t newIndex;
};

class InsertSortedTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertSortedTest, KeepsTheOrderAndPlacesEqualItemsAsSpecified) {
    const InsertCase& c = GetParam();
    std::vector<Tagged> list;
    // Elements already present carry 'o' and the inserted one 'n', which tells equal values apart.
    for (int v : c.list) list.push_back({v, 'o'});
    if (c.descending) {
        ListUtil::InsertSortedDescending(list, Tagged{c.item, 'n'});
    } else {
        ListUtil::InsertSorted(list, Tagged{c.item, 'n'});
    }
    std::vector<int> values;
    for (const Tagged& t : list) values.push_back(t.value);
    EXPECT_EQ(values, c.expected);
    // The values alone would read 1, 3, 3, 5 whichever 3 was new; the tag settles which one it is.
    EXPECT_EQ(list[c.newIndex].tag, 'n');
}

// Ascending insertion places an item before its equal, as 3 into {1, 3, 5} lands at index 1. An
// item equal to the last element goes behind it instead: 5 lands at index 3, and in the descending
// list 1 does the same.
INSTANTIATE_TEST_SUITE_P(Cases, InsertSortedTest,
                         ::testing::Values(InsertCase{{1, 3, 5}, 3, false, {1, 3, 3, 5}, 1},
                                           InsertCase{{1, 3, 5}, 1, false, {1, 1, 3, 5}, 0},
                                           InsertCase{{1, 3, 5}, 5, false, {1, 3, 5, 5}, 3},
                                           InsertCase{{1, 3, 5}, 4, false, {1, 3, 4, 5}, 2},
                                           InsertCase{{}, 7, false, {7}, 0},
                                           InsertCase{{5, 3, 1}, 0, true, {5, 3, 1, 0}, 3},
                                           InsertCase{{5, 3, 1}, 9, true, {9, 5, 3, 1}, 0},
                                           InsertCase{{5, 3, 1}, 2, true, {5, 3, 2, 1}, 2},
                                           InsertCase{{5, 3, 1}, 1, true, {5, 3, 1, 1}, 3}));

struct Disposable {
    // Borrowed, so the journal has to outlive the element.
    std::vector<std::string>* journal;
    std::string name;
    void Dispose() { journal->push_back("dispose " + name); }
};

TEST(ListUtilTest, DisposeAllRunsTheActionThenTheDisposalInOrderAndEmptiesTheList) {
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Disposable>> list;
    list.push_back(std::make_unique<Disposable>(Disposable{&journal, "a"}));
    list.push_back(std::make_unique<Disposable>(Disposable{&journal, "b"}));
    ListUtil::DisposeAll(list, [&](auto& d) { journal.push_back("act " + d->name); });
    // Action and disposal alternate per element; "b" is not touched until "a" has been disposed
    // of.
    EXPECT_THAT(journal, ElementsAre("act a", "dispose a", "act b", "dispose b"));
    EXPECT_TRUE(ListUtil::IsEmpty(list));
}

TEST(ArrayUtilTest, AppendGrowsAnEmptyArrayAndRemoveAtShiftsTheRest) {
    std::vector<std::string> array;
    EXPECT_EQ(ArrayUtil::Append(array, std::string("a")), "a");
    // AppendNew returns a reference to the fresh last element, which the assignment then fills in
    // place.
    ArrayUtil::AppendNew(array) = "b";
    ArrayUtil::Append(array, std::string("c"));
    ArrayUtil::RemoveAt(array, 1);
    EXPECT_THAT(array, ElementsAre("a", "c"));
}

TEST(ArrayUtilTest, RemoveAtOutsideTheArrayLogsAndChangesNothing) {
    // The two nearest bad indices for a two-element array: one below the start, and the size
    // itself.
    for (int index : {-1, 2}) {
        std::vector<int> array = {1, 2};
        // Created anew for each index, so the count of one error covers a single call.
        LogCapture log;
        ArrayUtil::RemoveAt(array, index);
        EXPECT_THAT(array, ElementsAre(1, 2));
        EXPECT_TRUE(log.contains(ArrayUtil::kBadIndexMessage + std::to_string(index)));
        EXPECT_EQ(log.count(LogType::Error), 1u);
    }
}

TEST(DictionaryUtilTest, MergeTakesLaterValuesAndLeavesTheInputs) {
    const std::map<std::string, int> first = {{"a", 1}, {"b", 2}};
    const std::map<std::string, int> second = {{"b", 3}};
    const std::map<std::string, int> third = {{"c", 4}};
    // Key "b" is in both maps and the later value 3 replaces 2; "a" has no rival and stays.
    EXPECT_EQ(DictionaryUtil::Merge(first, second), (std::map<std::string, int>{{"a", 1}, {"b", 3}}));
    EXPECT_EQ(DictionaryUtil::Merge(first, second, third).size(), 3u);
    EXPECT_EQ(first.at("b"), 2);
    EXPECT_EQ(second.at("b"), 3);
}

struct Animal {
    // Makes the type polymorphic, which a runtime type check through an Animal pointer requires.
    virtual ~Animal() = default;
};
struct Cat : Animal {};
struct Dog : Animal {};

TEST(CollectionUtilTest, FilterByTypeKeepsTheMatchesInOrder) {
    Cat c1, c2;
    Dog d;
    // The null entry sits between matches and must be left out of the result as well as the dog.
    const std::vector<Animal*> all = {&c1, &d, nullptr, &c2};
    EXPECT_THAT(CollectionUtil::FilterByType<Cat>(all), ElementsAre(&c1, &c2));
    int sum = 0;
    // Shifting by a decimal place records the visiting order: 1, then 12, then 123. A plain sum
    // would be 6 in any order.
    CollectionUtil::ForEach(std::vector<int>{1, 2, 3}, [&](int v) { sum = sum * 10 + v; });
    EXPECT_EQ(sum, 123);
}

TEST(DelegateUtilTest, SafeInvokeSkipsEmptyCallbacks) {
    int calls = 0;
    DelegateUtil::SafeInvoke(Delegate<int>(), 1);
    DelegateUtil::SafeInvoke(std::function<void(int, int)>(), 1, 2);
    DelegateUtil::SafeInvoke(Delegate<int>([&](int v) { calls += v; }), 2);
    MulticastDelegate<int> chain;
    // The chain is still empty here, so the 5 is not added; the total of 5 comes from the 2 above
    // and the 3 below.
    DelegateUtil::SafeInvoke(chain, 5);
    chain.Add([&](int v) { calls += v; });
    DelegateUtil::SafeInvoke(chain, 3);
    EXPECT_EQ(calls, 5);
}

TEST(RandomSourceTest, PickOfAnEmptyListIsNullAndOtherwiseAnElement) {
    RandomSource random(7);
    // An empty list is a valid input and gives null, so callers have to check the result.
    EXPECT_EQ(random.Pick(std::vector<Animal*>{}), nullptr);
    Cat c;
    Dog d;
    const std::vector<Animal*> both = {&c, &d};
    bool sawCat = false, sawDog = false;
    // The seed is fixed, so whether both elements appear within 64 draws does not vary between
    // runs.
    for (int i = 0; i < 64; ++i) {
        Animal* picked = random.Pick(both);
        sawCat |= picked == &c;
        sawDog |= picked == &d;
    }
    EXPECT_TRUE(sawCat && sawDog);
}

struct Row {
    int id = 0;
    std::string name;
};
// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of Row. A missing key makes at() throw.
void from_json(const nlohmann::json& j, Row& row) {
    j.at("id").get_to(row.id);
    j.at("name").get_to(row.name);
}

TEST(TextDataUtilTest, ParseIfContainsConvertsMarkedTextOnly) {
    std::vector<Row> rows;
    TextDataUtil::ParseIfContains(R"({"id": 3, "name": "Ken"})", rows, "\"id\"");
    // The marker, quotes included, does not occur here, so the text is passed over and no row is
    // added.
    TextDataUtil::ParseIfContains("plain text", rows, "\"id\"");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Ken");
    // The marker is present but the JSON breaks off after the colon; the parse failure reaches the
    // caller as invalid_argument.
    EXPECT_THROW(TextDataUtil::ParseIfContains(R"({"id": )", rows, "\"id\""), std::invalid_argument);
}

// Retry: a listed failure is retried after a delay, an unlisted one passes straight through.
struct RetryCase {
    const char* name;
    // Chooses whether the function throws the type given in the retry list or one outside it.
    bool listed;
    int attempts;
    int expectedCalls;
    int expectedSleeps;
    std::string expectedMessage;
};

class RetryTest : public ::testing::TestWithParam<RetryCase> {};

TEST_P(RetryTest, AlwaysFailing) {
    const RetryCase& c = GetParam();
    const std::type_index listed[] = {typeid(std::out_of_range)};
    int calls = 0;
    std::vector<std::chrono::milliseconds> sleeps;
    // Records each requested delay instead of waiting, which lets the test check both their number
    // and their length.
    const auto sleep = [&](std::chrono::milliseconds d) { sleeps.push_back(d); };
    const std::function<int()> failing = [&]() -> int {
        ++calls;
        if (c.listed) throw std::out_of_range("try " + std::to_string(calls));
        // logic_error is the base class of the listed out_of_range, so listing a derived type must
        // not catch its base.
        throw std::logic_error("unlisted");
    };
    try {
        RetryUtil::Retry(failing, listed, 25, c.attempts, sleep);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(e.what(), c.expectedMessage);
        if (c.listed) {
            // typeid on the reference gives the dynamic type: the listed failure comes out wrapped
            // as exactly runtime_error, not as the original out_of_range.
            EXPECT_EQ(typeid(e), typeid(std::runtime_error));
        }
    }
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_EQ(sleeps.size(), static_cast<std::size_t>(c.expectedSleeps));
    for (auto d : sleeps) EXPECT_EQ(d.count(), 25);
}

// Three listed failures need two sleeps, as none follows the last attempt, and their messages are
// joined with a newline after each. An unlisted failure ends after one call with its own message.
// Zero attempts never call the function, yet still end in an exception, with empty text.
INSTANTIATE_TEST_SUITE_P(Cases, RetryTest,
                         ::testing::Values(RetryCase{"Listed", true, 3, 3, 2, "try 1\ntry 2\ntry 3\n"},
                                           RetryCase{"Unlisted", false, 3, 1, 0, "unlisted"},
                                           RetryCase{"NoAttempts", true, 0, 0, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RetryUtilTest, TheFirstResultEndsTheRetriesAndRunWrapsAnAction) {
    const std::type_index listed[] = {typeid(std::out_of_range)};
    int calls = 0;
    const std::function<int()> flaky = [&] {
        // Fails on the first call and succeeds on the second, so two of the five permitted
        // attempts are used.
        if (++calls < 2) throw std::out_of_range("once");
        return 42;
    };
    const auto noSleep = [](std::chrono::milliseconds) {};
    EXPECT_EQ(RetryUtil::Retry(flaky, listed, 0, 5, noSleep), 42);
    EXPECT_EQ(calls, 2);

    int runs = 0;
    // An action without a result follows the same rule: after the third listed failure the caller
    // gets runtime_error.
    EXPECT_THROW(RetryUtil::Run(
                     [&] {
                         ++runs;
                         throw std::out_of_range("no");
                     },
                     listed, 0, 3, noSleep),
                 std::runtime_error);
    EXPECT_EQ(runs, 3);
}

}  // namespace
