// The analytics tester: the event types it lists from the registry, and firing one into the tracker.
#include "game/ui/debug/analytics_event_tester.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/backend/analytics/action_event.h"
#include "game/backend/analytics/battle_result_event.h"
#include "game/backend/analytics_tracker.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/ui/debug/debug_ui_names.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// ServiceLocator and MessageHub hold static state that outlives a test. Both are cleared before
// and after each one, so a tracker registered by one test cannot make the "no tracker" case of
// another pass or fail by accident.
class AnalyticsEventTesterTest : public platform::testing::RuntimeTest {
protected:
    AnalyticsEventTesterTest() {
        ServiceLocator::Clear();
        MessageHub::Cleanup();
        RegisterUiTypes(platform::TypeRegistry::instance());
    }
    ~AnalyticsEventTesterTest() override {
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }

    // Builds the tester by hand. The two buttons are children found by name, while the selector
    // and the output are plain fields. All of them are in place before the tick, because the tests
    // read the filled options and press the button as soon as this returns.
    Ref<AnalyticsEventTester> Tester() {
        auto root = GameObject::Create("AnalyticsTester");
        for (const char* name : {DebugUiNames::kFireButton, DebugUiNames::kBackButton}) {
            auto child = GameObject::Create(name);
            child->transform().SetParent(&root->transform(), false);
            child->AddComponent<platform::Button>();
        }
        auto tester = root->AddComponent<AnalyticsEventTester>();
        tester->EventSelector = root->AddComponent<platform::Dropdown>();
        tester->OutputText = root->AddComponent<platform::Text>();
        tick();
        return tester;
    }

    // Turns a name into its position in the tester's name list and uses that as the dropdown
    // value, which works only while the options keep the same order as the names. The function
    // returns void because ASSERT_NE needs it. A failed assertion leaves this helper before an
    // out-of-range value is set, but the calling test goes on.
    static void Select(AnalyticsEventTester& tester, const std::string& name) {
        const auto& names = tester.get_EventNames();
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        tester.EventSelector->setValue(static_cast<int>(at - names.begin()));
    }

    // Goes through the button's click instead of calling Fire(), so the wiring between the child
    // button and the tester is covered too.
    static void PressFire(AnalyticsEventTester& tester) {
        tester.transform()
            .Find(DebugUiNames::kFireButton)
            ->gameObject()
            .GetComponent<platform::Button>()
            ->Click();
    }
};

TEST_F(AnalyticsEventTesterTest, ItListsTheCreatableEventTypesEndingWithTheSuffixSorted) {
    const std::vector<std::string> names = AnalyticsEventTester::EventTypeNames();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const std::string& name : names) {
        EXPECT_TRUE(name.ends_with("Event")) << name;
        // Each offered name has to be creatable, otherwise a user could select an entry that
        // cannot be fired.
        EXPECT_NE(AnalyticsEventTester::CreateEvent(name), nullptr) << name;
    }
    // Comparing the count with 1 rejects a name listed twice as well as a missing one.
    const auto listed = [&](const char* name) { return std::count(names.begin(), names.end(), name) == 1; };
    EXPECT_TRUE(listed("ActionEvent"));
    EXPECT_TRUE(listed("BattleResultEvent"));
    EXPECT_TRUE(listed("WalletSnapshotEvent"));
    EXPECT_FALSE(listed("AnalyticsEvent"));        // the base itself
    EXPECT_FALSE(listed("ItemFlowEvent"));         // a shared layout, not made by name
    EXPECT_FALSE(listed("CurrencyGainedEvent1"));  // registered, but without the suffix
    EXPECT_FALSE(listed("Dropdown"));

    const auto tester = Tester();
    EXPECT_EQ(tester->EventSelector->options(), names);
    // Nothing has been selected yet, so the first name in sorted order must be both shown and
    // described from the start.
    EXPECT_EQ(tester->EventSelector->shownText(), names.front());
    EXPECT_EQ(tester->OutputText->text(), AnalyticsEventTester::DescriptionOf(names.front()));
}

TEST_F(AnalyticsEventTesterTest, EventsAreMadeByTheirClassNamesOnly) {
    const auto action = AnalyticsEventTester::CreateEvent("ActionEvent");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->get_EventName(), ActionEvent::kEventName);
    // Creating is wider than listing: this name lacks the suffix and stays out of the list, yet it
    // can still be made directly. The names in the loop below give null instead, including a type
    // that is no event, an unknown name and an empty one.
    const auto variant = AnalyticsEventTester::CreateEvent("CurrencyGainedEvent1");
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->get_EventName(), "currency_gained_1");
    for (const char* name : {"ItemFlowEvent", "AnalyticsEvent", "Dropdown", "NoSuchEvent", ""})
        EXPECT_EQ(AnalyticsEventTester::CreateEvent(name), nullptr) << name;
}

TEST_F(AnalyticsEventTesterTest, ChangingTheSelectionDescribesTheSelectedEvent) {
    const auto tester = Tester();
    Select(*tester, "BattleResultEvent");
    EXPECT_EQ(tester->OutputText->text(), "Selected event: BattleResultEvent (press Fire to queue it)");
}

TEST_F(AnalyticsEventTesterTest, FiringPutsOneEventOfTheSelectedTypeInThePendingQueue) {
    // The services are set up before the tester and live until the end of the test, so the tracker
    // is there when the button is pressed.
    const AnalyticsTestServices services;
    const auto tester = Tester();
    Select(*tester, "BattleResultEvent");
    PressFire(*tester);
    ASSERT_EQ(services.tracker->Queue.size(), 1u);
    EXPECT_EQ(services.tracker->Queue[0]->EventName, BattleResultEvent::kEventName);
    // The output shows the whole pending queue as JSON, not only the event just fired.
    EXPECT_EQ(tester->OutputText->text(), AnalyticsTracker::ToJson(services.tracker->Queue));

    Select(*tester, "ActionEvent");
    PressFire(*tester);
    // The second event is appended: the first stays at index 0 and the new one is read at index 1.
    ASSERT_EQ(services.tracker->Queue.size(), 2u);
    EXPECT_EQ(services.tracker->Queue[1]->EventName, ActionEvent::kEventName);
}

TEST_F(AnalyticsEventTesterTest, ATrackerThatCannotTakeTheEventQueuesNothingAndShowsWhy) {
    const auto tester = Tester();
    Select(*tester, "ActionEvent");
    tester->Fire();  // no tracker registered
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with the failure prefix.
    EXPECT_EQ(tester->OutputText->text().rfind(DebugUiNames::kFireFailed, 0), 0u)
        << tester->OutputText->text();
    EXPECT_NE(tester->OutputText->text().find("ActionEvent"), std::string::npos);

    const AnalyticsTestServices services;
    services.tracker->Context.reset();  // not started
    // The output still holds the message of the first failure. Without clearing it, the last check
    // would pass even if the second Fire() wrote nothing.
    tester->OutputText->setText("");
    tester->Fire();
    EXPECT_TRUE(services.tracker->Queue.empty());
    EXPECT_EQ(tester->OutputText->text().rfind(DebugUiNames::kFireFailed, 0), 0u)
        << tester->OutputText->text();
}

}  // namespace

namespace {

// The sample document: the tester with its selector, output and buttons.
class AnalyticsTesterDocumentTest : public platform::testing::RuntimeTest {
protected:
    // The prefab is loaded by a path relative to the resource root, so the runtime is restarted
    // with the root set to the project's data folder before a test loads anything.
    AnalyticsTesterDocumentTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
        restart(chosen);
        ServiceLocator::Clear();
        MessageHub::Cleanup();
        RegisterUiTypes(platform::TypeRegistry::instance());
    }
    ~AnalyticsTesterDocumentTest() override {
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }
};

TEST_F(AnalyticsTesterDocumentTest, TheDocumentListsTheEventsAndItsFireButtonQueuesOne) {
    const AnalyticsTestServices services;
    const auto prefab = platform::Resources::Load<GameObject>("Debug/AnalyticsEventTester");
    ASSERT_TRUE(prefab);
    const auto tester = platform::Object::Instantiate(prefab)->GetComponent<AnalyticsEventTester>();
    ASSERT_TRUE(tester);
    // Here the selector and output references come from the document, not from test code. The
    // options are read only after this tick, as in the hand-built fixture.
    tick();
    ASSERT_TRUE(tester->EventSelector);
    EXPECT_EQ(tester->EventSelector->options(), AnalyticsEventTester::EventTypeNames());
    tester->transform()
        .Find(DebugUiNames::kFireButton)
        ->gameObject()
        .GetComponent<platform::Button>()
        ->Click();
    // No selection was made, so the click fires the entry selected by default, and exactly one
    // event must be waiting.
    EXPECT_EQ(services.tracker->Queue.size(), 1u);
    ASSERT_TRUE(tester->OutputText);
    EXPECT_EQ(tester->OutputText->text(), AnalyticsTracker::ToJson(services.tracker->Queue));
}

}  // namespace
