/*
 * Fills the tier panel, the held-masteries panel and the summary rows from a fighter's masteries.
 * ShowTier drives most of it: it announces the views still in the slots, resets the held panel,
 * places the new views by index and then works out the locks. HeldMasteriesPanel wraps each
 * mastery in a HeldMasteryData object so that list items can show it; whoever creates such an
 * object keeps it until a newer one has taken its place, then destroys it. The fighter has to be
 * set before either panel is refreshed, since both show little or nothing without one.
 */
#include "game/screens/masteries/mastery_panels.h"

#include <algorithm>
#include <exception>
#include <string>

#include "game/backend/services/main_data_service.h"
#include "game/data/fighter_definition.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_mastery.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/screens/masteries/mastery_names.h"
#include "game/screens/masteries/mastery_tiers.h"
#include "game/screens/masteries/mastery_tree_view.h"
#include "game/services/node_tree_service.h"
#include "game/ui/animated_panel.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Labels that are not wired are skipped, so one view class can serve templates with fewer texts.
void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Only the first parent counts as the group. A node without parents, or whose first parent is not
// a mastery definition, has none.
const MasteryDefinition* GroupOf(const MasteryDefinition& node) {
    return node.Parents.empty() ? nullptr : dynamic_cast<const MasteryDefinition*>(node.Parents.front());
}

// The value a node gives at a rank: (value - 1) x rank + 1.
float RankedValue(const MasteryDefinition& node, int rank) { return (node.Value - 1.0f) * rank + 1.0f; }

}  // namespace

platform::Ref<HeldMasteryData> HeldMasteryData::Create(std::shared_ptr<OwnedMastery> mastery) {
    platform::Ref<HeldMasteryData> data = platform::ScriptableObject::CreateInstance<HeldMasteryData>();
    data->Mastery = std::move(mastery);
    return data;
}

// Null when the item has no data or its data is of another type, as the cast then fails.
std::shared_ptr<OwnedMastery> HeldMasteryItemView::Mastery() const {
    const auto* data = dynamic_cast<const HeldMasteryData*>(Data().get());
    return data ? data->Mastery : nullptr;
}

void HeldMasteryItemView::Refresh() {
    ListItemView::Refresh();
    const std::shared_ptr<OwnedMastery> held = Mastery();
    const MasteryDefinition* node = held ? held->get_Definition().get() : nullptr;
    // Without a mastery or its definition the method stops here and leaves the labels as they are.
    if (!node) return;
    const int rank = held->get_Count();
    SetText(RankText, std::to_string(rank));
    SetText(NodeDescriptionText, node->Description);
    // A node value of 1.25 at rank 2 is shown from 0.25 x 2 + 1 = 1.5; at rank 1 the value comes
    // out unchanged.
    SetText(NodeValueText, node->FormatValue(RankedValue(*node, rank)));
    SetText(MaxRankText, std::to_string(node->MaxCount));
    // The group's value is scaled with the rank of the held node, not with a rank of its own.
    if (const MasteryDefinition* group = GroupOf(*node)) {
        SetText(GroupNameText, group->Name);
        SetText(GroupDescriptionText, group->Description);
        SetText(GroupValueText, group->FormatValue(RankedValue(*group, rank)));
    }
}

void HeldMasteryListView::SetItems(const std::vector<std::shared_ptr<OwnedMastery>>& masteries) {
    // Leaving before data_ is touched keeps the current fill's objects alive while the list still
    // builds from them.
    if (Building()) return;
    // The old objects are set aside rather than destroyed, because the list's items may still
    // refer to them until the base has taken the new fill.
    std::vector<platform::Ref<HeldMasteryData>> previous = std::move(data_);
    data_.clear();
    DataList data;
    data.reserve(masteries.size());
    for (const auto& mastery : masteries) {
        data_.push_back(HeldMasteryData::Create(mastery));
        data.push_back(data_.back());
    }
    UIListView<HeldMasteryItemView>::SetItems(data);
    for (const auto& old : previous) {
        if (old) platform::Object::Destroy(old);
    }
}

// The base list is torn down first, so its items are done with before the data they point to is
// destroyed.
void HeldMasteryListView::OnDestroy() {
    UIListView<HeldMasteryItemView>::OnDestroy();
    for (const auto& old : data_) {
        if (old) platform::Object::Destroy(old);
    }
    data_.clear();
}

// Walks the children of each held node and keeps those the fighter holds too. If A is held with
// children B and C, and only B is held, the result is B; with B selected it is empty. The selected
// node is left out because the detail item shows it.
std::vector<std::shared_ptr<OwnedMastery>> HeldMasteriesPanel::FollowUps(const MasteryDefinition* selectedNode) const {
    std::vector<std::shared_ptr<OwnedMastery>> followUps;
    if (!Fighter) return followUps;
    const NodeTreeService& service = NodeTreeService::get_Instance();
    for (const std::shared_ptr<OwnedMastery>& held : Fighter->HeldMasteries()) {
        const MasteryDefinition* node = held ? held->get_Definition().get() : nullptr;
        if (!node) continue;
        for (const ITreeNode* child : node->Children) {
            const auto* childNode = dynamic_cast<const MasteryDefinition*>(child);
            if (!childNode || childNode == selectedNode) continue;
            if (std::shared_ptr<OwnedMastery> childHeld = service.GetUnitNode(childNode->Id, *Fighter)) {
                followUps.push_back(std::move(childHeld));
            }
        }
    }
    return followUps;
}

// IsOpen flips even without a Panel, and Play receives the new state: true when opening.
void HeldMasteriesPanel::Toggle() {
    const bool wasOpen = IsOpen;
    IsOpen = !IsOpen;
    if (Panel) Panel->Play(!wasOpen);
}

// With no node selected, ListA shows the follow-ups and the detail item is hidden. With one
// selected, ListB takes over and the detail item shows that node, held or not.
void HeldMasteriesPanel::Refresh(const MasteryDefinition* selectedNode) {
    const std::vector<std::shared_ptr<OwnedMastery>> followUps = FollowUps(selectedNode);
    // Counts cover the listed follow-ups, not all held masteries: the selected node is missing,
    // and a node listed under two parents counts twice.
    std::array<int, kKindCount> counts{};
    for (const auto& held : followUps) {
        const int kind = static_cast<int>(held->get_Definition()->NodeKind);
        // A kind outside 0 to 2 stays in the list but is not counted, which keeps the index inside
        // the array.
        if (kind >= 0 && kind < kKindCount) ++counts[kind];
    }
    for (int k = 0; k < kKindCount; ++k) {
        SetText(CountTexts[k], platform::Format(MasteryNames::kKindCountFormat, {counts[k]}));
    }
    HeldMasteryListView* shown = selectedNode ? ListB.get() : ListA.get();
    HeldMasteryListView* hidden = selectedNode ? ListA.get() : ListB.get();
    if (hidden) {
        hidden->gameObject().SetActive(false);
        // Filling with nothing also destroys the hidden list's data objects, unless that list is
        // still building.
        hidden->SetItems({});
    }
    if (shown) {
        shown->gameObject().SetActive(true);
        shown->SetItems(followUps);
    }
    if (!DetailItem) return;
    DetailItem->gameObject().SetActive(selectedNode != nullptr);
    if (!selectedNode || !Fighter) return;
    std::shared_ptr<OwnedMastery> held = NodeTreeService::get_Instance().GetUnitNode(selectedNode->Id, *Fighter);
    // Noted now, because held is replaced below when the fighter lacks the node and is then moved
    // away.
    const bool isHeld = held != nullptr;
    if (!held) {
        // Master data outlives the page; the definition is not owned here.
        held = std::make_shared<OwnedMastery>(
            std::shared_ptr<const MasteryDefinition>(std::shared_ptr<const MasteryDefinition>(), selectedNode));
    }
    // The earlier data object stays alive until the item has been given its successor.
    const platform::Ref<HeldMasteryData> previous = detailData_;
    detailData_ = HeldMasteryData::Create(std::move(held));
    DetailItem->SetData(detailData_);
    if (previous) platform::Object::Destroy(previous);
    // Must stay after SetData: a refresh of the item writes the mastery's count into this same
    // text.
    if (!isHeld) SetText(DetailItem->RankText, MasteryNames::kNotHeldRank);
}

void HeldMasteriesPanel::OnDestroy() {
    if (detailData_) platform::Object::Destroy(detailData_);
    BaseBehaviour::OnDestroy();
}

void MasteryTierPanel::set_Fighter(std::shared_ptr<OwnedUnitModel> fighter) {
    fighter_ = std::move(fighter);
    BindFighter();
}

// The held panel only stores the fighter here; its lists and counts change at its next Refresh.
void MasteryTierPanel::BindFighter() {
    if (DetailView) DetailView->SetUnit(fighter_);
    if (HeldPanel) HeldPanel->set_Fighter(fighter_);
}

void MasteryTierPanel::SetUnit(std::shared_ptr<OwnedUnitModel> fighter) {
    set_Fighter(std::move(fighter));
    wallet_ = MainDataService::Instance().get_Wallet();
}

// Collects the slots' children and hands them to the listeners of SlotsReleased; this method moves
// nothing itself. The list is completed before the call because a listener that reparents a child
// would change childCount in the middle of the loop.
void MasteryTierPanel::ReleaseSlots() {
    TransformList released;
    for (const platform::Ref<platform::GameObject>& slot : Slots) {
        if (!slot) continue;
        platform::Transform& transform = slot->transform();
        for (int i = 0; i < transform.childCount(); ++i) released.emplace_back(&transform.GetChild(i));
    }
    SlotsReleased.Invoke(released);
}

void MasteryTierPanel::RefreshSkillPoints() {
    // Passing null drops any selection, so the held panel goes back to ListA and hides its detail
    // item.
    if (HeldPanel) HeldPanel->Refresh(nullptr);
    if (fighter_) SetText(SkillPointText, std::to_string(fighter_->get_SkillPoints()));
}

// The slots are released before anything else, so an empty list of views still sends the old ones
// off and refreshes the points. In that case the notices and the lock look stay as they were.
void MasteryTierPanel::ShowTier(const std::vector<platform::Ref<MasteryNodeView>>& nodeViews) {
    ReleaseSlots();
    RefreshSkillPoints();
    if (nodeViews.empty() || !nodeViews.front() || !nodeViews.front()->Node() || !fighter_) return;
    try {
        const int t = MasteryTiers::HighestHeld(*fighter_);
        const int first = nodeViews.front()->Node()->Depth;
        bool rarityLocked = false;
        // A fighter without a definition counts as rarity 0, so a node that requires 1 or more
        // locks the tier.
        const int rarity = fighter_->get_Definition() ? fighter_->get_Definition()->Rarity : 0;
        for (std::size_t i = 0; i < nodeViews.size(); ++i) {
            const platform::Ref<MasteryNodeView>& view = nodeViews[i];
            if (!view) continue;
            view->gameObject().setName(platform::Format(MasteryNames::kPlacedNodeFormat, {i}));
            // A view beyond the last slot is logged and left where it is, and its rarity is not
            // checked. With four slots, the view at index 4 is the first to end here.
            if (i >= Slots.size() || !Slots[i]) {
                DebugLog::LogError(MasteryNames::kNoSlot, i);
                continue;
            }
            view->transform().SetParent(&Slots[i]->transform(), false);
            const MasteryDefinition* node = view->Node();
            // One node above the fighter's rarity locks the whole tier. If several are, the stars
            // show the requirement of the last one.
            if (node && rarity < node->RequiredRarity) {
                if (RequiredRarityStars) RequiredRarityStars->SetCount(node->RequiredRarity);
                rarityLocked = true;
            }
        }
        // The tier is open when the highest held tier is at most one below it. For a tier at depth
        // 5, a highest of 4 opens it and a highest of 3 locks it, as 3 < 4.
        const bool tierLocked = t < first - 1;
        if (RarityNotice) RarityNotice->SetActive(rarityLocked);
        // When both locks apply only the rarity notice shows.
        if (TierNotice) TierNotice->SetActive(tierLocked && !rarityLocked);
        if (LockGraphic) LockGraphic->setColor(rarityLocked || tierLocked ? LockedLook : unlockedLook_);
        if (LockOverlay) LockOverlay->setEnabled(rarityLocked || tierLocked);
    } catch (const std::exception& error) {
        DebugLog::LogError(MasteryNames::kShowTierFailed, error.what());
    }
}

void MasteryTierPanel::ShowFilteredListPanel() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        stack->Show(MasteryNames::kFilteredListPanel, true, nullptr);
    }
}

void HeldMasterySummaryRow::Show(const OwnedMastery& held, int fighterClass) {
    const MasteryDefinition* node = held.get_Definition().get();
    if (!node) return;
    // Bonus kind 2 is stored as a fraction: 0.25 becomes 25 followed by the suffix. Other kinds
    // show the value as it is.
    const bool percent = static_cast<int>(node->BonusKind) == 2;
    SetText(ValueText, percent ? platform::Format("{0}", {node->Value * 100.0f}) + MasteryNames::kSummarySuffix
                               : platform::Format("{0}", {node->Value}));
    const auto set = [](const platform::Ref<platform::Behaviour>& behaviour, bool on) {
        if (behaviour) behaviour->setEnabled(on);
    };
    const int kind = static_cast<int>(node->NodeKind);
    // An unknown kind leaves the icons untouched; the value has already been written.
    if (kind < 0 || kind > 2) return;
    set(ImageA, false);
    set(ImageB, kind == 0);
    set(ImageC, false);
    set(GeneralIcon, kind == 1 || (kind == 2 && fighterClass == -1));
    // Kind 2 lights the icon at the index of the fighter's class. Class -1 matches no index, and
    // the general icon is lit instead.
    for (std::size_t j = 0; j < SecondaryIcons.size(); ++j) {
        set(SecondaryIcons[j], false);
        if (j < ClassIcons.size()) set(ClassIcons[j], kind == 2 && static_cast<int>(j) == fighterClass);
    }
}

void HeldMasterySummaryView::Show(const OwnedUnitModel& fighter, int page, int tiersPerPage) {
    // Pages count from 0: page 1 with 5 tiers covers depths 5 to 9.
    const int first = page * tiersPerPage;
    const int last = first + tiersPerPage - 1;
    std::vector<std::shared_ptr<OwnedMastery>> held;
    const NodeTreeService& service = NodeTreeService::get_Instance();
    for (const MasteryDefinition* node : service.get_TreeNodes()) {
        if (node->Depth < first || node->Depth > last) continue;
        if (std::shared_ptr<OwnedMastery> mastery = service.GetUnitNode(node->Id, fighter)) held.push_back(std::move(mastery));
    }
    const int fighterClass = fighter.get_Definition() ? static_cast<int>(fighter.get_Definition()->FighterClass) : -1;
    // Row o stands for depth last - o, so with depths 5 to 9 row 0 shows 9 and row 4 shows 5. If a
    // depth has several held nodes, the first in tree order is shown.
    for (int o = static_cast<int>(Rows.size()) - 1; o >= 0; --o) {
        const auto found = std::find_if(held.begin(), held.end(), [&](const std::shared_ptr<OwnedMastery>& mastery) {
            return mastery->get_Definition()->Depth == last - o;
        });
        if (found != held.end() && Rows[static_cast<std::size_t>(o)]) {
            Rows[static_cast<std::size_t>(o)]->Show(**found, fighterClass);
        }
    }
}

void MasteryRankPip::SetLit(bool lit) {
    for (const auto& behaviour : Behaviours) {
        if (behaviour) behaviour->setEnabled(lit);
    }
    if (Image) Image->setSprite(lit ? LitSprite : UnlitSprite);
}

void MasteryRankPips::SetCount(int count) {
    count_ = count;
    for (std::size_t i = 0; i < RankPips.size(); ++i) {
        // The index is compared as a signed number so that a negative count lights no pip.
        if (RankPips[i]) RankPips[i]->SetLit(static_cast<int>(i) <= count);
    }
}

void PrefabRowSpawner::Spawn(int count) {
    if (!Template) return;
    // Spawn(3) makes four copies. Copies from earlier calls are not removed, so each call adds to
    // them.
    for (int i = 0; i <= count; ++i) {
        platform::Object::Instantiate(Template, Parent.get(), false);
    }
}
