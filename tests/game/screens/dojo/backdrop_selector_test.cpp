// The backdrop selector: the hub event's index fades exactly its panel in and the others out; an
// index without a panel fades them all out; the listener goes with the selector.
#include "game/screens/dojo/backdrop_selector.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/framework/message_hub.h"
#include "game/screens/home/versus_names.h"
#include "game/screens/menu/fade_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Each test gets a selector that has already run Setup on five panels. The listener count is
// therefore read with the selector subscribed.
class BackdropSelectorTest : public platform::testing::RuntimeTest {
protected:
    BackdropSelectorTest() {
        const Ref<GameObject> object = GameObject::Create("Backdrops");
        object->AddComponent<platform::Canvas>();
        selector = object->AddComponent<BackdropSelector>();
        // One panel more than the selector drives, so a loop over the whole list would turn the
        // last expected value from true to false.
        for (int i = 0; i < 5; ++i) {
            const Ref<GameObject> panelObject = GameObject::Create("Backdrop");
            const Ref<FadePanel> panel = panelObject->AddComponent<FadePanel>();
            panel->Group = panelObject->AddComponent<platform::CanvasGroup>();
            // A panel counts as shown while its object is active, so a fade-out has to be over
            // within the three ticks that follow each event.
            panel->FadeInTime = panel->FadeOutTime = 0.25f;
            selector->Panels.push_back(panel);
        }
        selector->Setup(nullptr);
    }
    // The hub is reached through static calls and outlives the fixture, so listeners left in it
    // would reach into the next test.
    ~BackdropSelectorTest() override { MessageHub::Cleanup(); }

    // Gives one flag per panel in list order, so a case compares the whole row at once and also
    // catches a panel that changed by mistake.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const Ref<FadePanel>& panel : selector->Panels) shown.push_back(panel->gameObject().activeSelf());
        return shown;
    }

    Ref<BackdropSelector> selector;
};

TEST_F(BackdropSelectorTest, TheEventsIndexShowsOnlyItsPanelAndOtherIndicesHideAll) {
    struct Case {
        int index;
        std::vector<bool> shown;
    };
    // The fifth panel is beyond the four the selector drives: it keeps its state.
    const std::vector<Case> cases = {
        {1, {false, true, false, false, true}},
        {5, {false, false, false, false, true}},
        {3, {false, false, false, true, true}},
        {-1, {false, false, false, false, true}},
    };
    // The cases share one selector and build on each other: index 5 has to fade out panel 1, which
    // the first case faded in, and -1 does the same to panel 3.
    for (const Case& c : cases) {
        MessageHub::Broadcast<int>(VersusNames::kBackdropEvent, c.index);
        tick(3);
        EXPECT_EQ(Shown(), c.shown) << c.index;
    }
}

TEST_F(BackdropSelectorTest, ADestroyedSelectorStopsListening) {
    // Compared as a difference, so other listeners on the same event do not matter.
    const int listeners = MessageHub::GetListenerCount(VersusNames::kBackdropEvent);
    platform::Object::DestroyImmediate(&selector->gameObject());
    EXPECT_EQ(MessageHub::GetListenerCount(VersusNames::kBackdropEvent), listeners - 1);
}

}  // namespace
