/*
 * Exercises a list view through direct calls: adding and removing items, bulk builds, selection
 * and the drag cells. The fixture sets up one list whose content is a child with a vertical
 * layout, while the test item and test list count and log the hooks the list calls. Clicks are
 * made by calling OnClick on an item. Active builds and destruction need frames to complete, so
 * tests tick before they check those results; an inactive list builds within the call.
 */
#include "game/ui/ui_list_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/list_view_cell.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Plain data for an item. The tests identify entries by address, as in Data().get() against &ken,
// so an entry must outlive its use in the list.
class DataEntry : public platform::Object {
public:
    explicit DataEntry(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Counts the item hooks. The shown vector keeps the animate flag of each call, so its size tells
// how often OnShown ran and its content with which flag.
class TestItem : public ListItemView {
public:
    void OnDataChanged() override { ++setups; }
    void OnShown(bool animate) override { shown.push_back(animate); }
    void OnTick() override { ++ticks; }
    int setups = 0;
    int ticks = 0;
    std::vector<bool> shown;
};

// Writes the list hooks into one log in call order, which lets a test check that clearing came
// first and finishing last. The added and clicked entries carry the item's Index at the time of
// the call, so "added 0" also proves the index was set before the hook.
class TestList : public UIListView<TestItem> {
public:
    std::vector<std::string> calls;

protected:
    void ClearContent() override { calls.push_back("clear"); }
    void ItemAdded(TestItem& item) override { calls.push_back("added " + std::to_string(item.Index)); }
    void ItemClicked(TestItem& item) override { calls.push_back("clicked " + std::to_string(item.Index)); }
    void BuildFinished() override { calls.push_back("finished"); }
};

class UIListViewTest : public platform::testing::RuntimeTest {
protected:
    // TestItem is registered after the UI types because it names ListItemView as its base. No
    // recycle container is assigned here, so removal follows the path without one unless a test
    // calls addRecycleContainer.
    UIListViewTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        registry.add<TestItem>("TestItem").base<ListItemView>();

        Ref<GameObject> prototype = GameObject::Create("Item");
        prototype->AddComponent<platform::CanvasGroup>();
        itemTemplate = prototype->AddComponent<TestItem>();

        Ref<GameObject> view = GameObject::Create("List");
        list = view->AddComponent<TestList>();
        Ref<GameObject> content = GameObject::Create("Content");
        content->transform().SetParent(&view->transform(), false);
        content->AddComponent<platform::VerticalLayoutGroup>();
        list->ContentParent = &content->transform();
        list->SetTemplate(itemTemplate);
        list->Setup();
    }

    // Can be called after Setup and in the middle of a test; removals and builds from then on park
    // items under this transform.
    Ref<platform::Transform> addRecycleContainer() {
        Ref<GameObject> parked = GameObject::Create("Recycle");
        list->RecycleContainer = &parked->transform();
        return list->RecycleContainer;
    }

    std::vector<int> indices() const {
        std::vector<int> out;
        for (const auto& item : list->Items()) out.push_back(item->Index);
        return out;
    }

    Ref<TestItem> itemTemplate;
    Ref<TestList> list;
};

TEST_F(UIListViewTest, AddingAtAnIndexRenumbersTheOthersAndTakesThatSiblingPlace) {
    const Ref<TestItem> first = list->AddItem(itemTemplate, nullptr, -1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Index, 0);
    list->AddItem(itemTemplate, nullptr, -1);
    list->AddItem(itemTemplate, nullptr, -1);

    // Index -1 appends, while 0 inserts at the front. The three items numbered 0, 1, 2 move to 1,
    // 2, 3, and the new one takes both index 0 and sibling place 0.
    const Ref<TestItem> front = list->AddItem(itemTemplate, nullptr, 0);
    EXPECT_EQ(list->ItemAt(0), front);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(front->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(list->ItemAt(1), first);
    EXPECT_EQ(front->transform().parent(), list->ContentParent.get());
    EXPECT_EQ(front->setups, 1);
    EXPECT_EQ(list->calls.back(), "added 0");
    // The list passes on one OnTick per frame to its items, so two frames give exactly two ticks.
    tick(2);
    EXPECT_EQ(front->ticks, 2);

    const Ref<TestItem> past = list->AddItem(itemTemplate, nullptr, 99);  // beyond the end: appended
    EXPECT_EQ(list->ItemAt(4), past);
    EXPECT_EQ(past->Index, 4);
}

TEST_F(UIListViewTest, AParkedItemIsReusedBeforeInstantiating) {
    const Ref<platform::Transform> parked = addRecycleContainer();
    const Ref<TestItem> item = list->AddItem(itemTemplate, nullptr, -1);
    int events = 0;
    list->ItemEvent.Add([&](TestItem&) { ++events; });

    // The false argument parks the item instead of destroying it: it leaves the list, moves to the
    // recycle container and is made inactive.
    list->RemoveItem(*item, false);
    EXPECT_EQ(list->get_Count(), 0);
    EXPECT_EQ(item->transform().parent(), parked.get());
    EXPECT_FALSE(item->gameObject().activeSelf());

    const Ref<TestItem> again = list->AddItem(itemTemplate, nullptr, -1);
    EXPECT_EQ(again, item);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->transform().parent(), list->ContentParent.get());
    EXPECT_EQ(parked->childCount(), 0);
    // Removal has to detach the item from the list's click handling. If it did not, the second
    // AddItem would hook it again and one click would raise the event twice.
    again->OnClick();
    EXPECT_EQ(events, 1);  // the handler from its first time in the list is not doubled
}

TEST_F(UIListViewTest, RemovingWithoutARecycleContainerParksInPlaceBehindTheItems) {
    const Ref<TestItem> first = list->AddItem(itemTemplate, nullptr, -1);
    list->AddItem(itemTemplate, nullptr, -1);
    // The content holds first at sibling 0 and the other item at 1. Parking sends first to the
    // end, so the remaining item gets sibling 0 and its index matches its place again.
    list->RemoveItem(*first, false);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), list->ContentParent.get());
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(list->ItemAt(0)->transform().GetSiblingIndex(), 0);

    const Ref<TestItem> second = list->ItemAt(0);
    // With true the item is destroyed. That takes effect by the next frame, after which the Ref
    // tests false.
    list->RemoveItem(*second, true);
    tick();
    EXPECT_FALSE(second);
}

// One selection mode and its expected result: whether the first item is still selected after a
// click on the second.
struct SelectionCase {
    bool exclusive;
    bool firstStaysSelected;
};

class UIListViewSelectionTest : public UIListViewTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(UIListViewSelectionTest, ClickingASecondItemDeselectsTheFirstOnlyWhenExclusive) {
    list->ExclusiveSelection = GetParam().exclusive;
    const Ref<TestItem> a = list->AddItem(itemTemplate, nullptr, -1);
    const Ref<TestItem> b = list->AddItem(itemTemplate, nullptr, -1);
    a->OnClick();
    b->OnClick();
    EXPECT_EQ(a->Selected().get_Value(), GetParam().firstStaysSelected);
    EXPECT_TRUE(b->Selected().get_Value());
    // The second item has Index 1, so its click is logged as "clicked 1", also when the mode
    // leaves the first one selected.
    EXPECT_EQ(list->calls.back(), "clicked 1");
    b->OnClick();  // toggles off without selection required
    EXPECT_FALSE(b->Selected().get_Value());
}

INSTANTIATE_TEST_SUITE_P(Modes, UIListViewSelectionTest,
                         ::testing::Values(SelectionCase{true, false}, SelectionCase{false, true}));

TEST_F(UIListViewTest, WithSelectionRequiredAClickNeverDeselects) {
    list->SelectionRequired = true;
    const Ref<TestItem> a = list->AddItem(itemTemplate, nullptr, -1);
    a->OnClick();
    // Without SelectionRequired this second click would toggle the item off, as the parameterized
    // test above shows.
    a->OnClick();
    EXPECT_TRUE(a->Selected().get_Value());
}

TEST_F(UIListViewTest, EnsureSelectionClicksTheFirstClickableItem) {
    list->SelectionRequired = true;
    const Ref<TestItem> a = list->AddItem(itemTemplate, nullptr, -1);
    const Ref<TestItem> b = list->AddItem(itemTemplate, nullptr, -1);
    a->Clickable = false;
    int events = 0;
    list->ItemEvent.Add([&](TestItem&) { ++events; });
    // The first item is not clickable, so the search goes on to the second. Selection happens
    // through a click, which is why the event is raised once.
    list->EnsureSelection();
    EXPECT_FALSE(a->Selected().get_Value());
    EXPECT_TRUE(b->Selected().get_Value());
    EXPECT_EQ(events, 1);
    list->EnsureSelection();  // something is selected: no further click
    EXPECT_EQ(events, 1);
}

TEST_F(UIListViewTest, EnsureSelectionOnALockedFirstItemSelectsNothing) {
    list->SelectionRequired = true;
    const Ref<TestItem> a = list->AddItem(itemTemplate, nullptr, -1);
    list->AddItem(itemTemplate, nullptr, -1);
    a->Locked = true;
    // A locked item differs from an unclickable one: it is not passed over in favour of the next.
    // The second item is free, yet it stays unselected.
    list->EnsureSelection();
    for (const auto& item : list->Items()) EXPECT_FALSE(item->Selected().get_Value());
}

TEST_F(UIListViewTest, SelectByDataSkipsLockedItemsAndClearsOthersOnlyWhenExclusive) {
    DataEntry ken("Ken"), ryu("Ryu");
    const Ref<TestItem> a = list->AddItem(itemTemplate, &ken, -1);
    const Ref<TestItem> b = list->AddItem(itemTemplate, &ryu, -1);
    // Selected directly, so that there is an earlier selection to keep or clear. In the first half
    // ExclusiveSelection is off, and choosing ken leaves ryu selected as well.
    b->Selected().set_Value(true);
    list->SelectByData(&ken);
    EXPECT_TRUE(a->Selected().get_Value());
    EXPECT_TRUE(b->Selected().get_Value());

    list->ExclusiveSelection = true;
    a->Locked = true;
    list->SelectByData(&ryu);
    EXPECT_TRUE(a->Selected().get_Value());  // locked: left alone
    EXPECT_TRUE(b->Selected().get_Value());
}

TEST_F(UIListViewTest, AnActiveBulkBuildAddsOneItemPerFrameBehindTheIndicator) {
    Ref<GameObject> indicator = GameObject::Create("Loading");
    indicator->SetActive(false);
    list->LoadingIndicator = indicator;
    list->AnimateShown = true;
    DataEntry ken("Ken"), ryu("Ryu");
    int done = 0;
    // Two data entries but a count of 3 make three items, the last one without data. The true
    // argument asks for the old content to be cleared first, which the log shows as "clear".
    list->SetItems({&ken, &ryu}, nullptr, 3, true, [&] { ++done; });
    EXPECT_TRUE(list->Building());
    EXPECT_TRUE(indicator->activeSelf());
    // While the build runs, the content is hidden and the indicator stands in for it; both are
    // switched back at the end.
    EXPECT_FALSE(list->ContentParent->gameObject().activeSelf());
    EXPECT_EQ(list->get_Count(), 1);  // the first item comes at once, the others one per frame

    // If this call were taken, it would start over with one entry. The count going on to 3 and the
    // single done call show that the first build was left to finish.
    list->SetItems({&ken}, nullptr, 0, true);  // ignored while building
    tick();
    EXPECT_EQ(list->get_Count(), 2);
    // The first frame brought the second item. Two more frames cover the third one and the end of
    // the build.
    tick(2);
    EXPECT_EQ(list->get_Count(), 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(list->Building());
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_TRUE(list->ContentParent->gameObject().activeSelf());
    EXPECT_EQ(list->ItemAt(0)->Data().get(), &ken);
    EXPECT_EQ(list->ItemAt(1)->Data().get(), &ryu);
    EXPECT_FALSE(list->ItemAt(2)->Data());
    EXPECT_EQ(list->ItemAt(2)->shown, (std::vector<bool>{true}));
    EXPECT_EQ(list->calls.front(), "clear");
    EXPECT_EQ(list->calls.back(), "finished");
    EXPECT_EQ(list->LayoutAxis(), UIListViewBase::kAxisVertical);
}

TEST_F(UIListViewTest, AnInactiveBulkBuildAddsEverythingAtOnceAfterTheItemsThereAre) {
    list->AddItem(itemTemplate, nullptr, -1);
    // An inactive list has no frames to spread the build over, so everything, including the done
    // callback, happens inside SetItems and no tick is needed.
    list->gameObject().SetActive(false);
    int done = 0;
    list->SetReorderEnabled(true);
    // The false argument keeps the item already there, so the two new ones give 1 + 2 = 3.
    list->SetItems({}, nullptr, 2, false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(list->get_Count(), 3);
    EXPECT_TRUE(list->ItemAt(0)->shown.empty());  // shown hooks from the first new item on
    EXPECT_EQ(list->ItemAt(1)->shown.size(), 1u);
    // Dragging is on: every item gets a cell and the build leaves an invisible placeholder.
    ASSERT_TRUE(list->Placeholder());
    EXPECT_EQ(list->Placeholder()->gameObject().GetComponent<platform::CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(list->Placeholder()->transform().parent(),
              static_cast<platform::Transform*>(list->HiddenContainer.get()));
    EXPECT_TRUE(list->ItemAt(2)->gameObject().GetComponent<ListViewCell>());
}

TEST_F(UIListViewTest, AClearingBuildReusesTheParkedItemsOrDestroysThemWithoutAContainer) {
    list->gameObject().SetActive(false);
    list->SetItems({}, nullptr, 2, true);
    // The copy is needed because the next build replaces the list's items. These Refs show
    // afterwards whether the old objects were destroyed.
    const std::vector<Ref<TestItem>> first = list->Items();
    list->SetItems({}, nullptr, 1, true);
    tick();
    EXPECT_FALSE(first[0]);
    EXPECT_FALSE(first[1]);

    const Ref<platform::Transform> parked = addRecycleContainer();
    const std::vector<Ref<TestItem>> second = list->Items();
    // One item is in the list when clearing parks it. The build needs two, so it takes that one
    // back and instantiates the other, which leaves the recycle container empty.
    list->SetItems({}, nullptr, 2, true);
    ASSERT_EQ(list->get_Count(), 2);
    EXPECT_EQ(list->ItemAt(0), second[0]);  // the parked item comes back first
    EXPECT_EQ(parked->childCount(), 0);
    EXPECT_EQ(list->ItemAt(1)->transform().parent(), list->ContentParent.get());
}

TEST_F(UIListViewTest, DeactivatingTheViewEndsABuildSoTheNextOneRuns) {
    list->SetItems({}, nullptr, 5, true);
    // A build of five has just one item by now. Deactivation must also reset the building state,
    // or the next SetItems would be ignored as a call made during a build.
    list->gameObject().SetActive(false);
    EXPECT_FALSE(list->Building());
    list->gameObject().SetActive(true);
    list->SetItems({}, nullptr, 1, true);
    EXPECT_TRUE(list->Building());
}

TEST_F(UIListViewTest, TurningReorderOffRemovesEveryDragCell) {
    list->SetReorderEnabled(true);
    const Ref<TestItem> a = list->AddItem(itemTemplate, nullptr, -1);
    const Ref<ListViewCell> cell = a->gameObject().GetComponent<ListViewCell>();
    ASSERT_TRUE(cell);
    // A cell refers to the list through its GameObject and takes over the list's layout axis.
    EXPECT_EQ(cell->Owner.get(), &list->gameObject());
    EXPECT_EQ(cell->AxisMode, list->LayoutAxis());
    list->SetReorderEnabled(false);
    // Cells are destroyed, not just disabled, so the Ref becomes false after a frame.
    tick();
    EXPECT_FALSE(cell);
    list->SetReorderEnabled(true);
    tick();
    EXPECT_FALSE(a->gameObject().GetComponent<ListViewCell>());  // only new items get cells
    EXPECT_TRUE(list->AddItem(itemTemplate, nullptr, -1)->gameObject().GetComponent<ListViewCell>());
}

TEST_F(UIListViewTest, DestroyingTheContentUnhooksTheItemsButKeepsTheList) {
    const Ref<TestItem> a = list->AddItem(itemTemplate, nullptr, -1);
    int events = 0;
    list->ItemEvent.Add([&](TestItem&) { ++events; });
    // The items are unhooked at once but live until the next frame, so the click below still
    // reaches a valid object and raises no event. The list keeps its entry, and after the tick
    // that entry refers to a destroyed item; code that goes on using the list must expect this.
    list->DestroyContentChildren();
    a->OnClick();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(list->get_Count(), 1);
    tick();
    EXPECT_FALSE(a);
}

}  // namespace
