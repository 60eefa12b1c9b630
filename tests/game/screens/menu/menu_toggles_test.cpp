/*
 * Checks two menu toggles that swap a button for a marker, one driven by the player's level and
 * one by the live event service's busy value. The fixture registers both services with the locator
 * and collects dialog messages, and each toggle is built inactive, given its fields and only then
 * activated. For the lock toggle, a profile change marks an unlock as pending, and the next enable
 * turns that into a highlight after a delay. For the busy toggle, a changed value refreshes the
 * view, unless a blocker whose state test is true takes precedence.
 */
#include "game/screens/menu/feature_lock_toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/backend/services/live_event_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/framework/service_locator.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr int kFeature = 3;

class MenuTogglesTest : public platform::testing::RuntimeTest {
protected:
    MenuTogglesTest() {
        ServiceLocator::Clear();
        SystemDialog::Reset();
        // The recorder captures the fixture, so the destructor resets SystemDialog before the
        // fixture's members go away.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { dialogs.push_back(box.message); });
        mainData = GameObject::Create("MainData")->AddComponent<MainDataService>();
        // Level 2 against a required 5 makes the feature start out locked. No other feature gets a
        // level here, which is what makes 99 unknown.
        mainData->UnlockLevels[kFeature] = 5;
        mainData->Level.set_Value(2);
        ServiceLocator::Register(mainData);
        liveEvents = GameObject::Create("LiveEvents")->AddComponent<LiveEventService>();
        ServiceLocator::Register(liveEvents);
    }
    ~MenuTogglesTest() override {
        SystemDialog::Reset();
        ServiceLocator::Clear();
    }

    // Fields are set before the object wakes, as a scene sets them.
    template <class T>
    Ref<T> Toggle(const char* name) {
        // The object is returned inactive; the caller fills in the remaining fields and must
        // activate it.
        const Ref<GameObject> object = GameObject::Create(name);
        object->SetActive(false);
        const Ref<T> toggle = object->AddComponent<T>();
        toggle->Button = GameObject::Create("Button")->AddComponent<platform::Button>();
        toggle->Marker = GameObject::Create("Marker");
        return toggle;
    }
    Ref<FeatureLockToggle> Lock(int feature) {
        const Ref<FeatureLockToggle> toggle = Toggle<FeatureLockToggle>("Lock");
        toggle->featureId = feature;
        toggle->highlightDelay = 0.5f;
        toggle->highlightObject = GameObject::Create("Highlight");
        toggle->gameObject().SetActive(true);
        return toggle;
    }
    // Needs both halves, so false does not prove that the marker is up; a test that cares checks
    // Marker as well.
    static bool ShowsButton(const ToggleStateView& toggle) {
        return toggle.Button->gameObject().activeSelf() && !toggle.Marker->activeSelf();
    }
    void Unlock() {
        // The level is set first, so a listener to the profile already reads 5 when it is told.
        // That equals the required level, which is enough to unlock. Appending "+" makes the
        // profile differ from its old value on every call.
        mainData->Level.set_Value(5);
        mainData->Profile.set_Value(mainData->Profile.get_Value() + "+");
    }

    Ref<MainDataService> mainData;
    Ref<LiveEventService> liveEvents;
    std::vector<std::string> dialogs;
};

TEST_F(MenuTogglesTest, ALockedFeatureShowsItsButtonAndTellsTheLevel) {
    const Ref<FeatureLockToggle> toggle = Lock(kFeature);
    EXPECT_EQ(toggle->get_RequiredLevel(), 5);
    EXPECT_TRUE(ShowsButton(*toggle));
    EXPECT_FALSE(toggle->highlightObject->activeSelf());
    toggle->Button->Click();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], std::string(FeatureLockToggle::kLockedMessage) + "5");
}

TEST_F(MenuTogglesTest, AnUnknownFeatureCountsAsUnlockedWithLevelMinusOne) {
    // Must exist before the toggle does, since activation may already log the error.
    platform::testing::LogCapture log;
    const Ref<FeatureLockToggle> toggle = Lock(99);
    EXPECT_EQ(toggle->get_RequiredLevel(), -1);
    EXPECT_FALSE(toggle->IsLocked());
    EXPECT_FALSE(ShowsButton(*toggle));
    EXPECT_GE(log.count(platform::LogType::Error), 1u);
}

TEST_F(MenuTogglesTest, AnUnlockReachedWhileAwayHighlightsAfterTheNextEnableAndTheDelay) {
    const Ref<FeatureLockToggle> toggle = Lock(kFeature);
    toggle->gameObject().SetActive(false);
    Unlock();
    // The toggle is inactive here, so its profile listener has to survive being disabled.
    EXPECT_TRUE(toggle->get_UnlockPending());
    tick(4);
    EXPECT_FALSE(toggle->highlightObject->activeSelf());
    toggle->gameObject().SetActive(true);
    EXPECT_FALSE(toggle->get_UnlockPending());
    // 0.25 s is short of the 0.5 s delay; the two further ticks bring the total to 0.75 s, past
    // it.
    tick(1, 0.25f);
    EXPECT_FALSE(toggle->highlightObject->activeSelf());
    tick(2, 0.25f);
    EXPECT_TRUE(toggle->highlightObject->activeSelf());
    EXPECT_TRUE(toggle->Marker->activeSelf());
    // Disabling hides the highlight again.
    toggle->gameObject().SetActive(false);
    EXPECT_FALSE(toggle->highlightObject->activeSelf());
}

TEST_F(MenuTogglesTest, AnUnlockReachedWhileEnabledWaitsForTheNextEnable) {
    const Ref<FeatureLockToggle> toggle = Lock(kFeature);
    Unlock();
    tick(4);
    EXPECT_FALSE(toggle->highlightObject->activeSelf());
    // Still pending after four ticks: while the toggle stays enabled, nothing uses up the unlock.
    EXPECT_TRUE(toggle->get_UnlockPending());
    // A destroyed toggle drops its listener: later profile changes reach nobody.
    platform::Object::Destroy(toggle->gameObject());
    tick();
    EXPECT_EQ(mainData->Profile.ValueListenerCount(), 0u);
}

TEST_F(MenuTogglesTest, TheBusyToggleFollowsBusyChangesAndGivesWayToItsBlocker) {
    struct Case {
        const char* name;
        bool blocked;
        std::vector<bool> busyValues;
        bool showsButton;
    };
    // "after awake" and "busy then idle" both end with busy false, yet only the first shows the
    // button. The marker comes from a change back to idle, not from the value found at the start.
    const std::vector<Case> cases = {
        {"after awake", false, {}, true},
        {"busy", false, {true}, true},
        {"busy then idle", false, {true, false}, false},
        {"blocked while busy", true, {true}, false},
        {"blocked, idle", true, {true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The service is shared by all cases and some leave it busy, so it is put back before the
        // next toggle exists to hear it.
        liveEvents->get_Busy().set_Value(false);
        const Ref<LiveEventBusyToggle> toggle = Toggle<LiveEventBusyToggle>("Busy");
        toggle->extraObject = GameObject::Create("Extra");
        if (c.blocked) toggle->blocker = Lock(kFeature);  // locked: its state test is true
        toggle->gameObject().SetActive(true);
        for (bool busy : c.busyValues) liveEvents->get_Busy().set_Value(busy);
        EXPECT_EQ(ShowsButton(*toggle), c.showsButton);
        EXPECT_EQ(toggle->extraObject->activeSelf(), c.showsButton);
        // Otherwise this toggle would keep following the busy changes of later cases.
        platform::Object::Destroy(toggle->gameObject());
        tick();
    }
}

TEST_F(MenuTogglesTest, TheSameBusyValueTwiceRefreshesNothing) {
    const Ref<LiveEventBusyToggle> toggle = Toggle<LiveEventBusyToggle>("Busy");
    toggle->gameObject().SetActive(true);
    liveEvents->get_Busy().set_Value(true);
    ASSERT_TRUE(ShowsButton(*toggle));
    // Put the view out of step by hand: only a refresh would put it back.
    toggle->ShowMarker();
    // The flag is already true, so nothing happens; a refresh would have brought the button back.
    toggle->SetFlag(true);
    EXPECT_FALSE(ShowsButton(*toggle));
    // A real change this time: the flag becomes false, and the marker is also the right view for
    // that.
    toggle->SetFlag(false);
    EXPECT_FALSE(ShowsButton(*toggle));
    EXPECT_FALSE(toggle->get_Flag());
}

}  // namespace
