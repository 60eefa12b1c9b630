/*
 * Shows one card in detail together with the fighter's preview and the wallet balance. ShowFighter
 * stores the fighter and asks for a preview entry; ShowCard then checks the card against that
 * fighter's pool, and the resulting IsOwned decides which widgets appear and which request the
 * craft button raises. Crafting, removing and closing are left to the callbacks set by the host.
 * Next and Previous walk NavigationList and end in ShowCard as well.
 */
#include "game/screens/cards/owned_card_detail_panel.h"

#include <string>

#include "game/backend/services/main_data_service.h"
#include "game/data/battle_player_entry.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/wallet.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/screens/cards/card_item_view.h"
#include "game/screens/cards/card_list_view.h"
#include "game/screens/cards/deck_cards_panel.h"
#include "game/screens/cards/deck_editor_names.h"
#include "game/services/battle_entry_record.h"
#include "game/services/fighter_preview_service.h"
#include "game/ui/ui_list_view_base.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

void SetShown(const platform::Ref<platform::Component>& widget, bool shown) {
    if (widget) GameObjectUtil::SetActiveIfChanged(widget->gameObject(), shown);
}

}  // namespace

void OwnedCardDetailPanel::Start() {
    const platform::Ref<OwnedCardDetailPanel> self(this);
    // Each button is stored with its listener id, so OnDestroy can take off exactly the listeners
    // added here. Unset buttons are skipped.
    const auto bind = [this, self](const platform::Ref<platform::Button>& button, void (OwnedCardDetailPanel::*action)()) {
        if (!button) return;
        listeners_.emplace_back(button, button->AddListener([self, action] {
            if (self) ((*self).*action)();
        }));
    };
    bind(CraftButton, &OwnedCardDetailPanel::OnCraftButton);
    bind(RemoveButton, &OwnedCardDetailPanel::OnRemoveButton);
    bind(NextButton, &OwnedCardDetailPanel::ShowNext);
    bind(PreviousButton, &OwnedCardDetailPanel::ShowPrevious);
    bind(CloseButton, &OwnedCardDetailPanel::Close);
}

void OwnedCardDetailPanel::OnDestroy() {
    BaseBehaviour::OnDestroy();
    for (const auto& [button, id] : listeners_) {
        if (button) button->RemoveListener(id);
    }
    listeners_.clear();
    UnsubscribeWallet();
}

void OwnedCardDetailPanel::UnsubscribeWallet() {
    // The wallet is touched only while its service still exists and still hands out this same
    // wallet. Otherwise it may be gone, so the pointer is dropped without being used.
    if (Wallet && walletOwner_ && walletOwner_->get_Wallet() == Wallet)
        Wallet->get_Balances().RemoveListener({this, &OwnedCardDetailPanel::OnWalletChanged});
    Wallet = nullptr;
    walletOwner_ = nullptr;
}

void OwnedCardDetailPanel::SubscribeWallet() {
    MainDataService* const mainData = ServiceLocator::Find<MainDataService>();
    ::Wallet* const wallet = mainData ? mainData->get_Wallet() : nullptr;
    // Repeated calls with the same wallet must not add a second listener. When no wallet is found,
    // the present subscription stays.
    if (!wallet || wallet == Wallet) return;
    // Has to run before the two fields are overwritten, because it reads them to find the old
    // wallet.
    UnsubscribeWallet();
    walletOwner_ = platform::Ref<MainDataService>(mainData);
    Wallet = wallet;
    Wallet->get_Balances().AddListener({this, &OwnedCardDetailPanel::OnWalletChanged}, true);
}

void OwnedCardDetailPanel::OnWalletChanged(const std::unordered_map<std::string, std::int32_t>& balances) {
    if (!BalanceText) return;
    const auto found = balances.find(Wallet::kCode3);
    // A currency missing from the balances shows as 0.
    BalanceText->setText(std::to_string(found == balances.end() ? 0 : found->second));
}

void OwnedCardDetailPanel::Close() {
    if (CloseRequested) CloseRequested();
}

void OwnedCardDetailPanel::ShowFighter(const std::shared_ptr<OwnedUnitModel>& unit) {
    // Stored before the preview checks, because ShowCard needs the fighter for ownership and power
    // even when there is no preview service. A null fighter is stored too, and every card then
    // counts as not owned.
    Unit = unit;
    FighterPreviewService* const preview = FighterPreviewService::get_Instance();
    if (!preview || !unit) return;
    const platform::Ref<OwnedCardDetailPanel> self(this);
    preview->ShowFighter(unit, PreviewTarget, PreviewValue1, PreviewValue2,
                         platform::Vector3{PreviewValue3, PreviewValue4, PreviewValue5}, 0,
                         [self](const std::shared_ptr<BattleEntryRecord>& record) {
                             if (self) self->OnPreviewReady(record);
                         });
}

void OwnedCardDetailPanel::OnPreviewReady(const std::shared_ptr<BattleEntryRecord>& record) {
    if (!record) return;
    // The service spawns the model itself once the scene marks the entry ready; here the record is
    // only let go when it is released.
    const platform::Ref<OwnedCardDetailPanel> self(this);
    // A bare pointer used for comparison alone; a shared one would make the record's own event
    // keep the record alive. If record B has replaced A, a late despawn of A finds B held and
    // leaves it in place.
    const BattleEntryRecord* const held = record.get();
    record->OnDespawned.Add([self, held](BattleEntryRecord&) {
        if (self && self->PreviewEntry.get() == held) self->PreviewEntry = nullptr;
    });
    PreviewEntry = record;
}

void OwnedCardDetailPanel::ShowCard(ListItemView& item) {
    OwnedCardModel* const card = CardItemView::GetCard(item);
    // An item without a card or definition leaves the panel showing the previous card.
    if (!card || !card->get_Definition()) return;
    const platform::Ref<OwnedCardModel> shown(card);
    // The selection in the item's own list follows the detail, also when the card was reached with
    // Next or Previous.
    if (UIListViewBase* const list = UIListViewBase::ListOf(&item.gameObject())) {
        if (auto* const cards = dynamic_cast<CardListView*>(list)) {
            cards->SelectData(shown);
        } else {
            list->SelectByData(shown);
        }
    }
    if (CardView) CardView->SetData(shown);
    if (PreviewEntry) PreviewEntry->SetPendingUnit(shown);

    IsOwned = false;
    if (Unit) {
        for (const platform::Ref<OwnedCardModel>& owned : Unit->get_CardPool()) {
            // Compared by card id, not by object, so a card model from another list still counts
            // as owned.
            if (owned && owned->get_CardId() == card->get_CardId()) IsOwned = true;
        }
    }
    const CardDefinition& definition = *card->get_Definition();
    if (CostText) CostText->setText(std::to_string(definition.CraftCost));
    SetShown(CraftButton, !IsOwned);
    SetShown(StatusText, !IsOwned);
    SetShown(CostText, !IsOwned);
    if (StatusText && !IsOwned) StatusText->setText(DeckEditorNames::kNotOwnedLabel);
    // A card not owned shows craft button, status and cost; an owned one shows just the remove
    // button, and an owned starter card none of these.
    SetShown(RemoveButton, IsOwned && !definition.IsStarterCard);
    if (CardView) CardView->SetPowerMultiplier(Unit ? DeckCardsPanel::CardPowerMultiplier(*Unit) : 1.0f);
}

int OwnedCardDetailPanel::IndexOfCurrent() const {
    const OwnedCardModel* const current = CardView ? CardItemView::GetCard(*CardView) : nullptr;
    if (!current) return -1;
    for (std::size_t i = 0; i < NavigationList.size(); ++i) {
        const platform::Ref<CardItemView>& item = NavigationList[i];
        const OwnedCardModel* const card = item ? CardItemView::GetCard(*item) : nullptr;
        // Matches by id, so the first of several entries with the same card is found. The result
        // is -1 when nothing is shown or the card is not in the list.
        if (card && card->get_CardId() == current->get_CardId()) return static_cast<int>(i);
    }
    return -1;
}

void OwnedCardDetailPanel::ShowNext() {
    if (NavigationList.empty()) return;
    const int next = IndexOfCurrent() + 1;
    // Wraps at the end: with three entries, index 2 gives 3 and so 0. A card not found gives -1 +
    // 1 = 0, the first entry.
    const std::size_t at = next >= static_cast<int>(NavigationList.size()) ? 0 : static_cast<std::size_t>(next);
    if (NavigationList[at]) ShowCard(*NavigationList[at]);
}

void OwnedCardDetailPanel::ShowPrevious() {
    if (NavigationList.empty()) return;
    int index = IndexOfCurrent();
    // Both the first entry and a card not found wrap to the end: with three entries, 0 or -1
    // becomes 3 and entry 2 is shown, while index 2 leads to entry 1.
    if (index <= 0) index = static_cast<int>(NavigationList.size());
    const platform::Ref<CardItemView>& item = NavigationList[static_cast<std::size_t>(index - 1)];
    if (item) ShowCard(*item);
}

void OwnedCardDetailPanel::OnCraftButton() {
    // IsOwned dates from the last ShowCard; a change in the fighter's pool counts here once the
    // card is shown again.
    const Action& action = IsOwned ? OwnedCardRequested : CraftRequested;
    if (action) action();
}

void OwnedCardDetailPanel::OnRemoveButton() {
    if (RemoveRequested) RemoveRequested();
}
