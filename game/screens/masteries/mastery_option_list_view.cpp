/*
 * Shows the options of one mastery group and turns clicks on them into requests. ShowOptions wraps
 * each option in a data object and hands these to the list base; when the items are built,
 * BuildFinished calls Refresh, which sets markers, ranks and buttons from the fighter's masteries.
 * A click selects its option first and then calls BuyRequested or SwitchRequested, so the purchase
 * itself is left to whoever set those callbacks. The list owns its data objects and destroys them
 * after the next fill or with itself.
 */
#include "game/screens/masteries/mastery_option_list_view.h"

#include <string>

#include "game/data/mastery_definition.h"
#include "game/data/owned_mastery.h"
#include "game/data/owned_unit_model.h"
#include "game/screens/masteries/mastery_names.h"
#include "game/screens/masteries/mastery_tiers.h"
#include "game/screens/masteries/mastery_tree_view.h"
#include "game/services/node_tree_service.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

void SetActive(const platform::Ref<platform::Component>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

MasteryDefinition* MasteryOptionItemView::Node() const {
    // The cast yields null for missing data and for data of another type, so callers need a single
    // null check.
    const auto* data = dynamic_cast<const MasteryNodeData*>(Data().get());
    return data ? data->Node : nullptr;
}

MasteryDefinition* MasteryOptionItemView::GroupNode() const {
    const MasteryDefinition* node = Node();
    if (!node || node->Parents.empty()) return nullptr;
    return dynamic_cast<MasteryDefinition*>(node->Parents.front());
}

void MasteryOptionItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const MasteryDefinition* node = Node();
    if (!node) return;
    // The object's name carries the mastery's id, which gives each option a name of its own in the
    // hierarchy.
    gameObject().setName(platform::Format(MasteryNames::kOptionItemFormat, {node->Id}));
    const std::string value = node->FormatValue(node->Value);
    // Both looks get the same texts here, so a change of selection only has to switch the groups.
    SetText(SelectedLabel, node->Name);
    SetText(UnselectedLabel, node->Name);
    SetText(SelectedValue, value);
    SetText(UnselectedValue, value);
}

void MasteryOptionItemView::OnSelectedChanged(bool selected) {
    ListItemView::OnSelectedChanged(selected);
    if (SelectedGroup) SelectedGroup->SetActive(selected);
    if (UnselectedGroup) UnselectedGroup->SetActive(!selected);
}

void MasteryOptionItemView::UnbindButtons() {
    // An id of 0 means that nothing is bound. Only the listeners added by BindButtons are removed,
    // so others on the same button stay.
    if (BuyButton && buyListener_) BuyButton->RemoveListener(buyListener_);
    if (UpgradeButton && upgradeListener_) UpgradeButton->RemoveListener(upgradeListener_);
    if (SwitchButton && switchListener_) SwitchButton->RemoveListener(switchListener_);
    buyListener_ = upgradeListener_ = switchListener_ = 0;
}

void MasteryOptionItemView::BindButtons(std::function<void()> onBuy, std::function<void()> onSwitch) {
    // Refresh binds on each run; without this step one click would call the handler once per past
    // refresh.
    UnbindButtons();
    if (BuyButton) buyListener_ = BuyButton->AddListener(onBuy);
    // An upgrade is requested through the same handler as a first purchase; only a switch has its
    // own.
    if (UpgradeButton) upgradeListener_ = UpgradeButton->AddListener(onBuy);
    if (SwitchButton) switchListener_ = SwitchButton->AddListener(std::move(onSwitch));
}

void MasteryOptionItemView::OnDestroy() {
    ListItemView::OnDestroy();
    for (const auto& button : {BuyButton, UpgradeButton, SwitchButton}) {
        if (button) button->RemoveAllListeners();
    }
}

void MasteryOptionListView::Setup() {
    UIListView<MasteryOptionItemView>::Setup();
    ItemEvent.Add({this, &MasteryOptionListView::OnItem});
}

void MasteryOptionListView::OnDestroy() {
    UIListView<MasteryOptionItemView>::OnDestroy();
    ItemEvent.Remove({this, &MasteryOptionListView::OnItem});
    DestroyData(data_);
}

void MasteryOptionListView::DestroyData(std::vector<platform::Ref<platform::Object>>& data) {
    for (const auto& old : data) {
        if (old) platform::Object::Destroy(old);
    }
    data.clear();
}

void MasteryOptionListView::ShowOptions(platform::Ref<MasteryNodeView> groupView,
                                        std::shared_ptr<OwnedUnitModel> fighter) {
    GroupView = std::move(groupView);
    // Group and fighter are stored before the check below, so Refresh finds them when the build
    // ends.
    Fighter = std::move(fighter);
    // A fill while the list still builds is dropped by the list base.
    if (Building()) return;
    // The old objects are kept aside until SetItems has taken the new ones, so the list is not
    // left showing destroyed data. The clear that follows is needed because a moved-from vector
    // has no guaranteed content.
    DataList previous = std::move(data_);
    data_.clear();
    if (MasteryDefinition* group = GroupView ? GroupView->Node() : nullptr) {
        for (MasteryDefinition* option : group->Options) data_.push_back(MasteryNodeData::Create(option));
    }
    SetItems(data_);
    DestroyData(previous);
}

void MasteryOptionListView::Refresh() {
    // The selection is dropped and made anew before the early return, so it happens even without a
    // group or fighter.
    SelectedOption = nullptr;
    EnsureSelection();
    const MasteryDefinition* group = GroupView ? GroupView->Node() : nullptr;
    if (!group || !Fighter) return;
    const int t = MasteryTiers::HighestHeld(*Fighter);
    // The tier just below the group's must be reached and the rarity met. For a group of depth 3,
    // a highest held tier of 1 locks it (1 < 2), while 2 opens it if the rarity suffices.
    const bool locked = t < group->Depth - 1 || Fighter->get_Rarity() < group->RequiredRarity;
    // Becomes true if the fighter holds any mastery of this tier, not just the option at hand;
    // this is what tells a purchase from a switch.
    bool tierTaken = false;
    for (const std::shared_ptr<OwnedMastery>& held : Fighter->HeldMasteries()) {
        if (held && held->get_Definition() && MasteryTiers::TierOf(*held->get_Definition()) == group->Depth) {
            tierTaken = true;
            break;
        }
    }
    const NodeTreeService& service = NodeTreeService::get_Instance();
    for (const platform::Ref<MasteryOptionItemView>& item : Items()) {
        const MasteryDefinition* option = item->Node();
        const std::shared_ptr<OwnedMastery> held = option ? service.GetUnitNode(option->Id, *Fighter) : nullptr;
        SetActive(item->HeldMarker, held != nullptr);
        SetActive(item->NotHeldMarker, held == nullptr);
        // When unlocked, exactly one of the three buttons shows: buy while the tier is empty,
        // upgrade on the held option, switch on the others. When locked, none does.
        SetActive(item->BuyButton, !tierTaken && !locked);
        SetActive(item->UpgradeButton, tierTaken && held && !locked);
        SetActive(item->SwitchButton, tierTaken && !held && !locked);
        SetText(item->RankText, held ? std::to_string(held->get_Count()) : std::string(MasteryNames::kNotHeldRank));
        SetActive(item->Button, !locked);
        // The raw pointer is captured by listeners on the item's own buttons, which the item
        // clears in its OnDestroy.
        MasteryOptionItemView* raw = item.get();
        item->BindButtons([this, raw] { OnBuyClicked(*raw); }, [this, raw] { OnSwitchClicked(*raw); });
    }
}

void MasteryOptionListView::Select(MasteryOptionItemView* item) {
    SelectedOption = platform::Ref<MasteryOptionItemView>(item);
    // The callback runs before the items change their look, so it must not rely on their selected
    // state.
    if (OptionSelected) OptionSelected(item);
    for (const platform::Ref<MasteryOptionItemView>& other : Items()) {
        // Writes the value on each item, which also clears the previous selection; a null item
        // clears them all.
        other->Selected().set_Value(other.get() == item);
    }
}

void MasteryOptionListView::OnBuyClicked(MasteryOptionItemView& item) {
    Select(&item);
    // SelectedOption is checked again because the OptionSelected callback inside Select may have
    // changed it.
    if (BuyRequested && SelectedOption) BuyRequested(SelectedOption.get());
}

void MasteryOptionListView::OnSwitchClicked(MasteryOptionItemView& item) {
    Select(&item);
    if (SwitchRequested && SelectedOption) SwitchRequested(SelectedOption.get());
}
