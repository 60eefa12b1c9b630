/*
 * Pushes named events with optional owned payloads into a queue and flushes them to a host that
 * records each send. The recording host copies the payload bytes during the call, and a payload
 * that counts its own destruction shows when ownership ends. Most tests use the fixture's own
 * queue; the ones on the global queue go through create, post and destroy, and teardown removes
 * whatever global queue remains. The last test registers the host with a real engine, where the
 * queue has to be destroyed before the engine for its final flush to arrive.
 */
#include "presentation/event_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ext_interface.h"
#include "base/math_types.h"
#include "base/sys/fixed_block_pool.h"
#include "battle/engine.h"
#include "null_ext_interface.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// One sendEvent call, with the payload bytes copied while they were valid.
struct SentEvent {
    std::string name;
    int value;
    // Kept apart from bytes so that a null payload can be told from one of size zero.
    bool hasData;
    std::vector<unsigned char> bytes;
    int a;
    int b;
};

class RecordingHost : public NullExtInterface {
public:
    void sendEvent(const std::string& name, int value, const void* payload, int payloadSize, int a,
                   int b) override {
        const auto* bytes = static_cast<const unsigned char*>(payload);
        // A null payload is recorded as payloadSize zero bytes, so a null pointer sent with a
        // nonzero size would show up as a non-empty vector.
        sent.push_back({name, value, payload != nullptr,
                        payload ? std::vector<unsigned char>(bytes, bytes + payloadSize)
                                : std::vector<unsigned char>(static_cast<size_t>(payloadSize)),
                        a, b});
        // The hook runs after the event is recorded, so a test can push, remove or flush from
        // inside a send and still find the event in the list.
        if (onSend) onSend(name);
    }

    std::vector<SentEvent> sent;
    std::function<void(const std::string&)> onSend;
};

// A payload that counts its own destruction, to show who frees it.
class CountedPayload final : public EventManager::HolderBase {
public:
    // Only a reference to the counter is kept, so the counter has to outlive the payload.
    explicit CountedPayload(int& destroyed) : destroyed_(destroyed) {}
    ~CountedPayload() override { ++destroyed_; }
    const void* getData() const override { return &tag_; }
    int32_t getSize() const override { return sizeof(tag_); }

private:
    int& destroyed_;
    int tag_ = 0;
};

// Copies the raw object representation, so T must be trivially copyable, and any padding bytes
// would take part in a comparison.
template <class T>
std::vector<unsigned char> bytesOf(const T& value) {
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

std::vector<std::string> namesOf(const std::vector<SentEvent>& sent) {
    std::vector<std::string> names;
    for (const SentEvent& e : sent) names.push_back(e.name);
    return names;
}

class EventQueueTest : public ::testing::Test {
protected:
    // Also runs after tests that created no global queue, and after ones an ASSERT ended early, so
    // a leftover queue cannot reach the next test.
    void TearDown() override { EventQueue::destroyInstance(); }

    EventQueue queue;
    RecordingHost host;
    int destroyed = 0;
};

TEST_F(EventQueueTest, FlushSendsEveryEventOldestFirstWithItsPayloadAndWords) {
    const BattleCore::Vector position{1.5f, -2.0f, 3.25f, 1.0f};
    queue.push("gamesys_setup_stage_effect", -1, std::make_unique<EventManager::Holder<int>>(7));
    queue.push("evt_effect_down_light", 1,
               std::make_unique<EventManager::Holder<const BattleCore::Vector&>>(position), 1, 2);
    queue.push("evt_cameraanim_end", 0);

    queue.flush(&host);

    ASSERT_EQ(host.sent.size(), 3u);
    const SentEvent& number = host.sent[0];
    EXPECT_EQ(number.name, "gamesys_setup_stage_effect");
    EXPECT_EQ(number.value, -1);
    EXPECT_EQ(number.bytes, bytesOf(7));
    // The two trailing words were left out of the push and arrive as 0.
    EXPECT_EQ(number.a, 0);
    EXPECT_EQ(number.b, 0);

    const SentEvent& vector = host.sent[1];
    EXPECT_EQ(vector.name, "evt_effect_down_light");
    EXPECT_EQ(vector.value, 1);
    EXPECT_EQ(vector.bytes, bytesOf(position));
    EXPECT_EQ(vector.a, 1);
    EXPECT_EQ(vector.b, 2);

    const SentEvent& bare = host.sent[2];
    EXPECT_EQ(bare.name, "evt_cameraanim_end");
    EXPECT_FALSE(bare.hasData);
    EXPECT_THAT(bare.bytes, IsEmpty());

    EXPECT_EQ(queue.size(), 0u);
    // A second flush with nothing queued must not send the earlier events again.
    queue.flush(&host);
    EXPECT_EQ(host.sent.size(), 3u);
}

TEST_F(EventQueueTest, FlushWithoutHostDropsEventsAndFreesPayloads) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*flush)(EventQueue&);
    };
    const Case cases[] = {
        {"null host", [](EventQueue& q) { q.flush(nullptr); }},
        // No engine exists in this test program, so the engine's host is missing too.
        {"no engine", [](EventQueue& q) { q.flush(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        destroyed = 0;
        queue.push("evt_a", 0, std::make_unique<CountedPayload>(destroyed));
        queue.push("evt_b", 0);
        queue.push("evt_c", 0, std::make_unique<CountedPayload>(destroyed));

        c.flush(queue);

        EXPECT_EQ(queue.size(), 0u);
        // Two of the three events carry a payload, and both must be freed even though nothing was
        // sent.
        EXPECT_EQ(destroyed, 2);
    }
}

TEST_F(EventQueueTest, RemoveByNameDropsAllOfThatNameAndKeepsTheOthersInOrder) {
    queue.push("evt_keep", 1);
    queue.push("evt_drop", 0, std::make_unique<CountedPayload>(destroyed));
    queue.push("evt_other", 2);
    queue.push("evt_drop", 0);
    queue.push("evt_keep", 3);
    queue.push("evt_drop", 0, std::make_unique<CountedPayload>(destroyed));

    queue.removeByName("evt_drop");
    // A null name and a name that is not queued must both leave the queue as it is.
    queue.removeByName(nullptr);
    queue.removeByName("evt_absent");
    queue.flush(&host);

    EXPECT_EQ(destroyed, 2);
    // The values 1, 2 and 3 tell the two evt_keep events apart, which their names alone could not
    // do.
    EXPECT_THAT(host.sent, ElementsAre(Field(&SentEvent::value, 1), Field(&SentEvent::value, 2),
                                       Field(&SentEvent::value, 3)));
    EXPECT_THAT(namesOf(host.sent), ElementsAre("evt_keep", "evt_other", "evt_keep"));
}

TEST_F(EventQueueTest, EventsQueuedByTheHostDuringAFlushWaitForTheNextOne) {
    host.onSend = [this](const std::string& name) {
        if (name == "evt_first") {
            queue.push("evt_from_host", 0);
            queue.removeByName("evt_second");  // already taken out: still sent
        }
    };
    queue.push("evt_first", 0);
    queue.push("evt_second", 0);

    queue.flush(&host);
    EXPECT_THAT(namesOf(host.sent), ElementsAre("evt_first", "evt_second"));
    EXPECT_EQ(queue.size(), 1u);

    queue.flush(&host);
    // The record is not cleared between the flushes, so the list holds both: two events from the
    // first and the host's own from the second.
    EXPECT_THAT(namesOf(host.sent), ElementsAre("evt_first", "evt_second", "evt_from_host"));
}

TEST_F(EventQueueTest, PostReachesTheGlobalQueueOnlyWhileOneExists) {
    // With no global queue the event is dropped, but post has already taken the payload and must
    // free it.
    EventQueue::post("evt_nowhere", 0, std::make_unique<CountedPayload>(destroyed));
    EXPECT_EQ(destroyed, 1);

    EventQueue* global = EventQueue::createInstance();
    EXPECT_EQ(EventQueue::createInstance(), global);
    EXPECT_EQ(EventQueue::getInstance(), global);
    EventQueue::post("evt_queued", 4, std::make_unique<CountedPayload>(destroyed), 0, 9);
    ASSERT_EQ(global->size(), 1u);
    global->flush(&host);
    EXPECT_THAT(host.sent, ElementsAre(Field(&SentEvent::b, 9)));

    // Destroying flushes the rest (dropped here: no engine) and frees it.
    EventQueue::post("evt_pending", 0, std::make_unique<CountedPayload>(destroyed));
    EventQueue::destroyInstance();
    EXPECT_EQ(EventQueue::getInstance(), nullptr);
    // One payload each from evt_nowhere, evt_queued and evt_pending.
    EXPECT_EQ(destroyed, 3);
}

TEST_F(EventQueueTest, NamesOfEveryLengthAndFormArriveWhole) {
    // Around the inline size, far beyond it, empty, and with a byte the C string form cannot carry.
    const std::string names[] = {"",
                                 "evt_hit",
                                 std::string(46, 'a'),
                                 std::string(47, 'b'),
                                 std::string(48, 'c'),
                                 std::string(200, 'd'),
                                 std::string("evt_nul\0tail", 12)};
    // The value marks the overload used: 1 for a std::string, 2 for a C string. The 12-byte name
    // with the embedded zero arrives whole in the first round and as "evt_nul" in the second.
    for (const std::string& name : names) queue.push(name, 1);
    for (const std::string& name : names) queue.push(name.c_str(), 2);
    queue.push(static_cast<const char*>(nullptr), 3, std::make_unique<CountedPayload>(destroyed));
    EXPECT_EQ(destroyed, 1);  // a null name queues nothing
    // Removes the 48-character name from both rounds, so 6 of the 7 names remain in each and 12
    // events are sent.
    queue.removeByName(std::string(48, 'c').c_str());
    queue.flush(&host);

    std::vector<std::string> expected;
    for (int value : {1, 2}) {
        for (const std::string& name : names) {
            if (name == std::string(48, 'c')) continue;
            expected.push_back(value == 2 ? std::string(name.c_str()) : name);
        }
    }
    EXPECT_EQ(namesOf(host.sent), expected);
}

TEST_F(EventQueueTest, AFlushTheHostStartsLeavesTheNameItWasGivenIntact) {
    EventQueue inner;
    RecordingHost innerHost;
    const std::string outerName(60, 'o');
    std::string seenAfterInner;
    host.onSend = [&](const std::string& name) {
        // The inner name is longer than the outer one, 70 characters against 60, so a name buffer
        // shared by both flushes would be overwritten before the hook reads the outer name again.
        inner.push(std::string(70, 'i'), 0);
        inner.flush(&innerHost);
        seenAfterInner = name;
    };
    queue.push(outerName, 0);
    queue.flush(&host);
    EXPECT_EQ(seenAfterInner, outerName);
    EXPECT_THAT(namesOf(innerHost.sent), ElementsAre(std::string(70, 'i')));
}

TEST_F(EventQueueTest, PayloadHoldersReuseTheirBlocks) {
    // The first round may fill the pool; later rounds only reuse what it holds.
    const auto round = [this] {
        for (int i = 0; i < 16; ++i) {
            queue.push("evt_damage", i,
                       std::make_unique<EventManager::Holder<BattleCore::Vector>>(
                           BattleCore::Vector{1.0f, 2.0f, 3.0f, 1.0f}));
            queue.push("evt_sound_characterse", i, std::make_unique<EventManager::Holder<int32_t>>(i));
        }
        queue.flush(&host);
    };
    round();
    // Read after the warm-up round, so only the ten later rounds are judged.
    const uint64_t before = KV::BlockPools::instance().heapFallbacks();
    for (int i = 0; i < 10; ++i) round();
    EXPECT_EQ(KV::BlockPools::instance().heapFallbacks(), before);
    // Each round sends 32 events, two for each of 16 steps, and there are 11 rounds with the
    // warm-up, which makes 352.
    ASSERT_EQ(host.sent.size(), 11u * 32u);
    EXPECT_EQ(host.sent.back().bytes, bytesOf(int32_t{15}));
    EXPECT_EQ(host.sent[0].bytes, bytesOf(BattleCore::Vector{1.0f, 2.0f, 3.0f, 1.0f}));
}

TEST_F(EventQueueTest, OverAlignedPayloadsKeepTheirAlignment) {
    // Alignment 64 also rounds the size up to 64: 16 bytes of words followed by 48 of padding.
    struct alignas(64) Wide {
        int32_t words[4];
    };
    auto holder = std::make_unique<EventManager::Holder<Wide>>(Wide{{1, 2, 3, 4}});
    // Checked before the move below, which leaves holder empty.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(holder->getData()) % 64, 0u);
    queue.push("evt_wide", 0, std::move(holder));
    queue.flush(&host);
    ASSERT_EQ(host.sent.size(), 1u);
    ASSERT_EQ(host.sent[0].bytes.size(), sizeof(Wide));
    // The padding after the words is unspecified.
    const std::vector<unsigned char> words(host.sent[0].bytes.begin(), host.sent[0].bytes.begin() + 16);
    EXPECT_EQ(words, bytesOf(std::array<int32_t, 4>{1, 2, 3, 4}));
}

TEST(EventQueueEngineTest, FlushAndDestructionReachTheEnginesHost) {
    RecordingHost host;
    BattleCore::Engine::createInstance();
    BattleCore::Engine::getInstance()->registerInterfaceObject(&host, nullptr);

    EventQueue* queue = EventQueue::createInstance();
    queue->push("evt_step", 1);
    // Without an argument, flush takes the host from the engine.
    queue->flush();
    queue->push("evt_last", 2);
    // Must come before the engine is destroyed: destruction flushes evt_last, and without an
    // engine that event would be dropped instead of sent.
    EventQueue::destroyInstance();
    BattleCore::Engine::destroyInstance();

    EXPECT_THAT(namesOf(host.sent), ElementsAre("evt_step", "evt_last"));
}

}  // namespace
