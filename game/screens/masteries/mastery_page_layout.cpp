/*
 * Builds the whole mastery page in code: the tree with its tier rows, the tier panel with slots,
 * notices and options, and the panel of held masteries. Small helpers create anchored rectangles,
 * pictures, labels and buttons, the template functions combine them into item views, and Create
 * places the parts and connects their references. The root stays inactive during this work, so the
 * components wake only when their references are set, and the lists are set up after that.
 * Positions are fractions of the parent, so the page follows its parent's size.
 */
#include "game/screens/masteries/mastery_page_layout.h"

#include <string>

#include "game/screens/masteries/mastery_option_list_view.h"
#include "game/screens/masteries/mastery_panels.h"
#include "game/screens/masteries/mastery_screen_types.h"
#include "game/screens/masteries/mastery_tree_view.h"
#include "game/screens/masteries/unit_detail_screen.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/math/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

// Preferred size of one option, which the list's vertical layout group reads from the
// LayoutElement.
constexpr float kOptionWidth = 600.0f;
constexpr float kOptionHeight = 60.0f;

// A rectangle spanning the anchors' part of its parent.
Ref<GameObject> Rect(const std::string& name, platform::Transform& parent, Vector2 min = {0.0f, 0.0f},
                     Vector2 max = {1.0f, 1.0f}) {
    // With size delta and anchored position at zero, the rectangle matches its anchors exactly:
    // {0.8, 0.9} to {1, 1} covers the last fifth of the width and the top tenth of the height. By
    // default it fills the parent.
    Ref<GameObject> object = GameObject::Create(name);
    Ref<platform::RectTransform> rect = object->AddComponent<platform::RectTransform>();
    // Passing false keeps the local values instead of preserving the world position, so the new
    // object takes on its parent's scale and place.
    rect->SetParent(&parent, false);
    rect->setAnchorMin(min);
    rect->setAnchorMax(max);
    rect->setSizeDelta({0.0f, 0.0f});
    rect->setAnchoredPosition({0.0f, 0.0f});
    return object;
}

Ref<platform::Image> Picture(const std::string& name, platform::Transform& parent, Vector2 min = {0.0f, 0.0f},
                             Vector2 max = {1.0f, 1.0f}) {
    Ref<platform::Image> image = Rect(name, parent, min, max)->AddComponent<platform::Image>();
    // Pictures lie over buttons in the templates and rows; as raycast targets they would take the
    // pointer from them.
    image->setRaycastTarget(false);
    return image;
}

Ref<platform::Text> Label(const std::string& name, platform::Transform& parent, Vector2 min = {0.0f, 0.0f},
                          Vector2 max = {1.0f, 1.0f}) {
    Ref<platform::Text> text = Rect(name, parent, min, max)->AddComponent<platform::Text>();
    // Off for the same reason as in Picture, since labels also sit on top of buttons.
    text->setRaycastTarget(false);
    return text;
}

Ref<platform::Button> Press(const std::string& name, platform::Transform& parent, Vector2 min, Vector2 max) {
    Ref<GameObject> object = Rect(name, parent, min, max);
    // This image stays a raycast target, unlike those from Picture, and gives the button an area
    // that can be hit.
    object->AddComponent<platform::Image>();
    // The object's name doubles as the caption, so BuyButton reads "BuyButton" on screen.
    Label("Label", object->transform())->setText(name);
    return object->AddComponent<platform::Button>();
}

template <std::size_t N>
void Pictures(std::array<Ref<platform::Behaviour>, N>& images, const std::string& prefix, platform::Transform& parent) {
    // N comes from the array type, so each element gets a picture and a change of the array's size
    // needs no change here. The pictures share one full rectangle and are told apart by number,
    // such as Center0 and Center1.
    for (std::size_t i = 0; i < N; ++i) images[i] = Picture(prefix + std::to_string(i), parent);
}

Ref<MasteryNodeView> NodeTemplate(platform::Transform& parent) {
    Ref<GameObject> object = Rect("MasteryNode", parent, {0.0f, 0.0f}, {1.0f, 1.0f});
    object->AddComponent<platform::Image>();
    Ref<MasteryNodeView> view = object->AddComponent<MasteryNodeView>();
    // The button sits on the node's own object, so the whole node reacts to a press.
    view->Button = object->AddComponent<platform::Button>();
    view->NormalBackground = Picture("Background", object->transform());
    view->SelectedBackground = Picture("SelectedBackground", object->transform());
    Pictures(view->SelectedCenters, "SelectedCenter", object->transform());
    Pictures(view->UnselectedCenters, "Center", object->transform());
    Ref<platform::Text> rank = Label("Rank", object->transform(), {0.7f, 0.0f}, {1.0f, 0.3f});
    // Badge and text are the same label, so hiding the badge hides the number with it.
    view->RankBadge = rank;
    view->RankText = rank;
    return view;
}

Ref<MasteryOptionItemView> OptionTemplate(platform::Transform& parent) {
    Ref<GameObject> object = Rect("MasteryOption", parent);
    object->AddComponent<platform::Image>();
    // The parent list stacks its items with a layout group, which needs a preferred size, as the
    // stretched anchors give none.
    Ref<platform::LayoutElement> size = object->AddComponent<platform::LayoutElement>();
    size->preferredWidth = kOptionWidth;
    size->preferredHeight = kOptionHeight;
    Ref<MasteryOptionItemView> view = object->AddComponent<MasteryOptionItemView>();
    view->Button = object->AddComponent<platform::Button>();
    // The selected and unselected groups cover the same area, because OnSelectedChanged shows one
    // and hides the other.
    view->SelectedGroup = Rect("Selected", object->transform(), {0.0f, 0.5f}, {0.6f, 1.0f});
    view->SelectedLabel = Label("Label", view->SelectedGroup->transform());
    view->SelectedValue = Label("Value", view->SelectedGroup->transform());
    view->UnselectedGroup = Rect("Unselected", object->transform(), {0.0f, 0.5f}, {0.6f, 1.0f});
    view->UnselectedLabel = Label("Label", view->UnselectedGroup->transform());
    view->UnselectedValue = Label("Value", view->UnselectedGroup->transform());
    view->RankText = Label("Rank", object->transform(), {0.0f, 0.0f}, {0.3f, 0.5f});
    // Both markers share one place; Refresh activates one of them depending on whether the option
    // is held.
    view->HeldMarker = Picture("Held", object->transform(), {0.3f, 0.0f}, {0.45f, 0.5f});
    view->NotHeldMarker = Picture("NotHeld", object->transform(), {0.3f, 0.0f}, {0.45f, 0.5f});
    // The three buttons overlap on purpose: Refresh leaves at most one of them active.
    view->BuyButton = Press("BuyButton", object->transform(), {0.6f, 0.0f}, {1.0f, 1.0f});
    view->UpgradeButton = Press("UpgradeButton", object->transform(), {0.6f, 0.0f}, {1.0f, 1.0f});
    view->SwitchButton = Press("SwitchButton", object->transform(), {0.6f, 0.0f}, {1.0f, 1.0f});
    return view;
}

// Serves both as the template of the two held lists and as the single detail item, hence the name
// parameter.
Ref<HeldMasteryItemView> HeldTemplate(const std::string& name, platform::Transform& parent) {
    Ref<GameObject> object = Rect(name, parent);
    Ref<HeldMasteryItemView> view = object->AddComponent<HeldMasteryItemView>();
    view->GroupNameText = Label("GroupName", object->transform());
    view->GroupValueText = Label("GroupValue", object->transform());
    view->GroupDescriptionText = Label("GroupDescription", object->transform());
    view->NodeValueText = Label("NodeValue", object->transform());
    view->NodeDescriptionText = Label("NodeDescription", object->transform());
    view->RankText = Label("Rank", object->transform());
    view->MaxRankText = Label("MaxRank", object->transform());
    return view;
}

template <class List>
Ref<List> ListIn(const std::string& name, platform::Transform& parent, Vector2 min, Vector2 max) {
    Ref<GameObject> object = Rect(name, parent, min, max);
    Ref<List> list = object->AddComponent<List>();
    Ref<GameObject> content = Rect("Content", object->transform());
    content->AddComponent<platform::VerticalLayoutGroup>();
    // Items go under a separate Content child, so the layout group arranges them without touching
    // the list's own object.
    list->ContentParent = &content->transform();
    return list;
}

}  // namespace

// Returns the finished and active page. Counts of zero or less give a page without rows or slots.
Ref<UnitDetailScreen> MasteryPageLayout::Create(platform::Transform& parent, int tierCount, int slotCount) {
    // Done before any component is created, so the types are known by the time the lists copy
    // their templates.
    RegisterMasteryScreenTypes(platform::TypeRegistry::instance());
    Ref<GameObject> root = Rect(kPageName, parent);
    // Every component wakes with its references set.
    root->SetActive(false);
    Ref<UnitDetailScreen> page = root->AddComponent<UnitDetailScreen>();
    page->CanvasGroup = root->AddComponent<platform::CanvasGroup>();
    page->SkillPointText = Label("SkillPoints", root->transform(), {0.8f, 0.9f}, {1.0f, 1.0f});

    Ref<GameObject> templates = Rect("Templates", root->transform());
    // Stays inactive for good, even when the root is activated, so the templates below it are
    // neither shown nor awake; they serve only as sources for copies.
    templates->SetActive(false);

    Ref<GameObject> treeObject = Rect("Tree", root->transform(), {0.0f, 0.0f}, {1.0f, 0.9f});
    Ref<MasteryTreeView> tree = treeObject->AddComponent<MasteryTreeView>();
    tree->SetNodeTemplate(NodeTemplate(templates->transform()));
    tree->ItemContainer = Rect("Items", treeObject->transform());
    // The rows share the height evenly, and the fallback to 1 avoids a division by zero. With 5
    // tiers each row is 0.2 high and row 2 spans 0.4 to 0.6.
    const float rowHeight = 1.0f / static_cast<float>(tierCount > 0 ? tierCount : 1);
    for (int tier = 0; tier < tierCount; ++tier) {
        // Tier 0 lies at the bottom and higher tiers stack upwards; the rows are pushed in the
        // same order, so an index in TierRows equals the tier.
        const float bottom = rowHeight * static_cast<float>(tier);
        Ref<GameObject> rowObject =
            Rect("Row" + std::to_string(tier), treeObject->transform(), {0.0f, bottom}, {1.0f, bottom + rowHeight});
        rowObject->AddComponent<platform::Image>();
        Ref<MasteryTierRowView> row = rowObject->AddComponent<MasteryTierRowView>();
        row->Button = rowObject->AddComponent<platform::Button>();
        row->AvailableBackground = Picture("Available", rowObject->transform());
        row->UpcomingBackground = Picture("Upcoming", rowObject->transform());
        row->LockedBackground = Picture("Locked", rowObject->transform());
        Pictures(row->UnlockedCenters, "Center", rowObject->transform());
        Pictures(row->LockedCenters, "LockedCenter", rowObject->transform());
        Ref<platform::Text> rank = Label("Rank", rowObject->transform(), {0.9f, 0.0f}, {1.0f, 1.0f});
        // One label serves as badge and text, as in NodeTemplate.
        row->RankBadge = rank;
        row->RankText = rank;
        tree->TierRows.push_back(row);
    }
    page->Tree = tree;

    Ref<GameObject> panelObject = Rect("TierPanel", root->transform(), {0.0f, 0.0f}, {1.0f, 0.9f});
    Ref<MasteryTierPanel> panel = panelObject->AddComponent<MasteryTierPanel>();
    // The slots share the left half of the panel. With 4 slots each is 0.125 wide, and the last
    // runs from 0.375 to 0.5.
    const float slotWidth = 0.5f / static_cast<float>(slotCount > 0 ? slotCount : 1);
    for (int slot = 0; slot < slotCount; ++slot) {
        const float left = slotWidth * static_cast<float>(slot);
        panel->Slots.push_back(
            Rect("Slot" + std::to_string(slot), panelObject->transform(), {left, 0.8f}, {left + slotWidth, 1.0f}));
    }
    panel->RarityNotice = Rect("RarityNotice", panelObject->transform(), {0.5f, 0.9f}, {1.0f, 1.0f});
    // The stars are a component of the notice's own object, so they appear and vanish with it.
    panel->RequiredRarityStars = panel->RarityNotice->AddComponent<PipRow>();
    panel->TierNotice = Rect("TierNotice", panelObject->transform(), {0.5f, 0.8f}, {1.0f, 0.9f});
    panel->NameText = Label("Name", panelObject->transform(), {0.0f, 0.7f}, {0.5f, 0.8f});
    panel->DescriptionText = Label("Description", panelObject->transform(), {0.0f, 0.6f}, {0.5f, 0.7f});
    panel->ValueText = Label("Value", panelObject->transform(), {0.0f, 0.5f}, {0.5f, 0.6f});
    panel->SkillPointText = Label("SkillPoints", panelObject->transform(), {0.5f, 0.7f}, {1.0f, 0.8f});
    // Covers exactly the strip of the slots, the left half from 0.8 up. Overlay and graphic are
    // the same image under two references.
    Ref<platform::Image> lock = Picture("LockOverlay", panelObject->transform(), {0.0f, 0.8f}, {0.5f, 1.0f});
    panel->LockOverlay = lock;
    panel->LockGraphic = lock;
    Ref<platform::Button> close = Press("CloseButton", panelObject->transform(), {0.9f, 0.9f}, {1.0f, 1.0f});
    // The close button is a child of the panel's object, so the raw pointer is used by a control
    // that belongs to the panel.
    MasteryTierPanel* rawPanel = panel.get();
    close->AddListener([rawPanel] { rawPanel->RaiseClosed(); });

    Ref<MasteryOptionListView> options =
        ListIn<MasteryOptionListView>("Options", panelObject->transform(), {0.0f, 0.0f}, {0.5f, 0.5f});
    // The template must be in place before Setup runs at the end.
    options->SetTemplate(OptionTemplate(templates->transform()));
    Ref<GameObject> heldObject = Rect("HeldMasteries", panelObject->transform(), {0.5f, 0.0f}, {1.0f, 0.7f});
    Ref<HeldMasteriesPanel> held = heldObject->AddComponent<HeldMasteriesPanel>();
    for (int kind = 0; kind < HeldMasteriesPanel::kKindCount; ++kind) {
        // The cast comes before the division; with two integers each left edge would be 0 and the
        // counts would lie on top of each other.
        const float left = static_cast<float>(kind) / HeldMasteriesPanel::kKindCount;
        held->CountTexts[kind] = Label("Count" + std::to_string(kind), heldObject->transform(), {left, 0.9f},
                                       {left + 1.0f / HeldMasteriesPanel::kKindCount, 1.0f});
    }
    // Both lists take the same area, so they are meant to be seen one at a time.
    held->ListA = ListIn<HeldMasteryListView>("FollowUps", heldObject->transform(), {0.0f, 0.3f}, {1.0f, 0.9f});
    held->ListB = ListIn<HeldMasteryListView>("SelectedFollowUps", heldObject->transform(), {0.0f, 0.3f}, {1.0f, 0.9f});
    // One template is enough for both lists, as they show the same kind of item.
    const Ref<HeldMasteryItemView> heldTemplate = HeldTemplate("HeldMastery", templates->transform());
    held->ListA->SetTemplate(heldTemplate);
    held->ListB->SetTemplate(heldTemplate);
    // Placed directly in the panel and not under Templates, because this item is displayed itself.
    held->DetailItem = HeldTemplate("Detail", heldObject->transform());
    panel->HeldPanel = held;

    page->TierPanel = panel;
    // Page and tier panel refer to the same option list and held panel that live inside the tier
    // panel, so no second copy has to be kept in step.
    page->OptionList = options;
    page->HeldPanel = held;
    // Wakes the components, now that their references are set. Activating earlier would run their
    // Awake on a half-built page.
    root->SetActive(true);
    // The lists are set up last, when they are active and have both template and content parent.
    options->Setup();
    held->ListA->Setup();
    held->ListB->Setup();
    return page;
}
