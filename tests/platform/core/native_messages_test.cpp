/*
 * Sends text messages addressed by object name and method name, and checks that they wait in a
 * queue until a frame delivers them. The queue is static and shared by all senders, including
 * other threads. The receiving method is found through the type registry, so the fixture registers
 * it before any message is sent.
 */
#include "platform/core/native_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

class TextReceiver : public Behaviour {
public:
    void Take(std::string text) { texts.push_back(std::move(text)); }
    std::vector<std::string> texts;
};

class NativeMessagesTest : public testing::RuntimeTest {
protected:
    NativeMessagesTest() {
        // Messages left over from another test would otherwise be delivered to this one's
        // receiver; the destructor clears for the same reason.
        NativeMessages::Clear();
        TypeRegistry::instance()
            .add<TextReceiver>("NativeMessagesTest.TextReceiver")
            .base<Behaviour>()
            .method("Take", &TextReceiver::Take);
        // The object's name is the address that the tests pass to Send.
        receiver = GameObject::Create("Receiver")->AddComponent<TextReceiver>();
    }
    ~NativeMessagesTest() override { NativeMessages::Clear(); }

    void Frame() { runtime->tick(1.0f / 60.0f); }

    Ref<TextReceiver> receiver;
};

TEST_F(NativeMessagesTest, MessagesArriveInOrderAtTheNextFrame) {
    NativeMessages::Send("Receiver", "Take", "one");
    // A message to a missing object is dropped and does not hold up the one behind it, so the
    // queue still ends empty.
    NativeMessages::Send("Nobody", "Take", "lost");
    NativeMessages::Send("Receiver", "Take", "two");
    EXPECT_TRUE(receiver->texts.empty());
    Frame();
    EXPECT_EQ(receiver->texts, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
}

TEST_F(NativeMessagesTest, AnUnknownMethodIsIgnored) {
    NativeMessages::Send("Receiver", "Missing", "x");
    Frame();
    EXPECT_TRUE(receiver->texts.empty());
}

TEST_F(NativeMessagesTest, MessagesFromOtherThreadsAllArrive) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([t] {
            // The text is the sender's number, which lets the test count arrivals for each thread
            // afterwards.
            for (int i = 0; i < kEach; ++i) NativeMessages::Send("Receiver", "Take", std::to_string(t));
        });
    }
    // Frames run while the senders still send: each message arrives once, in one frame or a later one.
    for (int f = 0; f < 5; ++f) Frame();
    for (auto& sender : senders) sender.join();
    // After the joins nothing more can be queued, so this single frame must deliver the rest.
    // Running it before the joins could miss late messages.
    Frame();
    // 4 threads with 200 messages each make 800; a lost or doubled message changes the total or
    // one of the counts below.
    ASSERT_EQ(receiver->texts.size(), static_cast<std::size_t>(kThreads * kEach));
    std::vector<int> perThread(kThreads);
    for (const auto& text : receiver->texts) ++perThread[static_cast<std::size_t>(std::stoi(text))];
    EXPECT_EQ(perThread, std::vector<int>(kThreads, kEach));
}

}  // namespace
}  // namespace platform
