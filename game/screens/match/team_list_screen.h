#pragma once
// The team dialog: the confirmation step before a fight in the modes where fighters keep their HP. It
// lists the fighter team, lets the player pick one, shows the team's power, warns while a fighter is
// knocked out, and offers the healing, revive and boost items (and the store offers for them) to use
// on the selected fighter or the whole team. Nothing of a use is applied before the backend's answer.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/playfab/consume_result.h"
#include "game/data/owned_unit_model.h"
#include "game/screens/fighters/team_power_view.h"
#include "game/screens/match/store_item_list_view.h"
#include "game/ui/animated_panel.h"
#include "game/ui/dialog_base.h"
#include "game/ui/equipment/equipment_card_list_view.h"
#include "game/ui/equipment/equipment_card_source.h"
#include "game/ui/team_dialog.h"
#include "game/ui/ui_list_view.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_item_data.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class AccountBackend;
class InventoryBackend;
class UserDataStore;

// The team's fighters, one detail item each.
class TeamUnitListView : public UIListView<UnitDetailView> {};

class TeamListScreen : public DialogBase, public ITeamDialog {
public:
    platform::Ref<TeamUnitListView> TeamList;
    platform::Ref<StoreItemListView> StoreList;
    platform::Ref<EquipmentCardListView> OwnedItemList;
    platform::Ref<EquipmentCardListView> ReviveItemList;
    platform::Ref<TeamPowerView> PowerView;
    platform::Ref<platform::Button> CloseButton;
    // Shown while the opener gave a fight action: closes the dialog and runs it.
    platform::Ref<platform::Button> FightButton;
    platform::Ref<AnimatedPanel> TabPanel1;
    platform::Ref<AnimatedPanel> TabPanel2;
    platform::Ref<AnimatedPanel> TabPanel3;
    // The tab buttons: each shows its page (any may be unset).
    platform::Ref<platform::Button> FirstTabButton;
    platform::Ref<platform::Button> SecondTabButton;
    platform::Ref<platform::Button> ThirdTabButton;
    platform::Ref<platform::Component> KnockedOutNotice;
    UserDataStore* UserData = nullptr;
    InventoryBackend* Inventory = nullptr;
    AccountBackend* Account = nullptr;
    platform::Ref<UnitListView> UnitList;

    void Setup(const std::shared_ptr<OwnedUnitModel>& leader, UnitListView* unitList,
               const Members& units) override;
    const platform::Ref<UnitDetailView>& get_SelectedView() const { return selectedView_; }
    void SetSelected(const platform::Ref<UnitDetailView>& view);
    void Refresh();
    void RefreshTeamViews();
    void Reselect();
    void OnTeamItemClicked(UnitDetailView& item);
    void OnCloseClicked() { Close(); }
    void SetFightAction(std::function<void()> action) override;
    void OnFightClicked();
    void ShowFirstTab() { ShowTab(1); }
    void ShowSecondTab() { ShowTab(2); }
    void ShowThirdTab() { ShowTab(3); }

    // The item half.
    void RefreshItemLists();
    void PreviewItem(int count, int value);
    void UseItem(EquipmentCardView& card);
    void BuyItem(EquipmentCardView& card);
    void TryUseItem(EquipmentCardView& card);
    void SendUseItem(EquipmentCardView& card);
    void UseBoostItem(EquipmentCardView& card);
    void ApplyUsedItem(EquipmentCardView& card);
    void ApplyBoost(std::int64_t timeStamp, EquipmentCardView& card);
    void PurchaseItem(EquipmentCardView& card);
    // A scale punch built as a clip at run time and played on the object.
    static void PlayPunch(platform::GameObject& object);
    static void PlayUseCue();
    // The heal of `count` items of that value for the fighter: the value through the fighter's bonus
    // table for the heal stat, truncated, times the count.
    static int HealAmount(OwnedUnitModel& unit, int value, int count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTab(int tab);
    bool AnyKnockedOut() const;
    // The cards' use and buy taps, bound to this dialog while it lives.
    std::pair<EquipmentCardView::ViewCallback, EquipmentCardView::ViewCallback> CardActions();
    std::shared_ptr<OwnedUnitModel> SelectedUnit() const;
    void Send(EquipmentCardView& card, bool boost);
    void RefreshSource();

    platform::Ref<UnitDetailView> selectedView_;
    std::shared_ptr<OwnedUnitModel> selectedUnit_;
    bool hadSelection_ = false;
    std::vector<std::unique_ptr<UnitItemData>> teamData_;
    EquipmentCardSource source_;
    platform::Button::ListenerId closeListener_{};
    platform::Button::ListenerId fightListener_{};
    std::vector<std::pair<platform::Ref<platform::Button>, platform::Button::ListenerId>> tabListeners_;
    std::function<void()> fightAction_;
    bool fightWired_ = false;
    bool hooked_ = false;
    bool closeWired_ = false;
};
