/*
 * Carries out crafting and removal for the card last bound by a tap. Both look up the bound card
 * anew, send a server call and, on success, meet in ReloadThenHandOn, which reloads the fighter,
 * clears the deck states and passes the active deck to the DeckChanged listener. Server replies
 * arrive through callbacks that hold a Ref to this object and test it before use. Setup supplies
 * the listener, and Bind must have supplied the list, item and fighter, or the actions return
 * without doing anything.
 */
#include "game/screens/cards/card_actions.h"

#include <charconv>
#include <system_error>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/services/card_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/inventory_item.h"
#include "game/data/metadata_item_def.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/wallet.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/screens/cards/card_item_view.h"
#include "game/screens/cards/card_list_view.h"
#include "game/screens/cards/deck_editor_names.h"
#include "game/ui/system_dialog.h"
#include "platform/core/text_format.h"

namespace {

UserDataStore* PlayerData() {
    return ApiService::Instance().get_UserData();
}

// The third currency's balance; 0 before the server sent it.
std::int32_t CraftBalance(const ::Wallet* wallet) {
    // A missing wallet counts as 0 too, so a card with a positive cost is then refused as too
    // expensive.
    std::int32_t balance = 0;
    if (wallet) wallet->get_Balances().TryGetValue(Wallet::kCode3, balance);
    return balance;
}

}  // namespace

void CardActions::Setup(DeckChangedAction deckChanged) {
    DeckChanged = std::move(deckChanged);
    MainDataService* const mainData = ServiceLocator::Find<MainDataService>();
    Wallet = mainData ? mainData->get_Wallet() : nullptr;
}

void CardActions::Bind(const platform::Ref<CardListView>& list, const platform::Ref<CardItemView>& item,
                       std::shared_ptr<OwnedUnitModel> unit) {
    SourceList = list;
    CardItem = item;
    Unit = std::move(unit);
}

// Returns a card only together with its definition, so callers may dereference get_Definition
// unchecked. The list is only tested for presence; the card comes from the item.
OwnedCardModel* CardActions::BoundCard() const {
    if (!SourceList || !CardItem) return nullptr;
    OwnedCardModel* card = CardItemView::GetCard(*CardItem);
    return card && card->get_Definition() ? card : nullptr;
}

std::string CardActions::FindCatalogItemId(const UserDataStore& userData, int cardId) {
    if (!userData.Catalog) return {};
    bool warned = false;
    for (const std::shared_ptr<CatalogItemDef>& item : userData.Catalog->get_Items()) {
        // Gives null for a null item and for catalog items of another kind, so both are passed
        // over.
        const auto* definition = dynamic_cast<const MetadataItemDef*>(item.get());
        if (!definition) continue;
        const std::string& text = definition->MetadataId;
        // Stays 0 when the text is empty, so an item without a metadata id matches a card whose id
        // is 0.
        int id = 0;
        if (!text.empty()) {
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
            // The end test refuses text that only starts as a number: "12a" parses to 12 but stops
            // at the "a". A number too large for int comes back as an error and is skipped as
            // well.
            if (error != std::errc() || end != text.data() + text.size()) {
                if (!warned) DebugLog::LogWarning(platform::Format(DeckEditorNames::kBadMetadataFormat, {definition->ItemId, text}));
                // Silences further warnings in this call; each bad item is still skipped.
                warned = true;
                continue;
            }
        }
        if (id == cardId) return definition->ItemId;
    }
    return {};
}

void CardActions::Craft() {
    OwnedCardModel* const card = BoundCard();
    if (!card || !Unit) return;
    // The service's wallet as it is now (a new wallet replaces the one Setup saw).
    if (MainDataService* const mainData = ServiceLocator::Find<MainDataService>()) Wallet = mainData->get_Wallet();
    const CardDefinition& definition = *card->get_Definition();
    // A balance equal to the cost is enough: with a cost of 50, 49 is refused and 50 goes on.
    if (CraftBalance(Wallet) < definition.CraftCost) {
        SystemDialog::Show(DeckEditorNames::kTooPoorTitle, DeckEditorNames::kTooPoorMessage, DeckEditorNames::kOkLabel);
        return;
    }
    UserDataStore* const userData = PlayerData();
    // A missing player store and a card without a catalog item both end as an empty id, and so in
    // the same log line below.
    const std::string itemId = userData ? FindCatalogItemId(*userData, definition.Id) : std::string();
    if (itemId.empty()) {
        DebugLog::Log(platform::Format(DeckEditorNames::kNoCatalogItemFormat, {definition.Id}));
        return;
    }
    // The id is not empty here, which means that the store and its catalog both exist.
    std::shared_ptr<CatalogItemDef> catalogItem = userData->Catalog->FindById(itemId);
    const std::string displayName = catalogItem ? catalogItem->get_DisplayName() : std::string();
    const platform::Ref<CardActions> self(this);
    const platform::Ref<OwnedCardModel> crafted(card);
    const std::string& fighterId = Unit->get_InstanceId();
    // Copied for the callback, which runs after this method has returned and should not depend on
    // the definition reference.
    const int cost = definition.CraftCost;
    ApiService::Instance().CraftCard(
        fighterId, itemId,
        [self, crafted, itemId, displayName, cost] {
            if (!self) return;
            self->ReloadThenHandOn([crafted, itemId, displayName, cost] {
                // Runs only after the reload has succeeded. If the card object is gone by then,
                // the acquired report is dropped, but the spending is still reported from the
                // captured values.
                if (crafted) AnalyticsReports::ReportCardAcquired(*crafted, DeckEditorNames::kCraftSource);
                AnalyticsReports::ReportCurrencySpent(itemId, displayName, DeckEditorNames::kCraftCurrency, cost,
                                                      DeckEditorNames::kCraftContext);
            });
        },
        &SystemDialog::ShowError);
}

// Shared end of both actions. afterReload may be empty, as it is for a removal, and it is called
// only on success; a failed reload shows the error and leaves the deck states and the listener
// alone.
void CardActions::ReloadThenHandOn(std::function<void()> afterReload) {
    if (!Unit) return;
    const platform::Ref<CardActions> self(this);
    // The server changed the fighter's card items: its cards are read again before the lists redraw.
    ApiService::Instance().ActivateUnitItem(
        Unit,
        [self, afterReload](const std::shared_ptr<OwnedUnitModel>&) {
            if (!self) return;
            // Cleared before the listener is called, so that it does not receive the active deck
            // while the old deck states are still in place.
            self->ClearDeckStates();
            // Unit is tested again because Bind may have replaced it while the call was under way.
            if (self->DeckChanged && self->Unit) self->DeckChanged(self->Unit->GetActiveDeck());
            if (afterReload) afterReload();
        },
        &SystemDialog::ShowError, true);
}

void CardActions::Remove() {
    if (!BoundCard() || !Unit) return;
    const std::vector<std::shared_ptr<CardDeck>> decks = FindDecksWithCard();
    // A card that no deck holds is removed without asking.
    if (decks.empty()) {
        SendRemoval();
        return;
    }
    const platform::Ref<CardActions> self(this);
    SystemDialog::ShowConfirm(DeckEditorNames::kRemoveTitle, DescribeDecks(decks), DeckEditorNames::kRemoveConfirm,
                              DeckEditorNames::kCancel, [self](bool confirmed) {
                                  // The answer comes later, so SendRemoval checks the binding
                                  // again instead of relying on the tests made above.
                                  if (confirmed && self) self->SendRemoval();
                              });
}

void CardActions::SendRemoval() {
    OwnedCardModel* const card = BoundCard();
    if (!card || !Unit) return;
    CardService* const service = ServiceLocator::Find<CardService>();
    if (!service) {
        SystemDialog::ShowError(DeckEditorNames::kNoCardServiceMessage);
        return;
    }
    const platform::Ref<CardActions> self(this);
    const std::string& fighterId = Unit->get_InstanceId();
    service->RemoveCard(
        fighterId, card->get_Data(),
        [self] {
            if (!self || !self->Unit) return;
            // Clears this fighter's state as soon as the card is gone, so it is cleared even if
            // the reload then fails. A successful reload clears it once more, along with the other
            // fighters of the character.
            self->Unit->ClearDeckState();
            self->ReloadThenHandOn(nullptr);
        },
        &SystemDialog::ShowError);
}

void CardActions::OnOwnedCardRequested() {
    DebugLog::Log(DeckEditorNames::kOwnedCardLog);
}

// Matches by base character id, not by instance, so several owned copies of a character all count.
// Null entries are left out, which lets callers use each result unchecked; without a bound fighter
// or a player store the list is empty.
std::vector<std::shared_ptr<OwnedUnitModel>> CardActions::SameCharacterUnits() const {
    std::vector<std::shared_ptr<OwnedUnitModel>> units;
    UserDataStore* const userData = Unit ? PlayerData() : nullptr;
    if (!userData) return units;
    const int character = Unit->get_BaseCharacterId();
    for (std::size_t i = 0; i < userData->Units.get_Count(); ++i) {
        const std::shared_ptr<OwnedUnitModel>& unit = userData->Units.get_Item(i);
        if (unit && unit->get_BaseCharacterId() == character) units.push_back(unit);
    }
    return units;
}

// A card held by two decks of one fighter gives two results, since each deck is tested on its own.
// Null decks are left out, as DescribeDecks dereferences what it is given.
std::vector<std::shared_ptr<CardDeck>> CardActions::FindDecksWithCard() const {
    std::vector<std::shared_ptr<CardDeck>> found;
    OwnedCardModel* const card = BoundCard();
    if (!card) return found;
    const platform::Ref<OwnedCard> same(card);
    for (const std::shared_ptr<OwnedUnitModel>& unit : SameCharacterUnits()) {
        for (const std::shared_ptr<CardDeck>& deck : unit->Decks) {
            if (deck && deck->Contains(same)) found.push_back(deck);
        }
    }
    return found;
}

void CardActions::ClearDeckStates() {
    for (const std::shared_ptr<OwnedUnitModel>& unit : SameCharacterUnits()) unit->ClearDeckState();
}

std::string CardActions::DescribeDecks(const std::vector<std::shared_ptr<CardDeck>>& decks) const {
    std::string text = DeckEditorNames::kRemoveMessage;
    UserDataStore* const userData = PlayerData();
    for (const std::shared_ptr<CardDeck>& deck : decks) {
        const std::shared_ptr<OwnedUnitModel> owner = userData ? userData->FindUnitByInstanceId(*deck) : nullptr;
        // An owner that is not found, or has no definition, shows as 0, so the deck still gets its
        // line.
        const int number = owner && owner->get_Definition() ? owner->get_Definition()->Id : 0;
        // Nothing is added between the pieces, so any line break has to come from the format or
        // the fixed message.
        text += platform::Format(DeckEditorNames::kDeckLineFormat, {deck->get_Name(), deck->get_FighterKey(), number});
    }
    return text;
}
