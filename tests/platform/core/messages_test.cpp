/*
 * Covers calling behaviour methods by name, either at once through SendMessage and
 * BroadcastMessage or later through Invoke and InvokeRepeating. Probe and Listener components note
 * what reached them, and errors are counted with a LogCapture. The timed tests count frames: a
 * default tick advances 0.25 s, multiplied by the time scale.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/test_types.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MessagesTest : public RuntimeTest {
protected:
    MessagesTest() {
        RegisterTestTypes();
        // The list is static and outlives a test, so entries of an earlier one would otherwise
        // show up here.
        Probe::pings.clear();
    }
    Ref<GameObject> child(const Ref<GameObject>& parent, const std::string& name) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().SetParent(&parent->transform());
        return object;
    }
};

TEST_F(MessagesTest, SendMessageReachesEveryBehaviourWithTheMethod) {
    Ref<GameObject> object = GameObject::Create("o");
    Ref<Probe> probe = object->AddComponent<Probe>();
    Ref<Listener> listener = object->AddComponent<Listener>();
    object->SendMessage("Ping");
    object->SendMessage("Take", 5);
    EXPECT_THAT(probe->received, ElementsAre("Ping", "Take 5"));
    EXPECT_THAT(listener->received, ElementsAre("Ping"));  // non-public methods are found too

    LogCapture log;
    // By default a message without a receiver is silent; only RequireReceiver turns it into an
    // error.
    object->SendMessage("Unknown");
    EXPECT_EQ(log.count(LogType::Error), 0u);
    object->SendMessage("Unknown", {}, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    object->SendMessage("Take", std::string("five"));  // an argument of the wrong type is refused
    // The mismatch is logged even though RequireReceiver was not given, and the method is not
    // called, so the probe still has two entries.
    EXPECT_EQ(log.count(LogType::Error), 2u);
    EXPECT_EQ(probe->received.size(), 2u);

    object->SetActive(false);
    object->SendMessage("Ping");
    EXPECT_EQ(probe->received.size(), 2u);
}

TEST_F(MessagesTest, BroadcastGoesDepthFirstAndSkipsInactiveObjects) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> a = child(root, "a");
    Ref<GameObject> grandchild = child(a, "a1");
    Ref<GameObject> second = child(a, "a2");
    Ref<GameObject> b = child(root, "b");
    // Each probe is labelled with its object's name, so the shared ping list shows the order
    // across objects.
    for (auto* object : {&root, &a, &grandchild, &second, &b})
        (*object)->AddComponent<Probe>()->label = (*object)->name();
    grandchild->SetActive(false);
    root->BroadcastMessage("Ping");
    // a's subtree is finished before its sibling b is visited, and the inactive a1 is left out.
    EXPECT_THAT(Probe::pings, ElementsAre("root", "a", "a2", "b"));
    EXPECT_THAT(grandchild->GetComponent<Probe>()->received, IsEmpty());

    LogCapture log;
    root->BroadcastMessage("Nobody", {}, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

TEST_F(MessagesTest, InvokeRunsOnceAfterItsDelayInScaledTime) {
    Ref<Probe> probe = GameObject::Create("o")->AddComponent<Probe>();
    probe->Invoke("Ping", 1.0f);
    EXPECT_TRUE(probe->IsInvoking("Ping"));
    EXPECT_TRUE(probe->IsInvoking());
    // Three frames make 0.75 s, short of the 1 s delay; the fourth reaches it exactly.
    tick(3);
    EXPECT_THAT(probe->received, IsEmpty());
    tick();  // the fourth frame after the call
    EXPECT_THAT(probe->received, ElementsAre("Ping"));
    EXPECT_FALSE(probe->IsInvoking("Ping"));
    // Two more seconds pass without a second call, so the invocation was used up.
    tick(8);
    EXPECT_EQ(probe->received.size(), 1u);
}

TEST_F(MessagesTest, InvokeStopsAtTimeScaleZeroAndIsDroppedByCancelOrDestroy) {
    Ref<Probe> frozen = GameObject::Create("frozen")->AddComponent<Probe>();
    Ref<Probe> cancelled = GameObject::Create("cancelled")->AddComponent<Probe>();
    Ref<Probe> doomed = GameObject::Create("doomed")->AddComponent<Probe>();
    for (auto* probe : {&frozen, &cancelled, &doomed}) (*probe)->Invoke("Ping", 1.0f);
    cancelled->Invoke("Take", 1.0f);
    // Cancelling by name leaves the pending "Take" alone; the call without a name below drops
    // whatever is left.
    cancelled->CancelInvoke("Ping");
    EXPECT_TRUE(cancelled->IsInvoking("Take"));
    cancelled->CancelInvoke();
    Object::Destroy(doomed->gameObject());
    runtime->timeState().timeScale = 0.0f;
    // Twenty frames at scale 0 add nothing to the wait, so frozen still needs the full 1 s, which
    // the four frames after the reset supply.
    tick(20);
    EXPECT_THAT(frozen->received, IsEmpty());
    runtime->timeState().timeScale = 1.0f;
    tick(4);
    EXPECT_THAT(frozen->received, ElementsAre("Ping"));
    EXPECT_THAT(cancelled->received, IsEmpty());
    EXPECT_FALSE(cancelled->IsInvoking());
}

TEST_F(MessagesTest, InvokeRepeatingRunsEveryPeriod) {
    Ref<Probe> probe = GameObject::Create("o")->AddComponent<Probe>();
    probe->InvokeRepeating("Ping", 0.5f, 0.25f);
    // The second, third and fourth frames each reach a due time, which gives three calls.
    tick(4);  // 0.5, 0.75, 1.0
    EXPECT_EQ(probe->received.size(), 3u);
    probe->CancelInvoke("Ping");
    tick(4);
    EXPECT_EQ(probe->received.size(), 3u);
}

}  // namespace
}  // namespace platform::testing
