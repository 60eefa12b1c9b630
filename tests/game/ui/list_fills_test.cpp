// The card grid's paging, the lists with fixed rows and with an empty-state object, and the fighter
// item fly-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/owned_card_model.h"
#include "game/ui/card_grid_view.h"
#include "game/ui/empty_state_list_view.h"
#include "game/ui/fixed_rows_list_view.h"
#include "game/ui/global_overlay.h"
#include "game/ui/list_view_cell.h"
#include "game/ui/paged_scroll_view.h"
#include "game/ui/ui_types.h"
#include "game/ui/unit_item_view_base.h"
#include "platform/core/game_object.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Counts its refreshes; the list's rows and items are told apart by their template's name.
class RowView : public ListItemView {
public:
    // Goes up by one per refresh, so a test can tell a row refreshed exactly once from one that
    // was skipped or refreshed twice.
    int Refreshes = 0;
    void Refresh() override { ++Refreshes; }
};

// Builds lists under a common holder whose active state decides how they fill: at once while it is
// inactive, over several frames while it is active. Tests switch the holder to choose.
class ListFillsTest : public platform::testing::RuntimeTest {
protected:
    ListFillsTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        // FlyInTest sets Content on a template and reads it on the list's copies, so the field is
        // registered together with the type.
        registry.add<UnitItemViewBase>("UnitItemViewBase")
            .base<ListItemView>()
            .field("Content", &UnitItemViewBase::Content);
        // RowView exists only in this file's anonymous namespace, so RegisterUiTypes cannot cover
        // it.
        registry.add<RowView>("RowView").base<ListItemView>();
        holder = GameObject::Create("Lists");
        holder->SetActive(false);  // inactive lists fill at once
    }
    // The new object goes under the holder before the list component is added, so the list takes
    // on the holder's active state from the start. The content parent and the template are set
    // before Setup(), and a test fills the list only after this returns.
    template <class L, class T>
    Ref<L> List(const Ref<T>& itemTemplate) {
        const Ref<GameObject> object = GameObject::Create("List");
        object->transform().SetParent(&holder->transform());
        const Ref<L> list = object->template AddComponent<L>();
        list->ContentParent = &object->transform();
        list->SetDefaultTemplate(itemTemplate);
        list->Setup();
        return list;
    }
    // 1000 wide, cells of 180 with spacing 20, two rows a page: 5 columns, 10 slots a page.
    Ref<CardGridView> Grid(const Ref<ListItemView>& itemTemplate) {
        const Ref<CardGridView> grid = List<CardGridView>(itemTemplate);
        const Ref<GameObject> gridObject = GameObject::Create("Grid");
        grid->GridRect = gridObject->AddComponent<platform::RectTransform>();
        // Five cells take 5 * 180 + 4 * 20 = 980 of the 1000 and fit; a sixth would need 1180.
        grid->GridRect->setSizeDelta({1000.0f, 400.0f});
        grid->Grid = gridObject->AddComponent<platform::GridLayoutGroup>();
        grid->Grid->cellSize = {180.0f, 180.0f};
        grid->Grid->spacing = {20.0f, 20.0f};
        grid->Grid->constraintCount = 2;
        return grid;
    }
    Ref<GameObject> holder;
};

// Seven cards on pages of ten still give ten slots. The three without data must neither take
// clicks nor block raycasts, and they lose their drag component.
TEST_F(ListFillsTest, ACardGridFillsWholePagesAndMakesTheSpareSlotsInert) {
    const Ref<GameObject> prototype = GameObject::Create("Card");
    // The prototype carries both parts that the fill changes on a spare slot: the canvas group,
    // whose raycast blocking goes off, and the cell component, which is removed.
    prototype->AddComponent<platform::CanvasGroup>();
    prototype->AddComponent<ListViewCell>();
    const Ref<CardGridView> grid = Grid(prototype->AddComponent<ListItemView>());
    std::vector<Ref<OwnedCardModel>> cards;
    for (int i = 0; i < 7; ++i) cards.push_back(platform::ScriptableObject::CreateInstance<OwnedCardModel>());

    grid->SetCards(cards);
    EXPECT_EQ(grid->get_Width(), 1000);
    EXPECT_EQ(grid->get_Columns(), 5);
    EXPECT_EQ(grid->get_ItemsPerPage(), 10);
    EXPECT_EQ(grid->get_PageCount(), 1);
    ASSERT_EQ(grid->get_Count(), 10);
    int inert = 0;
    for (const auto& item : grid->ItemViews()) {
        // A slot without data is a spare one. Clickable and blocksRaycasts must both be the
        // opposite of that, so the loop checks the filled slots as well.
        const bool spare = !item->Data();
        EXPECT_EQ(item->Clickable, !spare);
        EXPECT_EQ(item->gameObject().GetComponent<platform::CanvasGroup>()->blocksRaycasts, !spare);
        inert += spare;
    }
    EXPECT_EQ(inert, 3);
    tick();  // destroys take effect at the frame's end
    // Slot 9 is one of the spares, 7 to 9, and slot 0 holds a card, so the pair shows that the
    // removal reaches only the spare slots.
    EXPECT_FALSE(grid->ItemAt(9)->gameObject().GetComponent<ListViewCell>());
    EXPECT_TRUE(grid->ItemAt(0)->gameObject().GetComponent<ListViewCell>());
}

TEST_F(ListFillsTest, TheGridsPagerGetsThePageCountOnceTheLastSlotStands) {
    // An inactive grid builds its 30 slots at once; an active one builds one a frame.
    for (const bool active : {false, true}) {
        // Set before the grid is built and filled, so that the whole fill runs in the mode under
        // test.
        holder->SetActive(active);
        const Ref<CardGridView> grid = Grid(GameObject::Create("Card")->AddComponent<ListItemView>());
        grid->Pager = GameObject::Create("Pager")->AddComponent<PagedScrollView>();
        std::vector<Ref<OwnedCardModel>> cards;
        // 25 cards at 10 a page round up to 3 pages, which makes 30 slots with 5 of them spare.
        for (int i = 0; i < 25; ++i)
            cards.push_back(platform::ScriptableObject::CreateInstance<OwnedCardModel>());

        grid->SetCards(cards);
        // Covers both modes in one line: right after SetCards the inactive grid's pager must
        // already read 3, and the active grid's must not.
        EXPECT_EQ(grid->Pager->get_PageCount() == 3, !active);
        int frames = 0;
        // Runs frames until the pager has its count. The limit of 40 leaves room for 30 slots at
        // one a frame and ends the loop if the count never arrives; the inactive grid needs no
        // frame at all.
        for (; grid->Pager->get_PageCount() != 3 && frames < 40; ++frames) tick();
        EXPECT_EQ(grid->Pager->get_PageCount(), 3) << active;
        EXPECT_EQ(grid->get_Count(), 30);  // paged only once the last slot stands
    }
}

Ref<RowView> RowTemplate(const char* name) {
    return GameObject::Create(name)->AddComponent<RowView>();
}

// Returns the names in list order. A clone's name is its template's with "(Clone)" added, so one
// comparison checks both the kind and the position of every row.
std::vector<std::string> Names(const UIListViewBase& list) {
    std::vector<std::string> names;
    for (const auto& item : list.ItemViews()) names.push_back(item->gameObject().name());
    return names;
}

TEST_F(ListFillsTest, FixedRowsGoAheadOfTheItemsAndAnEmptyListGetsItsEmptyStateRow) {
    const Ref<FixedRowsListView<RowView>> list = List<FixedRowsListView<RowView>>(RowTemplate("Item"));
    list->EmptyStateTemplate = RowTemplate("Empty");
    list->FixedRowTemplate = RowTemplate("Fixed");
    list->Reference = platform::ScriptableObject::CreateInstance<OwnedCardModel>();

    // An empty list and a null one are different inputs: the empty one still gets the empty-state
    // row and the fixed row, while null, at the end of the test, leaves no rows at all.
    const UIListViewBase::DataList none;
    list->SetRows(&none);
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"Empty(Clone)", "Fixed(Clone)"}));
    // The fixed row is at index 1 here because the empty-state row stands ahead of it. Its data is
    // the list's Reference, not an entry of the data passed in.
    const Ref<RowView> fixed = list->ItemAt(1);
    EXPECT_EQ(fixed->Refreshes, 1);
    EXPECT_EQ(fixed->Data().get(), list->Reference.get());

    // Two default entries are enough: this check depends on how many entries there are, not on
    // what they hold. The empty-state row from the previous fill must be gone.
    const UIListViewBase::DataList two(2);
    list->SetRows(&two);
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"Fixed(Clone)", "Item(Clone)", "Item(Clone)"}));
    list->SetRows(nullptr);
    EXPECT_EQ(list->get_Count(), 0);
}

TEST_F(ListFillsTest, TheEmptyStateObjectShowsExactlyWhileTheListHoldsNoItems) {
    const Ref<EmptyStateListView<RowView>> list = List<EmptyStateListView<RowView>>(RowTemplate("Item"));
    list->EmptyState = GameObject::Create("Nothing here");
    list->SetItemsShowingEmpty({});
    EXPECT_TRUE(list->EmptyState->activeSelf());
    list->SetItemsShowingEmpty(UIListViewBase::DataList(2));
    EXPECT_FALSE(list->EmptyState->activeSelf());
    // An active list fills over frames: the state follows once the fill is done.
    list->SetItemsShowingEmpty({});
    // The object is brought back to visible before the list becomes active, so hiding it at the
    // end can only be the work of the fill that runs over frames.
    EXPECT_TRUE(list->EmptyState->activeSelf());
    holder->SetActive(true);
    list->SetItemsShowingEmpty(UIListViewBase::DataList(3));
    tick(6);
    EXPECT_EQ(list->get_Count(), 3);
    EXPECT_FALSE(list->EmptyState->activeSelf());
}

class FlyInTest : public ListFillsTest {
protected:
    // The list is filled while the holder is still inactive, so all ten items stand at once, and
    // only then activated. The tests can therefore use items 0 to 9 straight away.
    FlyInTest() {
        // The menu scene's overlay, which a flying content goes under.
        GameObject::Create("Overlay")->AddComponent<GlobalOverlay>();
        const Ref<GameObject> prototype = GameObject::Create("Fighter");
        prototype->AddComponent<platform::CanvasGroup>();
        const Ref<GameObject> body = GameObject::Create("Body");
        // The body is a child of the item, so it can fly under another parent while the item
        // itself keeps its place in the list.
        body->transform().SetParent(&prototype->transform());
        const Ref<UnitItemViewBase> itemTemplate = prototype->AddComponent<UnitItemViewBase>();
        itemTemplate->Content = body;
        list = List<UIListView<UnitItemViewBase>>(itemTemplate);
        list->SetItems(UIListViewBase::DataList(10));
        tick();  // a frame time to read
        holder->SetActive(true);
    }
    Ref<UIListView<UnitItemViewBase>> list;
};

TEST_F(FlyInTest, StepsShortenDownTheListAndTheFirstItemWaitsTwoFrames) {
    ASSERT_EQ(list->get_Count(), 10);
    const Ref<UnitItemViewBase> first = list->ItemAt(0);
    const Ref<UnitItemViewBase> last = list->ItemAt(9);
    first->OnShown(true);
    last->OnShown(true);
    // Both checked steps fit 0.8 * (1 - 0.3 * (index + 1) / count): with ten items the first gets
    // 0.8 * 0.97 = 0.776 and the last 0.8 * 0.7 = 0.56.
    EXPECT_FLOAT_EQ(first->get_StepDuration(), 0.8f * (1.0f - 0.3f / 10.0f));
    EXPECT_FLOAT_EQ(first->get_Delay(), 2 * kFrame);
    EXPECT_FLOAT_EQ(last->get_StepDuration(), 0.56f);
    // The delay is two frames plus the index times the item's own step: nothing extra for item 0,
    // 9 * 0.56 = 5.04 for item 9.
    EXPECT_FLOAT_EQ(last->get_Delay(), 2 * kFrame + 9 * 0.56f);
    EXPECT_FLOAT_EQ(first->CanvasGroup()->alpha, 0.0f);
    // Asserted first because the next check reads the content's own active flag, which would be
    // the item's if both were one object.
    ASSERT_NE(first->Content.get(), &first->gameObject());
    EXPECT_FALSE(first->Content->activeSelf());

    // Two frames' countdown: it runs out on the third tick.
    first->OnTick();
    // Called by hand, so no frame passes in between. The delay goes from two frames to one, then
    // to zero, and drops below zero only on the third call, which is when the item appears.
    first->OnTick();
    EXPECT_FLOAT_EQ(first->CanvasGroup()->alpha, 0.0f);
    first->OnTick();
    EXPECT_FLOAT_EQ(first->CanvasGroup()->alpha, 1.0f);
    EXPECT_LT(first->get_Delay(), 0.0f);
    // The content flies above the panels, shows on the first step and settles back under the item.
    EXPECT_NE(first->Content->transform().parent(), &first->transform());
    tick(8);
    EXPECT_TRUE(first->Content->activeSelf());
    EXPECT_EQ(first->Content->transform().parent(), &first->transform());
}

TEST_F(FlyInTest, WithoutAnimationNothingChangesAndAPendingFlyInIsCancelled) {
    const Ref<UnitItemViewBase> item = list->ItemAt(3);
    item->OnShown(true);
    // A value that is neither the hidden 0 nor the shown 1, so a write of either by the cancelled
    // fly-in would be noticed.
    item->CanvasGroup()->alpha = 0.5f;
    item->OnShown(false);
    // A negative delay means that no fly-in is waiting, the same state as after one has started.
    EXPECT_LT(item->get_Delay(), 0.0f);
    EXPECT_FLOAT_EQ(item->CanvasGroup()->alpha, 0.5f);
    for (int i = 0; i < 40; ++i) item->OnTick();
    EXPECT_FLOAT_EQ(item->CanvasGroup()->alpha, 0.5f);
}

}  // namespace
