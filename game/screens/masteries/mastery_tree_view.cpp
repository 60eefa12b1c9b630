/*
 * Builds one view per mastery definition and repaints the views for one fighter. Init creates the
 * items, files each view into the tier row of its depth and links the views along the tree; it has
 * to run before SetUnit, which walks those rows and links. SetUnit refreshes the depth-0 views,
 * which pass the refresh down to their children, and then the rows. Clicks travel outwards: a row
 * hands its node views to RowClicked, while a node's item event ends in the single NodeClicked
 * callback.
 */
#include "game/screens/masteries/mastery_tree_view.h"

#include <string>

#include "game/data/mastery_definition.h"
#include "game/data/owned_mastery.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/screens/masteries/mastery_names.h"
#include "game/screens/masteries/mastery_tiers.h"
#include "game/services/node_tree_service.h"
#include "game/ui/global_overlay.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

// Tolerates an unassigned image, so callers can switch whole sets without testing each entry.
void SetEnabled(const platform::Ref<platform::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->setEnabled(enabled);
}

void SetActive(const platform::Ref<platform::Component>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

// The kind's index among the three switched images; -1 for another kind.
int KindIndex(const MasteryDefinition& node) {
    const int kind = static_cast<int>(node.NodeKind);
    return kind >= 0 && kind < MasteryNodeView::kKindCount ? kind : -1;
}

}  // namespace

platform::Ref<MasteryNodeData> MasteryNodeData::Create(MasteryDefinition* node) {
    platform::Ref<MasteryNodeData> data = platform::ScriptableObject::CreateInstance<MasteryNodeData>();
    // A plain pointer is kept, so the definition must outlive this item data.
    data->Node = node;
    return data;
}

int MasteryNodeData::NodeLevel() const { return Node ? Node->Depth : 0; }

MasteryDefinition* MasteryNodeView::Node() const {
    const auto* data = dynamic_cast<const MasteryNodeData*>(Data().get());
    return data ? data->Node : nullptr;
}

// Repaints this view, then its children depth first, passing itself as their parent. A node with
// two parents is refreshed once from each, which is how the connector from either parent gets its
// turn. Without a node the walk stops here and the children are not reached.
void MasteryNodeView::Refresh(const OwnedUnitModel& fighter, MasteryNodeView* parentView) {
    MasteryDefinition* node = Node();
    if (!node) return;
    const NodeTreeService& service = NodeTreeService::get_Instance();
    const std::shared_ptr<OwnedMastery> held = service.GetUnitNode(node->Id, fighter);
    SetActive(RankBadge, held != nullptr);
    if (held && RankText) RankText->setText(std::to_string(held->get_Count()));
    // A refresh drops the selection as well, so a highlight has to be set after it.
    SetHighlight(false);
    for (const platform::Ref<ListGroupItemView>& child : ShownChildren) {
        if (auto* view = dynamic_cast<MasteryNodeView*>(child.get())) view->Refresh(fighter, this);
    }
    if (!held || !parentView || !parentView->Node()) return;
    if (!service.GetUnitNode(parentView->Node()->Id, fighter)) return;
    // The connectors belong to the parent's view; the one for this node is found by comparing its
    // target with this very object.
    for (const platform::Ref<platform::Component>& component : parentView->ChildViews) {
        auto* connector = dynamic_cast<MasteryConnector*>(component.get());
        if (connector && connector->Target.get() == this) connector->gameObject().SetActive(true);
    }
}

void MasteryNodeView::SetHighlight(bool selected) {
    SetEnabled(NormalBackground, !selected);
    SetEnabled(SelectedBackground, selected);
    const MasteryDefinition* node = Node();
    const int kind = node ? KindIndex(*node) : -1;
    // A node of another kind still swaps its backgrounds but keeps its centre images as they are.
    // For kind 1 when selected, the loop turns on SelectedCenters[1] and turns off the other two
    // and all of UnselectedCenters.
    if (kind < 0) return;
    for (int k = 0; k < kKindCount; ++k) {
        SetEnabled(SelectedCenters[k], k == kind && selected);
        SetEnabled(UnselectedCenters[k], k == kind && !selected);
    }
}

int MasteryTierRowView::get_Tier() const {
    if (NodeViews.empty() || !NodeViews.front() || !NodeViews.front()->Node()) return -1;
    return NodeViews.front()->Node()->Depth;
}

void MasteryTierRowView::Awake() {
    BaseBehaviour::Awake();
    if (Button) clickListener_ = Button->AddListener([this] { OnClicked(); });
}

void MasteryTierRowView::OnDestroy() {
    if (Button && clickListener_) Button->RemoveListener(clickListener_);
    BaseBehaviour::OnDestroy();
}

void MasteryTierRowView::OnClicked() { RowClicked.Invoke(NodeViews); }

// The first held node in the row decides its look and ends the method; if none is held, the row is
// painted from its first node as available or locked.
void MasteryTierRowView::Refresh(const OwnedUnitModel& fighter) {
    if (NodeViews.empty() || !NodeViews.front() || !NodeViews.front()->Node()) return;
    const NodeTreeService& service = NodeTreeService::get_Instance();
    const int t = MasteryTiers::HighestHeld(fighter);
    const int r = fighter.get_Rarity();
    for (const platform::Ref<MasteryNodeView>& view : NodeViews) {
        MasteryDefinition* node = view ? view->Node() : nullptr;
        if (!node) continue;
        const std::shared_ptr<OwnedMastery> held = service.GetUnitNode(node->Id, fighter);
        if (!held) continue;
        // Being one tier above the highest held one is enough: with t = 1, a node of depth 2
        // passes (1 >= 1) and one of depth 3 fails (1 >= 2). A fighter holding nothing has t = -1,
        // which still opens depth 0 if the rarity suffices.
        IsAvailable = t >= node->Depth - 1 && r >= node->RequiredRarity;
        SetEnabled(AvailableBackground, true);
        SetEnabled(UpcomingBackground, false);
        SetEnabled(LockedBackground, false);
        for (const auto& image : LockedCenters) SetEnabled(image, false);
        if (const int kind = KindIndex(*node); kind >= 0) {
            for (int k = 0; k < kKindCount; ++k) SetEnabled(UnlockedCenters[k], k == kind);
        }
        SetActive(RankBadge, true);
        if (RankText) RankText->setText(std::to_string(held->get_Count()));
        return;
    }
    const MasteryDefinition& first = *NodeViews.front()->Node();
    IsAvailable = t >= first.Depth - 1 && r >= first.RequiredRarity;
    SetEnabled(AvailableBackground, IsAvailable);
    // Shown on top of the available background, not instead of it, for the tier right above the
    // highest held one.
    SetEnabled(UpcomingBackground, IsAvailable && first.Depth == t + 1);
    SetEnabled(LockedBackground, !IsAvailable);
    for (const auto& image : UnlockedCenters) SetEnabled(image, false);
    SetEnabled(LockedCenters[0], IsAvailable);
    SetEnabled(LockedCenters[1], IsAvailable && first.Depth == t);
    SetEnabled(LockedCenters[2], !IsAvailable);
    SetActive(RankBadge, false);
}

void MasteryTreeView::Awake() {
    UIScrollListView<MasteryNodeView>::Awake();
    ItemEvent.Add({this, &MasteryTreeView::OnItem});
}

void MasteryTreeView::OnDestroy() {
    UIScrollListView<MasteryNodeView>::OnDestroy();
    ItemEvent.Remove({this, &MasteryTreeView::OnItem});
}

void MasteryTreeView::OnItem(MasteryNodeView& node) {
    if (NodeClicked) NodeClicked(&node);
}

void MasteryTreeView::Init() {
    service_ = &NodeTreeService::get_Instance();
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        set_Camera(platform::Ref<platform::Camera>(stack->RootCamera()));
    }
    if (const platform::Ref<GlobalOverlay> overlay = GlobalOverlay::get_Instance()) {
        set_SceneReference(overlay->get_RootRect());
    }
    for (MasteryDefinition* node : service_->get_TreeNodes()) {
        AddItem(NodeTemplate(), MasteryNodeData::Create(node), -1);
    }
    // Both steps append to lists without clearing them, so they run once for each set of views
    // built; a second run would enter the views twice.
    FileIntoRows();
    LinkNodes();
}

void MasteryTreeView::ItemAdded(MasteryNodeView& node) {
    if (ItemContainer) node.transform().SetParent(&ItemContainer->transform(), false);
}

void MasteryTreeView::CleanUp() {
    if (!ItemContainer) return;
    platform::Transform& container = ItemContainer->transform();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the
    // container at once.
    for (int i = container.childCount() - 1; i >= 0; --i) {
        platform::Object::Destroy(&container.GetChild(i).gameObject());
    }
}

// Matches definitions to views by pointer, searching all views for each child. A child definition
// that has no view is passed over.
void MasteryTreeView::LinkNodes() {
    const std::vector<platform::Ref<MasteryNodeView>> views = Nodes();
    for (const platform::Ref<MasteryNodeView>& parent : views) {
        MasteryDefinition* node = parent ? parent->Node() : nullptr;
        if (!node) continue;
        for (ITreeNode* childNode : node->Children) {
            for (const platform::Ref<MasteryNodeView>& child : views) {
                if (!child || child->Node() != childNode) continue;
                // Despite its name, this list receives the parent and so points up the tree;
                // ShownChildren points down and is the one Refresh follows.
                child->Children.push_back(parent);
                parent->ShownChildren.push_back(child);
                break;
            }
        }
    }
}

void MasteryTreeView::FileIntoRows() {
    for (const platform::Ref<MasteryNodeView>& view : Nodes()) {
        view->set_Owner(platform::Ref<MasteryTreeView>(this));
        MasteryDefinition* node = view->Node();
        const int depth = node ? node->Depth : 0;
        // With five rows, depths 0 to 4 are accepted. A view without a node counts as depth 0; one
        // that fits no row is logged and stays out of the rows, though it already has its owner.
        if (depth < 0 || depth >= static_cast<int>(TierRows.size()) || !TierRows[depth]) {
            DebugLog::LogError(MasteryNames::kNoTierRow, node ? node->Id : 0, depth);
            continue;
        }
        TierRows[depth]->NodeViews.push_back(view);
    }
    // The rows hold references and do not reparent the views, so views lying in this container are
    // hidden with it.
    if (ItemContainer) ItemContainer->SetActive(false);
}

// A null fighter is stored too, but the views then keep what they last showed.
void MasteryTreeView::SetUnit(std::shared_ptr<OwnedUnitModel> fighter) {
    fighter_ = std::move(fighter);
    if (!fighter_) return;
    for (const platform::Ref<MasteryNodeView>& view : Nodes()) {
        const MasteryDefinition* node = view->Node();
        // Starting at the roots is enough because Refresh descends through ShownChildren; starting
        // at deeper views too would repeat their subtrees.
        if (node && node->Depth == 0) view->Refresh(*fighter_, nullptr);
    }
    for (const platform::Ref<MasteryTierRowView>& row : TierRows) {
        if (row) row->Refresh(*fighter_);
    }
}
