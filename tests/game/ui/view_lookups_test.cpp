/*
 * Checks how views are found by type and how grouped elements are set up. Objects are built in
 * code and handed to the registry, the panel stack or an element group, and the lookups must then
 * answer in the order of handing over. Searches by an interface must work as well as searches by a
 * component class. The registry and the stack are reached through Instance(), while each group is
 * a component that its test creates.
 */
#include <gtest/gtest.h>

#include "game/data/i_tabbed_screen.h"
#include "game/data/service_context.h"
#include "game/ui/ui_element_group.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// A plain interface that does not derive from the component base, so finding it means casting
// across from the component that also implements it.
class Refreshable {
public:
    virtual ~Refreshable() = default;
};
class HomeView : public BaseBehaviour, public Refreshable {};
class ShopView : public BaseBehaviour, public Refreshable {};

using ViewLookupsTest = platform::testing::RuntimeTest;

// The shop is registered before the home, so a search that both satisfy must give the shop. Once
// the shop is destroyed the same search moves on to the home, with no call to remove it.
TEST_F(ViewLookupsTest, RegistryLookupsFollowRegistrationOrderAndSkipDestroyedOnes) {
    const Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance();
    // An empty registry answers with null or an empty list rather than an error.
    EXPECT_EQ(registry->Find<HomeView>(), nullptr);
    EXPECT_TRUE(registry->FindAll<Refreshable>().empty());

    Ref<GameObject> shop = GameObject::Create("shop");
    const Ref<ShopView> shopView = shop->AddComponent<ShopView>();
    Ref<GameObject> home = GameObject::Create("home");
    const Ref<HomeView> homeView = home->AddComponent<HomeView>();
    registry->Register(*shop);
    registry->Register(*home);
    // The cast matters: with two bases, the interface part of a ShopView need not start at the
    // same address as the view itself.
    EXPECT_EQ(registry->Find<Refreshable>(), static_cast<Refreshable*>(shopView.get()));
    EXPECT_EQ(registry->Find<HomeView>(), homeView.get());
    EXPECT_EQ(registry->FindAll<Refreshable>().size(), 2u);

    platform::Object::DestroyImmediate(shop);
    EXPECT_EQ(registry->Find<Refreshable>(), static_cast<Refreshable*>(homeView.get()));
    EXPECT_EQ(registry->FindAll<Refreshable>().size(), 1u);
}

class TabbedView : public BaseBehaviour, public ITabbedScreen {
public:
    void SelectTab(int) override {}
};

// The home screen's context asks the registry (through the lookup the UI layer hands in) until it
// finds the tabbed screen, then keeps answering that one whatever the registry lists later.
TEST_F(ViewLookupsTest, TheServiceContextFindsTheTabbedScreenOnceAndKeepsIt) {
    RegisterUiTypes(platform::TypeRegistry::instance());
    const Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance();
    ServiceContext context;
    // Asking too early gives null, and that answer must not be kept, because the same context
    // finds the screen once it is registered.
    EXPECT_EQ(context.GetViewController(), nullptr);
    Ref<GameObject> first = GameObject::Create("first");
    const Ref<TabbedView> firstView = first->AddComponent<TabbedView>();
    registry->Register(*first);
    EXPECT_EQ(context.GetViewController(), static_cast<ITabbedScreen*>(firstView.get()));

    Ref<GameObject> second = GameObject::Create("second");
    second->AddComponent<TabbedView>();
    // The first screen leaves the registry but is not destroyed, so the answer kept by the context
    // still points at a live view.
    registry->Remove(*first);
    registry->Register(*second);
    EXPECT_EQ(context.GetViewController(), static_cast<ITabbedScreen*>(firstView.get()));
}

TEST_F(ViewLookupsTest, PanelLookupsFollowThePanelOrder) {
    const Ref<ViewStackManager> stack = ViewStackManager::Instance();
    EXPECT_EQ(stack->FindPanelComponent<HomeView>(), nullptr);
    Ref<GameObject> first = GameObject::Create("first");
    const Ref<HomeView> a = first->AddComponent<HomeView>();
    Ref<GameObject> second = GameObject::Create("second");
    const Ref<HomeView> b = second->AddComponent<HomeView>();
    stack->AddLoadedPanel(*first);
    stack->AddLoadedPanel(*second);
    EXPECT_EQ(stack->FindPanelComponent<HomeView>(), a.get());
    // The list keeps the order in which the panels were added, and the single lookup above gives
    // its first entry.
    EXPECT_EQ(stack->FindPanelComponents<HomeView>(), (std::vector<HomeView*>{a.get(), b.get()}));
}

// Writes each call of the group down in order, so the tests can compare the whole sequence and not
// just the end state.
class Tab : public BaseBehaviour, public UiGroupElement {
public:
    void InitializeElement() override { calls.push_back("init"); }
    void SetMode(int mode) override { calls.push_back("mode " + std::to_string(mode)); }
    void SetAnchor(platform::RectTransform* anchor) override {
        calls.push_back(anchor ? "anchor" : "no anchor");
    }
    // Gives null when no AnimatedPanel sits on the object, as in the spawn test, so the group has
    // to cope with an element without a panel.
    AnimatedPanel* GetPanel() override { return gameObject().GetComponent<AnimatedPanel>().get(); }
    std::vector<std::string> calls;
};

TEST_F(ViewLookupsTest, AddInitialisesTheElementInOrderAndReappliesItsPanel) {
    Ref<GameObject> groupObject = GameObject::Create("group");
    const Ref<UiElementGroup> group = groupObject->AddComponent<UiElementGroup>();
    Ref<GameObject> anchorObject = GameObject::Create("anchor");
    anchorObject->AddComponent<platform::RectTransform>();
    Ref<GameObject> tabObject = GameObject::Create("tab");
    const Ref<Tab> tab = tabObject->AddComponent<Tab>();
    const Ref<AnimatedPanel> panel = tabObject->AddComponent<AnimatedPanel>();

    // Add must initialise the element before giving it mode 2, and set the anchor last. The
    // element's panel is then applied exactly once.
    group->Add(*tab, anchorObject->transform(), 2);
    EXPECT_EQ(tab->calls, (std::vector<std::string>{"init", "mode 2", "anchor"}));
    EXPECT_EQ(panel->applications(), 1);
    group->ApplyMode(3);
    EXPECT_EQ(tab->calls.back(), "mode 3");
    group->ApplyToAll(4);
    EXPECT_EQ(tab->calls.back(), "mode 4");

    // No element interface on it: a logged prefab fault, nothing added.
    const Ref<AnimatedPanel> loose = GameObject::Create("loose")->AddComponent<AnimatedPanel>();
    group->Add(*loose, anchorObject->transform(), 0);
    EXPECT_EQ(group->size(), 1u);
}

TEST_F(ViewLookupsTest, SpawnPlacesAnInstanceUnderTheParentAndAddsIt) {
    // Instantiate copies registered components.
    platform::TypeRegistry::instance().add<Tab>("ViewLookupsTest.Tab");
    const Ref<UiElementGroup> group = GameObject::Create("group")->AddComponent<UiElementGroup>();
    Ref<GameObject> prefabObject = GameObject::Create("tab prefab");
    prefabObject->transform().setLocalPosition({5.0f, 0.0f, 0.0f});
    const Ref<Tab> prefab = prefabObject->AddComponent<Tab>();
    Ref<GameObject> parent = GameObject::Create("parent");
    // The parent stands at 100 and the prefab at a local 5. The copy must keep its local 5 and so
    // move with the parent; keeping the world position would give a local -95.
    parent->transform().setPosition({100.0f, 0.0f, 0.0f});

    const Ref<Tab> spawned = group->Spawn(prefab, parent->transform(), 1);
    ASSERT_TRUE(spawned);
    EXPECT_NE(spawned, prefab);
    EXPECT_EQ(spawned->gameObject().transform().parent(), &parent->transform());
    EXPECT_EQ(spawned->gameObject().transform().localPosition().x, 5.0f);
    // The parent has a plain transform and no RectTransform, so the element is told there is no
    // anchor. The group in the test above had one to pass on.
    EXPECT_EQ(spawned->calls, (std::vector<std::string>{"init", "mode 1", "no anchor"}));
    EXPECT_EQ(group->size(), 1u);

    // The two helpers differ in the active state of the copy: the first leaves it switched off,
    // the second on.
    const Ref<Tab> hidden = GameObjectUtil::InstantiateInactiveUnder(prefab, parent->transform());
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    EXPECT_TRUE(GameObjectUtil::InstantiateUnder(prefab, parent->transform())->gameObject().activeSelf());
}

}  // namespace
