// The abstract view bases: a two-state view, a button behaviour, and the controller's type broadcasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/message_hub.h"
#include "game/ui/button_behaviour.h"
#include "game/ui/toggle_state_view.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "tests/platform/core/runtime_fixture.h"

// Outside the unnamed namespace so that its type name reads plainly.
class ProbeLoadController final : public ViewController {};

namespace {

using platform::GameObject;
using platform::Ref;

// The state is a plain field that announces nothing, so a test changes it and then calls Refresh
// to have it drawn.
class SwitchView final : public ToggleStateView {
public:
    bool on = false;
    int clicks = 0;
    bool IsOn() const override { return on; }
    void OnClick() override { ++clicks; }
};

// Leaves the Button reference to the base class, so a test can either let it be found or assign
// it.
class CountingButton final : public ButtonBehaviour {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

class ViewBasesTest : public platform::testing::RuntimeTest {
protected:
    // Wired while inactive, so Awake sees the references.
    Ref<SwitchView> MakeSwitch(const bool on) {
        const Ref<GameObject> object = GameObject::Create("Switch");
        object->SetActive(false);
        const Ref<SwitchView> view = object->AddComponent<SwitchView>();
        view->on = on;
        const Ref<GameObject> button = GameObject::Create("Button");
        button->transform().SetParent(&object->transform());
        view->Button = button->AddComponent<platform::Button>();
        view->Marker = GameObject::Create("Marker");
        view->Marker->transform().SetParent(&object->transform());
        // Activation is what runs Awake. Had the object been active from the start, Awake would
        // have run inside AddComponent, before Button and Marker were set.
        object->SetActive(true);
        return view;
    }
};

TEST_F(ViewBasesTest, AToggleStateViewShowsTheButtonWhileOnElseTheMarker) {
    for (const bool on : {true, false}) {
        const Ref<SwitchView> view = MakeSwitch(on);
        EXPECT_EQ(view->Button->gameObject().activeSelf(), on) << on;
        EXPECT_EQ(view->Marker->activeSelf(), !on) << on;
        // Changing the field alone redraws nothing. Refresh must swap the two objects, and
        // starting from both states checks the swap each way.
        view->on = !on;
        view->Refresh();
        EXPECT_EQ(view->Button->gameObject().activeSelf(), !on) << on;
        EXPECT_EQ(view->Marker->activeSelf(), on) << on;
    }
}

TEST_F(ViewBasesTest, AToggleStateViewsClickRunsItsHandlerUntilItIsDestroyed) {
    const Ref<SwitchView> view = MakeSwitch(true);
    // Taken into its own reference because the view is destroyed below and the button must still
    // be reachable.
    const Ref<platform::Button> button = view->Button;
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(view->clicks, 1);
    // Destroys the component only. The button lives on a child object and survives, so a handler
    // left on it would call into a dead view.
    platform::Object::DestroyImmediate(view);
    EXPECT_EQ(button->listenerCount(), 0u);
}

TEST_F(ViewBasesTest, AButtonBehaviourFindsTheButtonOnItsObjectOrTakesTheAssignedOne) {
    const Ref<GameObject> own = GameObject::Create("Own");
    own->SetActive(false);
    const Ref<platform::Button> ownButton = own->AddComponent<platform::Button>();
    // Button is left unset here, so Awake has to find the one on the same object.
    const Ref<CountingButton> found = own->AddComponent<CountingButton>();
    own->SetActive(true);
    EXPECT_EQ(found->Button, ownButton);

    const Ref<GameObject> other = GameObject::Create("Other");
    other->SetActive(false);
    // This object has a button of its own too, which shows that an assigned reference wins over
    // the lookup.
    other->AddComponent<platform::Button>();
    const Ref<CountingButton> assigned = other->AddComponent<CountingButton>();
    assigned->Button = ownButton;
    other->SetActive(true);

    // Both behaviours listen to the same button, so one click counts once in each.
    ASSERT_TRUE(ownButton->Click());
    EXPECT_EQ(found->clicks, 1);
    EXPECT_EQ(assigned->clicks, 1);
    // Destroying one behaviour must remove its own handler and no other: the next click takes the
    // survivor to 2, with one listener left.
    platform::Object::DestroyImmediate(found);
    ASSERT_TRUE(ownButton->Click());
    EXPECT_EQ(assigned->clicks, 2);
    EXPECT_EQ(ownButton->listenerCount(), 1u);
}

TEST_F(ViewBasesTest, AControllerBroadcastsItsDerivedTypesNameOnceAtBeginAndAtEnd) {
    const Ref<ProbeLoadController> controller =
        GameObject::Create("Probe")->AddComponent<ProbeLoadController>();
    std::vector<std::string> begun;
    std::vector<std::string> ended;
    // The callbacks are kept in named variables because RemoveListener is given the same object
    // that AddListener was.
    const MessageCallback<std::string> onBegin = [&](const std::string& name) { begun.push_back(name); };
    const MessageCallback<std::string> onEnd = [&](const std::string& name) { ended.push_back(name); };
    MessageHub::AddListener<std::string>(UiNames::kControllerBegin, onBegin);
    MessageHub::AddListener<std::string>(UiNames::kControllerEnd, onEnd);
    // Whole lists are compared, so a second broadcast would fail as surely as a wrong name. The
    // name expected is that of the derived class, not of ViewController.
    const std::vector<std::string> probe{"ProbeLoadController"};
    controller->BroadcastTypeBegin();
    EXPECT_EQ(begun, probe);
    EXPECT_TRUE(ended.empty());
    controller->BroadcastTypeEnd();
    EXPECT_EQ(begun, probe);
    EXPECT_EQ(ended, probe);
    MessageHub::RemoveListener<std::string>(UiNames::kControllerBegin, onBegin);
    MessageHub::RemoveListener<std::string>(UiNames::kControllerEnd, onEnd);
}

}  // namespace
