// The request indicator over the backend's two request events: overlapping requests, a finish without a
// start, the background group and a failed background call.
#include "game/ui/request_indicator_view.h"

#include <gtest/gtest.h>

#include <string>

#include "game/backend/transport/backend_events.h"
#include "game/framework/message_hub.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// The hub is shared by the whole process, so it is cleaned before the objects are built and again
// on teardown; otherwise listeners from one test would count in the next. The view is added last,
// to the object that already carries the indicator with its sign and label set.
class RequestIndicatorTest : public platform::testing::RuntimeTest {
protected:
    RequestIndicatorTest() {
        MessageHub::Cleanup();
        const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Indicator");
        sign = platform::GameObject::Create("Sign");
        sign->transform().SetParent(&object->transform());
        label = platform::GameObject::Create("Label")->AddComponent<platform::Text>();
        const platform::Ref<RequestIndicator> indicator = object->AddComponent<RequestIndicator>();
        indicator->Sign = sign;
        indicator->Label = label;
        view = object->AddComponent<RequestIndicatorView>();
        tick();
    }
    ~RequestIndicatorTest() override { MessageHub::Cleanup(); }

    // Asks for both the indicator's own state and the sign's flag, so a false result only says
    // that at least one of them is down.
    bool Up() const { return view->get_Indicator()->IsShown() && sign->activeSelf(); }

    platform::Ref<platform::GameObject> sign;
    platform::Ref<platform::Text> label;
    platform::Ref<RequestIndicatorView> view;
};

TEST_F(RequestIndicatorTest, OverlappingRequestsKeepItUpUntilBothFinishAndShowTheLastName) {
    EXPECT_FALSE(Up());
    BackendEvents::BroadcastRequestStarted("first");
    BackendEvents::BroadcastRequestStarted("second");
    EXPECT_TRUE(Up());
    EXPECT_EQ(label->text(), "second");
    // Two starts less one finish leave a foreground count of 1, which is what keeps the sign up
    // here.
    BackendEvents::BroadcastRequestFinished("first");
    EXPECT_TRUE(Up());
    BackendEvents::BroadcastRequestFinished("second");
    EXPECT_FALSE(Up());
    EXPECT_EQ(view->get_Model().ForegroundCount, 0);
}

TEST_F(RequestIndicatorTest, AFinishWithoutAStartLeavesTheCountersAtZero) {
    // Only puts the name in the background group; nothing has started, so both finishes below
    // arrive while their counter is 0 and must not take it to -1.
    view->AddBackgroundRequest("sync");
    BackendEvents::BroadcastRequestFinished("other");
    BackendEvents::BroadcastRequestFinished("sync");
    EXPECT_EQ(view->get_Model().ForegroundCount, 0);
    EXPECT_EQ(view->get_Model().BackgroundCount, 0);
    BackendEvents::BroadcastRequestStarted("other");
    BackendEvents::BroadcastRequestFinished("other");
    EXPECT_FALSE(Up());
}

TEST_F(RequestIndicatorTest, ABackgroundRequestCountsApartAndKeepsItVisibleAlsoWhenItFails) {
    view->AddBackgroundRequest("sync");
    // The name is added twice on purpose: one start of "sync" must still count once, giving 1 and
    // not 2.
    view->AddBackgroundRequest("sync");
    BackendEvents::BroadcastRequestStarted("sync");
    BackendEvents::BroadcastRequestStarted("claim");
    EXPECT_EQ(view->get_Model().BackgroundCount, 1);
    EXPECT_EQ(view->get_Model().ForegroundCount, 1);
    // This takes the foreground count back to 0, so the background count of 1 alone holds the sign
    // up.
    BackendEvents::BroadcastRequestFinished("claim");
    EXPECT_TRUE(Up());
    // A failed call finishes under its name and the failure suffix; it leaves its own group.
    BackendEvents::BroadcastRequestFinished(std::string("sync") + BackendEvents::kFailedSuffix);
    EXPECT_FALSE(Up());
    EXPECT_EQ(view->get_Model().BackgroundCount, 0);
}

TEST_F(RequestIndicatorTest, ADestroyedViewStopsListening) {
    platform::Object::Destroy(&view->gameObject());
    // Destroy is deferred, so a frame has to pass before the listener count can be expected to be
    // 0.
    tick();
    BackendEvents::BroadcastRequestStarted("late");
    EXPECT_EQ(MessageHub::GetListenerCount(BackendEvents::RequestStartedEvent), 0);
}

}  // namespace
