/*
 * Checks how StatePanelView builds its tabs and passes state changes on to the model, the element
 * group and the log. The fixture puts the view and a UiElementGroup on one object and fills the
 * view's prefab slots with StateTab components, which write their SetMode calls to a shared
 * journal. Tests call Setup first, then compare the journal for the order of calls or a LogCapture
 * for the messages written.
 */
#include "game/ui/state_panel_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/state_presenter.h"
#include "game/ui/ui_group_element.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// A function-local static, so the tabs, the model handler and the tests share one list. It
// outlives a single test, which is why the fixture clears it first.
std::vector<std::string>& journal() {
    static std::vector<std::string> calls;
    return calls;
}

class StateTab : public BaseBehaviour, public UiGroupElement {
public:
    void InitializeElement() override {}
    void SetMode(int mode) override { journal().push_back(gameObject().name() + " " + std::to_string(mode)); }
    void SetAnchor(platform::RectTransform*) override {}
    AnimatedPanel* GetPanel() override { return nullptr; }
};

class StatePanelViewTest : public platform::testing::RuntimeTest {
protected:
    StatePanelViewTest() {
        journal().clear();
        auto& registry = platform::TypeRegistry::instance();
        if (!registry.find<StateTab>()) registry.add<StateTab>("StatePanelViewTest.StateTab");
        if (!registry.find<StatePresenter>()) registry.add<StatePresenter>("StatePresenter");
        const Ref<GameObject> viewObject = GameObject::Create("Panel");
        group = viewObject->AddComponent<UiElementGroup>();
        view = viewObject->AddComponent<StatePanelView>();
        const Ref<GameObject> header = GameObject::Create("header");
        // Starts inactive so that the later activeSelf check proves Setup switched it on.
        header->SetActive(false);
        view->Header = header->AddComponent<StateTab>();
        for (int i = 0; i < 3; ++i) {
            const Ref<GameObject> prefab = GameObject::Create("tab" + std::to_string(i));
            view->ElementPrefabs[static_cast<std::size_t>(i)] = prefab->AddComponent<StateTab>();
            if (i == 0) prefab->AddComponent<StatePresenter>();
            view->ElementParents[static_cast<std::size_t>(i)] = &GameObject::Create("parent")->transform();
        }
        model = std::make_shared<FighterDetailState>();
    }
    Ref<UiElementGroup> group;
    Ref<StatePanelView> view;
    std::shared_ptr<FighterDetailState> model;
};

TEST_F(StatePanelViewTest, SetupShowsTheHeaderAndSpawnsTheElementsInTheirModes) {
    view->Setup(model);
    EXPECT_TRUE(view->Header->gameObject().activeSelf());
    EXPECT_EQ(group->size(), 4u);
    // The header gets mode 2 and the spawned tabs 0, 1 and 3, so index and mode part ways at the
    // third tab. The (Clone) suffix shows that the instances were called, not the prefabs.
    EXPECT_EQ(journal(), (std::vector<std::string>{"header 2", "tab0(Clone) 0", "tab1(Clone) 1", "tab2(Clone) 3"}));
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(view->elements()[i]);
        EXPECT_EQ(view->elements()[i]->transform().parent(), view->ElementParents[i].get());
    }
    const Ref<StatePresenter> presenter = view->elements()[0]->GetComponent<StatePresenter>();
    ASSERT_TRUE(presenter);
    EXPECT_TRUE(presenter->initialized());
    // The view hears the presenter's later changes, not its current value.
    platform::testing::LogCapture log;
    presenter->get_State().set_Value(3);
    EXPECT_TRUE(log.contains("state changed to 3"));
    EXPECT_FALSE(log.contains("state changed to 0"));
}

TEST_F(StatePanelViewTest, SetStateTellsTheModelBeforeTheElements) {
    view->Setup(model);
    journal().clear();
    // Added after Setup and the clear, so the journal holds SetState's calls alone: one from the
    // model and four from the group's elements, five in all.
    model->add_Changed([](int tab) { journal().push_back("model " + std::to_string(tab)); });
    view->SetState(1);
    ASSERT_EQ(journal().size(), 5u);
    EXPECT_EQ(journal().front(), "model 1");
    EXPECT_EQ(journal()[1], "header 1");
    EXPECT_EQ(model->get_SelectedTab(), 1);
}

TEST_F(StatePanelViewTest, LogStateWritesOnlyWithoutAnElementGroup) {
    const Ref<StatePanelView> bare = GameObject::Create("Bare")->AddComponent<StatePanelView>();
    bare->Setup(model);
    view->Setup(model);
    // view shares its object with a UiElementGroup and bare has none. Capturing starts after both
    // Setup calls, so their messages cannot affect the checks.
    platform::testing::LogCapture log;
    view->LogState(2);
    EXPECT_FALSE(log.contains("state 2"));
    bare->LogState(2);
    EXPECT_TRUE(log.contains("state 2 (no element group)"));
}

}  // namespace
