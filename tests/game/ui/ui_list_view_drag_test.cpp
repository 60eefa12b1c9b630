/*
 * Plays whole drags on two neighbouring lists through injected touches and checks where the items
 * end up. The fixture builds the canvas, the event system, a top layer for the dragged item and
 * both lists; a test then picks the drag mode, fills the lists, drags along a path and compares
 * names, indices and parents. Reordering stays inside one list, while transfer either gives the
 * item to the hovered list or swaps two items. Touches and builds advance with frames, so the
 * helpers tick after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/list_view_cell.h"
#include "game/ui/ui_list_view.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::InputInjection;
using platform::RectTransform;
using platform::Ref;
using platform::Vector2;

// Data behind an item. The name lets a test follow the data when it moves to another item object,
// as happens in a transfer between lists.
class Fighter : public platform::Object {
public:
    explicit Fighter(std::string n) : name(std::move(n)) {}
    std::string name;
};

class CardItem : public ListItemView {};

class CardList : public UIListView<CardItem> {
public:
    std::vector<std::string> dropped;

protected:
    // Logs the name at the time of the drop, so the reorder test can compare this hook with the
    // callback given to SetDropCallback.
    void ItemDropped(CardItem& item) override { dropped.push_back(NameOf(item)); }

public:
    // The dynamic_cast yields null both for an item without data and for data of another type, and
    // either one gives "-".
    static std::string NameOf(const ListItemView& item) {
        const auto* fighter = dynamic_cast<const Fighter*>(item.Data().get());
        return fighter ? fighter->name : "-";
    }
};

// Two lists side by side on a 1280 x 720 canvas: A on the left half, B on the right. Their 200 x 100
// items stack down from the top-left corner of each half, so item i of A is centred at
// (100, 670 - 100 i) and item i of B at (740, 670 - 100 i).
class UIListViewDragTest : public platform::testing::RuntimeTest {
protected:
    // The resolution is set before the canvas exists, because the touch points in the tests are
    // pixels of a 1280 x 720 screen.
    UIListViewDragTest() {
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        registry.add<CardItem>("CardItem").base<ListItemView>();

        GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        canvas = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvas->gameObject().AddComponent<platform::Canvas>();
        Ref<RectTransform> top = stretched(*canvas, "TopLayer", {0.0f, 0.0f}, {1.0f, 1.0f});
        ViewStackManager::Instance()->SetTopLayer(top.get());

        Ref<RectTransform> prototype = GameObject::Create("Card")->AddComponent<RectTransform>();
        prototype->setSizeDelta({200.0f, 100.0f});
        prototype->setAnchoredPosition({-5000.0f, -5000.0f});  // off the screen: never under a pointer
        prototype->gameObject().AddComponent<platform::Graphic>();
        prototype->gameObject().AddComponent<platform::CanvasGroup>();
        cardTemplate = prototype->gameObject().AddComponent<CardItem>();

        // The anchors split the canvas at half its width: A spans x 0 to 640 and B 640 to 1280.
        // B's 200 wide items are therefore centred at 640 + 100 = 740.
        a = makeList("ListA", {0.0f, 0.0f}, {0.5f, 1.0f});
        b = makeList("ListB", {0.5f, 0.0f}, {1.0f, 1.0f});
        // The lists joined the canvas after the layer, so the layer has to move back to the end to
        // draw above them.
        top->SetAsLastSibling();
    }
    // Input and Screen hold static state that outlives the fixture, so both are put back for
    // whichever test runs next.
    ~UIListViewDragTest() override {
        platform::Input::Reset();
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }

    // With zero size delta and position the rectangle covers exactly the anchor fractions of its
    // parent. For example, {0.5, 0} to {1, 1} on the 1280 wide canvas gives x 640 to 1280.
    Ref<RectTransform> stretched(RectTransform& parent, const char* name, Vector2 min, Vector2 max) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setAnchorMin(min);
        rect->setAnchorMax(max);
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
        return rect;
    }

    // The Graphic on the area makes the whole half of the canvas a pointer target, also where no
    // item lies. Content, recycle container and template are assigned before Setup runs. The
    // recycle container stands outside the canvas.
    Ref<CardList> makeList(const char* name, Vector2 min, Vector2 max) {
        Ref<RectTransform> area = stretched(*canvas, name, min, max);
        area->gameObject().AddComponent<platform::Graphic>();
        Ref<CardList> list = area->gameObject().AddComponent<CardList>();
        Ref<RectTransform> content = stretched(*area, "Content", {0.0f, 0.0f}, {1.0f, 1.0f});
        content->gameObject().AddComponent<platform::VerticalLayoutGroup>();
        list->ContentParent = content;
        list->RecycleContainer = &GameObject::Create("Recycle")->transform();
        list->SetTemplate(cardTemplate);
        list->Setup();
        return list;
    }

    void fill(CardList& list, const std::vector<Fighter*>& fighters) {
        UIListViewBase::DataList data(fighters.begin(), fighters.end());
        list.SetItems(data);
        // An active list builds over several frames, with the first item at once and then one per
        // frame. One frame per fighter plus one lets the build finish before the drag starts.
        tick(static_cast<int>(fighters.size()) + 1);
    }

    // Press, go past the drag threshold, move to each point in turn, release at the last.
    void drag(Vector2 from, const std::vector<Vector2>& path) {
        // Each touch event gets a frame of its own, so that press, move and release are seen one
        // after the other. The first move goes 20 pixels down from the press point to start the
        // drag. The path must hold at least one point, because the release reads path.back().
        InputInjection::TouchDown(0, from.x, from.y);
        tick();
        InputInjection::TouchMove(0, from.x, from.y - 20.0f);
        tick();
        for (const Vector2& point : path) {
            InputInjection::TouchMove(0, point.x, point.y);
            tick();
        }
        InputInjection::TouchUp(0, path.back().x, path.back().y);
        tick();
    }

    static std::vector<std::string> names(const CardList& list) {
        std::vector<std::string> out;
        for (const auto& item : list.Items()) out.push_back(CardList::NameOf(*item));
        return out;
    }
    // Reads the stored Index of each item, not its place in the list. Compared with names(), this
    // shows a move that changed the order without renumbering.
    static std::vector<int> indices(const CardList& list) {
        std::vector<int> out;
        for (const auto& item : list.Items()) out.push_back(item->Index);
        return out;
    }

    Ref<RectTransform> canvas;
    Ref<CardItem> cardTemplate;
    Ref<CardList> a;
    Ref<CardList> b;
    // The lists are given the addresses of these members, so the fighters must stay in place while
    // a test runs.
    Fighter ken{"Ken"}, ryu{"Ryu"}, chun{"Chun"}, guile{"Guile"};
};

TEST_F(UIListViewDragTest, ReorderingMovesTheItemToWhereThePlaceholderStood) {
    a->SetReorderEnabled(true);
    fill(*a, {&ken, &ryu, &chun});
    const Ref<CardItem> dragged = a->ItemAt(0);
    std::vector<std::string> calls;
    a->SetDropCallback([&](CardItem& item) { calls.push_back(CardList::NameOf(item)); });

    // Slots are centred at y 670, 570 and 470. Releasing at 440 is inside the third slot, 420 to
    // 520, so Ken goes from index 0 to 2 and the others move up by one.
    drag({100.0f, 670.0f}, {{100.0f, 440.0f}});
    EXPECT_EQ(names(*a), (std::vector<std::string>{"Ryu", "Chun", "Ken"}));
    EXPECT_EQ(indices(*a), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dragged->transform().parent(), a->ContentParent.get());
    EXPECT_EQ(dragged->transform().GetSiblingIndex(), 2);
    EXPECT_FALSE(dragged->Locked);
    EXPECT_EQ(a->dropped, (std::vector<std::string>{"Ken"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Ken"}));
    // After the drop the placeholder is back in the hidden container, and the visual order counts
    // the three items without it.
    EXPECT_EQ(a->Placeholder()->transform().parent(),
              static_cast<platform::Transform*>(a->HiddenContainer.get()));
    EXPECT_EQ(a->VisualOrder().size(), 3u);
}

TEST_F(UIListViewDragTest, DraggingTheOnlyItemMovesNothing) {
    a->SetReorderEnabled(true);
    fill(*a, {&ken});
    // With a single item there is no other place to take, so the long way down to 300 still ends
    // at index 0 under the content.
    drag({100.0f, 670.0f}, {{100.0f, 300.0f}});
    ASSERT_EQ(a->get_Count(), 1);
    EXPECT_EQ(a->ItemAt(0)->Index, 0);
    EXPECT_EQ(a->ItemAt(0)->transform().parent(), a->ContentParent.get());
}

TEST_F(UIListViewDragTest, WithoutADragLayerADragEndsWhereItStarted) {
    // Without a top layer there is nowhere to hold the dragged item. The same fixture otherwise
    // allows the move, so the unchanged order comes from the missing layer.
    ViewStackManager::Instance()->SetTopLayer(nullptr);
    a->SetReorderEnabled(true);
    fill(*a, {&ken, &ryu, &chun});
    drag({100.0f, 470.0f}, {{100.0f, 690.0f}});  // the last item up to the top
    EXPECT_EQ(names(*a), (std::vector<std::string>{"Ken", "Ryu", "Chun"}));
    EXPECT_EQ(indices(*a), (std::vector<int>{0, 1, 2}));
}

TEST_F(UIListViewDragTest, InReceiveModeTheHoveredListTakesTheItemAtItsPlaceholder) {
    a->SetTransferEnabled(true);
    b->SetTransferEnabled(true);
    fill(*a, {&ken, &ryu});
    fill(*b, {&chun, &guile});
    const Ref<CardItem> dragged = a->ItemAt(0);

    // y 600 lies in the upper half of Guile's slot, 520 to 620, so Ken lands between Chun and
    // Guile. The point is given twice to keep the pointer over B for another frame before the
    // release.
    drag({100.0f, 670.0f}, {{740.0f, 600.0f}, {740.0f, 600.0f}});
    EXPECT_EQ(names(*a), (std::vector<std::string>{"Ryu"}));
    EXPECT_EQ(dragged->transform().parent(), a->RecycleContainer.get());
    EXPECT_FALSE(dragged->gameObject().activeSelf());
    EXPECT_EQ(names(*b), (std::vector<std::string>{"Chun", "Ken", "Guile"}));
    EXPECT_EQ(indices(*b), (std::vector<int>{0, 1, 2}));
    // Index and sibling index agree only if no placeholder is left between the items in B's
    // content.
    for (const auto& item : b->Items()) EXPECT_EQ(item->Index, item->transform().GetSiblingIndex());
    EXPECT_NE(b->ItemAt(1), dragged);  // a new item of B with the dragged one's data

    // The parked item is A's next item.
    EXPECT_EQ(a->AddItem(cardTemplate, &chun, -1), dragged);
}

TEST_F(UIListViewDragTest, InSwapModeDroppingOnAnItemOfTheOtherListExchangesTheTwo) {
    for (CardList* list : {a.get(), b.get()}) {
        // Turning receiving off on both lists selects the swap mode. It is set before transfer is
        // enabled.
        list->ReceiveFromOtherLists = false;
        list->SetTransferEnabled(true);
    }
    fill(*a, {&ken, &ryu});
    fill(*b, {&chun, &guile});

    // (740, 570) is the centre of B's second item, Guile. Ken at A's index 0 and Guile at B's
    // index 1 change places, and each list keeps its count of two.
    drag({100.0f, 670.0f}, {{740.0f, 570.0f}});
    EXPECT_EQ(names(*a), (std::vector<std::string>{"Guile", "Ryu"}));
    EXPECT_EQ(names(*b), (std::vector<std::string>{"Chun", "Ken"}));
    EXPECT_EQ(indices(*a), (std::vector<int>{0, 1}));
}

TEST_F(UIListViewDragTest, InSwapModeDroppingBesideTheItemsKeepsTheItemInItsList) {
    for (CardList* list : {a.get(), b.get()}) {
        list->ReceiveFromOtherLists = false;
        list->SetTransferEnabled(true);
    }
    fill(*a, {&ken, &ryu});
    fill(*b, {&chun});
    // B holds just Chun at y 620 to 720, so a release at 100 hits the list's area but no item, and
    // there is no partner for a swap.
    drag({100.0f, 670.0f}, {{740.0f, 100.0f}});  // over B's empty area, on no item
    EXPECT_EQ(names(*a), (std::vector<std::string>{"Ken", "Ryu"}));
    EXPECT_EQ(names(*b), (std::vector<std::string>{"Chun"}));
    EXPECT_EQ(a->ItemAt(0)->transform().parent(), a->ContentParent.get());
}

}  // namespace
