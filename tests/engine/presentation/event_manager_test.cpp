/*
 * Registers handlers under an event id and a name, dispatches ids, and judges the registry by
 * which handlers ran and in what order. The fixture gives each test its own manager and an empty
 * log; recorder handlers append their tag to that log, so one dispatch reads back as a list of
 * tags. Handles start at 1 in a fresh manager, and a refused registration shows as handle 0 with
 * the counter unmoved. The last two tests leave the fixture: one drives the global instance
 * through creation and destruction, the other checks that a payload holder keeps its own copy of a
 * value.
 */
#include "presentation/event_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/math_types.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr int32_t kSetPlayer = 1;
constexpr int32_t kPlayerMode = 15;

class EventManagerTest : public ::testing::Test {
protected:
    // A handler that notes its tag in `calls` each time it runs.
    EventManager::Handler recorder(std::string tag) {
        // The handler captures the fixture pointer, so it may only run while the fixture lives.
        // The tag is pushed as a copy because one handler can run in several dispatches.
        return [this, tag = std::move(tag)](int32_t, const void*, uint32_t) { calls.push_back(tag); };
    }

    EventManager manager;
    std::vector<std::string> calls;
};

TEST_F(EventManagerTest, DispatchRunsNewestHandlerOfTheIdFirst) {
    manager.registerHandler(kPlayerMode, nullptr, recorder("A"));
    manager.registerHandler(kPlayerMode, nullptr, recorder("B"));
    manager.registerHandler(kSetPlayer, nullptr, recorder("other id"));

    manager.dispatch(kPlayerMode, nullptr, 0);

    EXPECT_THAT(calls, ElementsAre("B", "A"));
}

TEST_F(EventManagerTest, NewestFirstOrderSurvivesRehashingAndRemovals) {
    // Many entries on a few ids force the hashed indexes to grow several times.
    std::vector<std::string> expected;
    // The multiples of 3 from 0 to 198 put 67 entries on kPlayerMode. The other 133 each get an id
    // of their own from 101 to 299, which cannot collide with 15.
    for (int i = 0; i < 200; ++i) {
        const std::string tag = std::to_string(i);
        manager.registerHandler(i % 3 == 0 ? kPlayerMode : 100 + i, tag.c_str(), recorder(tag));
        // Inserting at the front builds the expected order newest first: 198, 195, down to 0.
        if (i % 3 == 0) expected.insert(expected.begin(), tag);
    }
    // The tag doubles as the owner name, and 99 is a multiple of 3, so this takes an entry from
    // the middle of the kPlayerMode order and leaves 66.
    manager.removeHandlersByOwner("99");
    std::erase(expected, "99");

    manager.dispatch(kPlayerMode, nullptr, 0);

    EXPECT_THAT(calls, ElementsAreArray(expected));
}

TEST_F(EventManagerTest, DispatchPassesIdDataAndSizeThrough) {
    const int payload[2] = {3, 4};
    int32_t seenId = 0;
    const void* seenData = nullptr;
    uint32_t seenSize = 0;
    manager.registerHandler(kSetPlayer, nullptr, [&](int32_t id, const void* data, uint32_t size) {
        seenId = id;
        seenData = data;
        seenSize = size;
    });

    manager.dispatch(kSetPlayer, payload, sizeof(payload));

    EXPECT_EQ(seenId, kSetPlayer);
    // This compares addresses, not contents: the handler must receive the caller's own pointer,
    // not a copy of the payload.
    EXPECT_EQ(seenData, payload);
    EXPECT_EQ(seenSize, sizeof(payload));
}

TEST_F(EventManagerTest, HandlersChangingTheRegistryDuringDispatchDoNotChangeThatDispatch) {
    // Both handles are declared ahead of the lambda, which captures them by reference. The value
    // of newer is assigned only after registerHandler returns, so a capture by value would hold 0
    // and remove nothing.
    uint32_t older = 0;
    uint32_t newer = 0;
    older = manager.registerHandler(kPlayerMode, nullptr, recorder("older"));
    newer = manager.registerHandler(kPlayerMode, nullptr, [&](int32_t id, const void*, uint32_t) {
        calls.push_back("newer");
        // The handler removes its own entry while it is still running and then goes on using its
        // captures, so dispatch has to keep the callable alive until it returns.
        manager.removeHandler(newer);
        manager.removeHandler(older);
        manager.registerHandler(id, nullptr, recorder("replacement"));
    });

    manager.dispatch(kPlayerMode, nullptr, 0);
    // The older entry was removed mid-dispatch but was in the snapshot.
    EXPECT_THAT(calls, ElementsAre("newer", "older"));

    calls.clear();
    manager.dispatch(kPlayerMode, nullptr, 0);
    EXPECT_THAT(calls, ElementsAre("replacement"));
    // The first dispatch removed both original entries, so the replacement is the only one left.
    EXPECT_EQ(manager.handlerCount(), 1u);
}

TEST_F(EventManagerTest, AHandlerDispatchingAgainLeavesTheOuterDispatchWhole) {
    // The snapshots are kept storage per nesting depth: a nested dispatch must not disturb the outer
    // one's, and the storage stays usable after a handler throws.
    int depth = 0;
    manager.registerHandler(kPlayerMode, nullptr, recorder("mode older"));
    manager.registerHandler(kSetPlayer, nullptr, recorder("player"));
    manager.registerHandler(kPlayerMode, nullptr, [&](int32_t, const void*, uint32_t) {
        calls.push_back("mode newer " + std::to_string(depth));
        // The first run sees depth 0 and goes on; the nested run sees 1 and returns here, which
        // ends the recursion.
        if (depth++ > 0) return;
        // With 40 more handlers the nested kSetPlayer snapshot holds 41 entries against 2 in the
        // outer one, enough to disturb the outer snapshot if they shared storage.
        for (int i = 0; i < 40; ++i) manager.registerHandler(kSetPlayer, nullptr, recorder("added"));
        manager.dispatch(kSetPlayer, nullptr, 0);
        manager.dispatch(kPlayerMode, nullptr, 0);
    });

    manager.dispatch(kPlayerMode, nullptr, 0);

    // Trace: the outer newer handler logs 0, the nested kSetPlayer dispatch runs the 40 added
    // handlers and then player, the nested kPlayerMode dispatch logs "mode newer 1" and "mode
    // older", and the outer dispatch resumes with its own "mode older".
    std::vector<std::string> expected{"mode newer 0"};
    expected.insert(expected.end(), 40, "added");
    expected.insert(expected.end(), {"player", "mode newer 1", "mode older", "mode older"});
    EXPECT_THAT(calls, ElementsAreArray(expected));

    // As the newest entry on its id, the thrower runs first, so the exception leaves dispatch with
    // 41 snapshot entries still to run.
    const uint32_t thrower = manager.registerHandler(
        kSetPlayer, nullptr, [](int32_t, const void*, uint32_t) { throw std::runtime_error("refused"); });
    EXPECT_THROW(manager.dispatch(kSetPlayer, nullptr, 0), std::runtime_error);
    manager.removeHandler(thrower);
    calls.clear();
    manager.dispatch(kSetPlayer, nullptr, 0);
    EXPECT_EQ(calls.size(), 41u);
    EXPECT_EQ(calls.back(), "player");
}

TEST_F(EventManagerTest, DuplicateFixedNameIsRefusedAndCounterStays) {
    const uint32_t first =
        manager.registerHandler(kSetPlayer, "NetworkGameManagerLocal_SetPlayer", recorder("first"));
    // Read after the first registration, so an equal value below shows that the refused one used
    // up no handle.
    const uint32_t counter = manager.nextHandle();

    const uint32_t second =
        manager.registerHandler(kPlayerMode, "NetworkGameManagerLocal_SetPlayer", recorder("second"));

    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 0u);
    EXPECT_EQ(manager.nextHandle(), counter);
    EXPECT_EQ(manager.handlerCount(), 1u);
    manager.dispatch(kSetPlayer, nullptr, 0);
    manager.dispatch(kPlayerMode, nullptr, 0);
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(EventManagerTest, AddHandlerRefusesTakenHandleOrNameAndDiscardsTheNewEntry) {
    struct Case {
        const char* label;
        uint32_t handle;
        const char* name;
    };
    // The entry already present has handle 5 and name "owner". Each case clashes on just one of
    // the two keys, so each uniqueness check is tested alone.
    const Case cases[] = {
        {"same handle", 5, "fresh"},
        {"same name", 6, "owner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EventManager registry;
        ASSERT_TRUE(registry.addHandler({kSetPlayer, 5, "owner", recorder("kept")}).second);

        // The shared pointer's use count reveals whether the registry still holds a copy of the
        // refused handler.
        auto captured = std::make_shared<int>(0);
        // On a clash the call hands back the entry already present together with false.
        auto [existing, inserted] = registry.addHandler(
            {kPlayerMode, c.handle, c.name, [captured](int32_t, const void*, uint32_t) {}});

        EXPECT_FALSE(inserted);
        EXPECT_EQ(existing.handle, 5u);
        EXPECT_EQ(existing.name, "owner");
        EXPECT_EQ(registry.handlerCount(), 1u);
        // Only this test still holds the refused handler's capture.
        EXPECT_EQ(captured.use_count(), 1);
    }
}

TEST_F(EventManagerTest, HandleCounterWrapsToOneAndNeverIssuesZero) {
    manager.setNextHandle(0xFFFFFFFFu);

    EXPECT_EQ(manager.registerHandler(kSetPlayer, nullptr, recorder("last")), 0xFFFFFFFFu);
    EXPECT_EQ(manager.nextHandle(), 1u);
    EXPECT_EQ(manager.registerHandler(kSetPlayer, nullptr, recorder("wrapped")), 1u);
    EXPECT_EQ(manager.nextHandle(), 2u);

    // Wrapping onto a handle still in use fails like any duplicate.
    manager.setNextHandle(1);
    // Handle 1 still belongs to the "wrapped" entry, so the result is 0 and the counter stays at 1
    // instead of skipping ahead.
    EXPECT_EQ(manager.registerHandler(kSetPlayer, nullptr, recorder("clash")), 0u);
    EXPECT_EQ(manager.nextHandle(), 1u);
}

TEST_F(EventManagerTest, GeneratedNamesAreTheHandleInEightLowerCaseHexDigits) {
    const struct {
        uint32_t handle;
        const char* name;
    } cases[] = {
        {10, "__HANDLE0000000a"}, {0xABCDEF12u, "__HANDLEabcdef12"}, {0xFFFFFFFFu, "__HANDLEffffffff"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager.setNextHandle(c.handle);
        ASSERT_EQ(manager.registerHandler(kSetPlayer, nullptr, recorder("x")), c.handle);
        // Removal by the expected text proves the generated name: a wrong digit, letter case or
        // padding would leave the entry in place and the count at 1.
        manager.removeHandlersByOwner(c.name);
        EXPECT_EQ(manager.handlerCount(), 0u);
    }
}

TEST_F(EventManagerTest, RemovalsTakeExactlyTheNamedEntry) {
    const uint32_t byHandle = manager.registerHandler(kSetPlayer, nullptr, recorder("by handle"));
    manager.registerHandler(kSetPlayer, "GameParameterManager_ApplyGameParam", recorder("by name"));
    manager.registerHandler(kSetPlayer, nullptr, recorder("kept"));

    manager.removeHandler(byHandle);
    manager.removeHandlersByOwner("GameParameterManager_ApplyGameParam");
    manager.dispatch(kSetPlayer, nullptr, 0);

    EXPECT_THAT(calls, ElementsAre("kept"));
    // A name freed by removal can be registered again.
    EXPECT_NE(manager.registerHandler(kSetPlayer, "GameParameterManager_ApplyGameParam", recorder("again")),
              0u);
}

TEST_F(EventManagerTest, UnknownOrNullTargetsChangeNothing) {
    manager.registerHandler(kSetPlayer, "owner", recorder("kept"));
    const uint32_t counter = manager.nextHandle();

    manager.removeHandlersByOwner(nullptr);
    manager.removeHandlersByOwner("nobody");
    // Zero is what a refused registration returns, so handing such a result to removeHandler must
    // leave the registry alone.
    manager.removeHandler(0);
    manager.removeHandler(12345);
    manager.dispatch(kPlayerMode, nullptr, 0);

    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(manager.handlerCount(), 1u);
    EXPECT_EQ(manager.nextHandle(), counter);
}

TEST(EventManagerInstanceTest, CreateIsIdempotentAndDestroyClearsTheGlobal) {
    // The test needs a process in which no global manager exists yet, and it destroys its own at
    // the end to keep that true for others.
    ASSERT_EQ(EventManager::getInstance(), nullptr);

    EventManager* created = EventManager::createInstance();
    EXPECT_EQ(created->nextHandle(), 1u);
    EXPECT_EQ(created->handlerCount(), 0u);
    created->registerHandler(kSetPlayer, nullptr, [](int32_t, const void*, uint32_t) {});
    EXPECT_EQ(EventManager::createInstance(), created);
    EXPECT_EQ(EventManager::getInstance(), created);
    // The count still being 1 shows that the second createInstance kept the existing object and
    // its handler instead of starting afresh.
    EXPECT_EQ(created->handlerCount(), 1u);

    EventManager::destroyInstance();
    EXPECT_EQ(EventManager::getInstance(), nullptr);
}

TEST(EventHolderTest, HoldsACopyOfTheReferredValue) {
    int number = 7;
    BattleCore::Vector position{1.0f, 2.0f, 3.0f, 0.0f};
    const char* motion = "motion";
    // The holders are instantiated with reference types but store values, so the writes to number
    // and position below must not show through.
    const EventManager::Holder<int&> numberHolder(number);
    const EventManager::Holder<const BattleCore::Vector&> positionHolder(position);
    const EventManager::Holder<const char* const&> motionHolder(motion);
    number = 8;
    position.x = 9.0f;

    EXPECT_EQ(numberHolder.getSize(), 4);
    EXPECT_EQ(*static_cast<const int*>(numberHolder.getData()), 7);
    EXPECT_EQ(positionHolder.getSize(), 16);
    EXPECT_EQ(static_cast<const BattleCore::Vector*>(positionHolder.getData())->x, 1.0f);
    // A string payload is the pointer value, not the characters.
    EXPECT_EQ(motionHolder.getSize(), static_cast<int32_t>(sizeof(const char*)));
    // getData points at the stored pointer, hence the extra level of indirection; the comparison
    // is between addresses.
    EXPECT_EQ(*static_cast<const char* const*>(motionHolder.getData()), motion);
}

}  // namespace
