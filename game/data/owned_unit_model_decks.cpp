// OwnedUnitModel: decks, power, portraits and the auto-play controller.
#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "game/data/asset_bundle_loader.h"
#include "game/data/asset_load_coroutine.h"
#include "game/data/bundle_loader.h"
#include "game/data/card_item.h"
#include "game/data/deck_save_report.h"
#include "game/data/fighter_auto_source.h"
#include "game/data/fighter_record.h"
#include "game/data/game_parameters.h"
#include "game/data/i_member_list_store.h"
#include "game/data/inventory_index.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/asset_bundle_loader.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "platform/core/resources.h"

namespace {

// One sprite is shared by all models; it stays null until get_Portrait loads it, and
// ResetPortraits makes it null again. Returning a reference lets both of them assign to it.
platform::Ref<platform::Sprite>& DefaultPortrait() {
    static platform::Ref<platform::Sprite> sprite;
    return sprite;
}

}  // namespace

// The position is found by comparing names with the active deck, so the first deck bearing that
// name gives the index. -1 stands both for no active deck and for no matching name.
int OwnedUnitModel::GetActiveDeckIndex() const {
    const std::shared_ptr<CardDeck> active = GetActiveDeck();
    if (!active) return -1;
    for (std::size_t i = 0; i < Decks.size(); ++i) {
        if (Decks[i] && Decks[i]->get_Name() == active->get_Name()) return static_cast<int>(i);
    }
    return -1;
}

// The deck is appended even when no id yields a card, so it can be empty. Its active flag comes
// from the record, and the flags of the other decks are left alone.
void OwnedUnitModel::AddDeckFromRecord(const std::vector<int>& cardIds, const FighterDeckRecord& record) {
    auto deck = std::make_shared<CardDeck>(record.id, record.name, record.active, record.guid);
    for (const int id : cardIds) {
        // Ids the card table does not hold are skipped.
        if (const platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(id)) deck->AddCard(card);
    }
    Decks.push_back(std::move(deck));
}

// The pool must be filled first, because BuildDecks hands CardPool to the member list service.
// Without Data the decks stay as they were, yet the state is still raised.
void OwnedUnitModel::LoadDecks(const InventoryIndex& index) {
    SetCardPool(index.GetItemsOfType<CardItem>());
    if (Data) BuildDecks(*Data);
    DeckState = true;
    // Set last, so that whatever reacts to it finds the pool, Decks and DeckState already updated.
    decksChanged_.set_Value(true);
}

void OwnedUnitModel::SetCardPool(const std::vector<std::shared_ptr<CardItem>>& items) {
    CardPool.clear();
    const MasterDataStore& store = MasterDataStore::Instance();
    for (const std::shared_ptr<CardItem>& item : items) {
        if (!item) continue;
        const std::string& text = item->MetadataId;
        int id = 0;
        if (!text.empty()) {
            // The whole text has to be a number in int range: "12" gives 12, while "12a" stops at
            // the letter and the item is skipped. An empty text never gets here and is looked up
            // as id 0.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
            if (error != std::errc() || end != text.data() + text.size()) continue;
        }
        const std::shared_ptr<CardDefinition> definition = store.Cards.TryGet(id);
        if (!definition) continue;
        platform::Ref<OwnedCardModel> card = OwnedCardModel::New(definition);
        card->SetData(item);
        CardPool.push_back(std::move(card));
    }
}

// Decks is replaced only when the service returns a list; an empty optional or an absent service
// leaves the present decks in place. An item without a definition is passed with an empty name.
void OwnedUnitModel::BuildDecks(const InventoryItem& item) {
    IMemberListStore* service = ServiceLocator::Find<IMemberListStore>();
    if (!service) {
        DebugLog::LogWarning(kNoMemberList);
        return;
    }
    const std::string name = item.Definition ? item.Definition->DisplayName : std::string();
    if (std::optional<IMemberListStore::DeckList> decks =
            service->GetMemberLists(item.InstanceId, name, CardPool))
        Decks = std::move(*decks);
}

// The deck is matched by id, so the argument may be a copy of a held one. With decks 3, 5 and 7
// and 3 active, choosing 5 flips two flags and goes on to save; choosing 3 flips none and returns
// without calling either callback.
void OwnedUnitModel::SelectDeck(const CardDeck& deck, const Callback& onSuccess,
                                const ErrorCallback& onError) {
    const int chosen = deck.get_DeckId();
    bool changed = false;
    // The loop runs to the end even after the match, since the deck that was active before may
    // come later and must be cleared.
    for (const std::shared_ptr<CardDeck>& held : Decks) {
        if (!held) continue;
        const bool active = held->get_DeckId() == chosen;
        if (held->get_IsActive() != active) changed = true;
        held->set_IsActive(active);
    }
    if (!changed) return;
    // Only a fighter of kind Own has its decks sent to the service; for other kinds the change
    // stays in memory and counts as done at once.
    if (Kind == Own) {
        SaveDecks(onSuccess, onError);
    } else if (onSuccess) {
        onSuccess();
    }
}

void OwnedUnitModel::DeleteActiveDeck(const Callback& onSuccess, const ErrorCallback& onError) {
    const std::shared_ptr<CardDeck> active = GetActiveDeck();
    if (!active) {
        if (onError) onError(kNoActiveDeck);
        return;
    }
    // With no other deck there would be none left to activate.
    if (Decks.size() < 2) {
        if (onError) onError(kOnlyDeck);
        return;
    }
    // The search compares pointers, so this relies on GetActiveDeck returning an element of Decks.
    // The size check above leaves at least one deck for ActivateFirstDeck, which throws on an
    // empty list.
    Decks.erase(std::find(Decks.begin(), Decks.end(), active));
    ActivateFirstDeck();
    SaveDecks(onSuccess, onError);
}

// All flags are cleared before the first is set, so at most one deck ends up active. A null first
// entry leaves none active.
void OwnedUnitModel::ActivateFirstDeck() {
    if (Decks.empty()) throw std::logic_error("OwnedUnitModel: no deck to activate");
    for (const std::shared_ptr<CardDeck>& deck : Decks) {
        if (deck) deck->set_IsActive(false);
    }
    if (Decks.front()) Decks.front()->set_IsActive(true);
}

// The kind, the inventory instance and the service are checked in that order; the first that fails
// is reported through onError and nothing is sent.
void OwnedUnitModel::SaveDecks(const Callback& onSuccess, const ErrorCallback& onError) {
    if (Kind != Own) {
        if (onError) onError(kNotOwnDecks + std::to_string(Kind));
        return;
    }
    if (!Data) {
        if (onError) onError(kNoInstance);
        return;
    }
    IMemberListStore* service = ServiceLocator::Find<IMemberListStore>();
    if (!service) {
        if (onError) onError(kNoMemberList);
        return;
    }
    // The decks as they are now are the ones reported once the save succeeds; a fighter gone by then
    // is not reported.
    service->UpdateMemberLists(
        Data->InstanceId, Decks,
        [self = weak_from_this(), decks = Decks, onSuccess] {
            // Only a weak reference is captured, so a pending save does not keep the model alive;
            // the lock holds it for the length of the loop.
            if (const std::shared_ptr<OwnedUnitModel> fighter = self.lock()) {
                // This list is a copy made when the save began, so a deck removed from Decks
                // before the reply is still reported.
                for (const std::shared_ptr<CardDeck>& deck : decks) {
                    if (deck) ReportDeckSaved(*fighter, *deck);
                }
            }
            // Outside the lock test on purpose: the caller hears of the success even when the
            // fighter is gone.
            if (onSuccess) onSuccess();
        },
        [onError](const std::string& message) {
            if (onError) onError(message);
        });
}

int OwnedUnitModel::GetPowerAtLevel(int level) const {
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when the
    // upper bound is below the lower.
    const int clamped = std::clamp(level, 1, std::max(1, get_MaxLevel()));
    const std::shared_ptr<MasterParam<float>> parameter =
        MasterDataStore::Instance().GameParameters.TryGet(kPowerBaseParameter);
    // A missing parameter counts as 0 rather than failing a screen.
    const int k = FirstIntValue(parameter);
    // With level 10, k = 2 and Rarity 2 the base is 10 + 2 * 3 = 16 and the power 256; an active
    // deck worth 40 makes it 296. The deck's power is added after squaring.
    const int base = clamped + k * (Rarity + 1);
    int power = base * base;
    if (const std::shared_ptr<CardDeck> deck = GetActiveDeck()) power += deck->GetPower();
    return power;
}

int OwnedUnitModel::GetTeamPower(const std::vector<std::shared_ptr<OwnedUnitModel>>& team) {
    int power = 0;
    for (const std::shared_ptr<OwnedUnitModel>& member : team) {
        if (member) power += member->GetPowerAtLevel(member->get_Level());
    }
    return power;
}

// The first range that matches, in table order, decides. When none does, both outputs keep their
// old values, so the caller must set them beforehand.
void OwnedUnitModel::GetPowerTier(int power, int& upperBound, int& tier) {
    for (const auto& [id, range] : MasterDataStore::Instance().CatalogRanges) {
        if (range && range->Matches(power)) {
            upperBound = range->UpperBound;
            tier = range->Aux;
            return;
        }
    }
}

// Null units and units without a definition add 0 but still count in the divisor, and the cast
// drops the fraction: rarities 3 and 4 plus a null entry give 7 / 3, returned as 2.
int OwnedUnitModel::GetAverageRarity(const std::vector<std::shared_ptr<OwnedUnitModel>>& units) {
    if (units.empty()) return 0;
    int sum = 0;
    for (const std::shared_ptr<OwnedUnitModel>& unit : units) {
        if (unit && unit->Definition) sum += unit->Definition->Rarity;
    }
    return static_cast<int>(static_cast<float>(sum) / static_cast<float>(units.size()));
}

std::map<std::string, platform::Ref<platform::Sprite>, std::less<>>& OwnedUnitModel::get_PortraitSprites() {
    static std::map<std::string, platform::Ref<platform::Sprite>, std::less<>> sprites;
    return sprites;
}

// Clears only what the models share; a model that has already stored its portrait_ goes on
// returning that one.
void OwnedUnitModel::ResetPortraits() {
    get_PortraitSprites().clear();
    DefaultPortrait() = nullptr;
}

// The model's own stored portrait comes first, then the shared map by PortraitName, then the
// default sprite. Only a sprite found in the map is stored in the model.
platform::Ref<platform::Sprite> OwnedUnitModel::get_Portrait() {
    if (portrait_) return portrait_;
    platform::Ref<platform::Sprite>& fallback = DefaultPortrait();
    if (!fallback) fallback = platform::Resources::Load<platform::Sprite>(kDefaultPortraitPath);
    const std::shared_ptr<FighterDefinition> definition =
        MasterDataStore::Instance().Fighters.TryGet(FighterId);
    if (!definition) return fallback;
    const auto& sprites = get_PortraitSprites();
    if (const auto it = sprites.find(definition->PortraitName); it != sprites.end() && it->second) {
        portrait_ = it->second;
        return portrait_;
    }
    // Not cached: a later call finds the portrait once it is loaded.
    DebugLog::LogWarning(kPortraitWarning, definition->PortraitName, definition->Key);
    return fallback;
}

// Both early returns call onDone, and so does the load callback when it gets a null operation, so
// a caller waiting on it goes on without portraits.
void OwnedUnitModel::LoadPortraits(const std::string& assetName, Callback onDone) {
    BundleLoader* loader = ServiceLocator::Find<BundleLoader>();
    if (!loader) {
        DebugLog::LogWarning("OwnedUnitModel: no bundle loader for the portraits");
        if (onDone) onDone();
        return;
    }
    // After a failed download no bundle can load: waiting for one would hold the caller for ever.
    if (!AssetBundleLoader::get_IsManifestLoaded()) {
        DebugLog::LogWarning("OwnedUnitModel: the bundles did not download; no portraits");
        if (onDone) onDone();
        return;
    }
    AssetLoadCoroutine<platform::Sprite>::Start(
        *loader, kPortraitBundle, assetName,
        [onDone = std::move(onDone)](const std::shared_ptr<AssetLoadOperation>& operation) {
            if (operation) {
                auto& sprites = get_PortraitSprites();
                for (const platform::Ref<platform::Sprite>& sprite :
                     operation->GetAssets<platform::Sprite>()) {
                    // emplace keeps the sprite already held under a name, so loading again adds
                    // new names but replaces none.
                    if (sprite) sprites.emplace(sprite->name(), sprite);
                }
            }
            if (onDone) onDone();
        },
        true);
}

// Without a source the controller value stays as it is.
void OwnedUnitModel::PrepareBattleData() {
    FighterAutoSource* source = ServiceLocator::Find<FighterAutoSource>();
    if (!source) return;
    autoController_.set_Value(source->PrepareController(*this));
}
