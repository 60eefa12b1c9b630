// The battle set-up: the engine mode from the match, both players' set-up records, the stage, the HUD;
// and the unit models and decks made from a character id.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle/game_manager.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/data/battle_card_store.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/scene_manager.h"

namespace {

using CardTable = BattleSceneController::CardTable;

// Returns the store's map by reference, so rows added through it in this file outlive the scene's
// own set-up records.
std::map<int, CardTable>& cardTable() {
    return BattleCardStore::Tables();
}

// Every fighter starts from this row until its cards fill it.
constexpr CardTable kDefaultCardRow{};

// A null variant accepts any variant and takes the first fighter in master-data order with that
// character id. Returns null when none matches, which callers must handle.
std::shared_ptr<FighterDefinition> firstFighter(int characterId, const int* variant) {
    for (const auto& [id, fighter] : MasterDataStore::Instance().Fighters) {
        if (fighter && fighter->CharacterId == characterId && (!variant || fighter->CharacterVariant == *variant))
            return fighter;
    }
    return nullptr;
}

// Keeps master-data order, which decides both the slots of a generated row and which duplicate
// wins. An unknown fighter normally yields an empty list.
std::vector<std::shared_ptr<CardDefinition>> cardsOf(int fighterId) {
    std::vector<std::shared_ptr<CardDefinition>> cards;
    for (const auto& [id, card] : MasterDataStore::Instance().Cards)
        if (card && card->FighterId == fighterId) cards.push_back(card);
    return cards;
}

// withValue is true for cards from a player's real deck and false for those built from loose
// values, whose CardValue keeps its default.
BattleCardSetup cardEntry(const CardDefinition& card, bool withValue) {
    BattleCardSetup entry;
    entry.CardId = card.BattleCardId;
    entry.Parameter = card.BattleParameter;
    entry.CooldownFrames = card.CooldownFrames;
    entry.Rarity = card.Rarity;
    if (withValue) entry.CardValue = card.BaseRarity;
    entry.CardType = static_cast<int32_t>(card.CardType);
    return entry;
}

// Grades up to 1 give 2 and higher grades give 3. Both set-up paths pass the grade already stored
// in the record.
int32_t param48(int32_t grade) { return grade <= 1 ? 2 : 3; }

// The default deck's card count: none without the parameter (warned), at most the table's width.
int defaultDeckSize() {
    const auto parameter =
        MasterDataStore::Instance().GameParameters.TryGet(BattleSceneNames::kDefaultDeckSizeParameter);
    if (!parameter || parameter->get_Values().empty()) {
        DebugLog::LogWarning(BattleSceneController::kDeckSizeMissingLog);
        return 0;
    }
    const float value = parameter->GetFirst();
    // Written as a negated comparison so that NaN is rejected together with zero and negative
    // values.
    if (!(value > 0.0f)) return 0;
    // The limit is applied while the value is still a float, so a huge parameter cannot overflow
    // the conversion to int. Fractions are dropped: 0.9 gives no cards.
    return static_cast<int>(std::min(std::trunc(value), static_cast<float>(BattleSceneController::kDeckWidth)));
}

}  // namespace

std::optional<CardTable> BattleSceneController::GetCardTable(int characterId) {
    return BattleCardStore::GetCardTable(characterId);
}

void BattleSceneController::ResetCardTable() {
    BattleCardStore::ResetCardTable();
}

void BattleSceneController::SetCardTable(int characterId, const CardTable& row) {
    BattleCardStore::SetCardTable(characterId, row);
}

// Requests the engine mode, posts the players and the stage, sends the battle parameters and only
// then calls StartMode. Until the stage scene, the manager and the match all exist it returns
// without changing anything, so it can simply be called again.
void BattleSceneController::SetupState() {
    if (!platform::SceneManager::GetSceneByName(BattleSceneNames::kStageScene).isLoaded()) return;
    GameManager* const manager = GameManager::get_Instance();
    // The online client's status handler is the versus lobby's, which installs it itself.
    if (!manager) return;
    const std::shared_ptr<BattlePlayerControllers> match = manager->get_PlayerControllers();
    if (!match) return;
    if (BattleNativeBridge* const host = GetHost()) host->set_PlayerControllers(match);
    bool bothPlayers = false;
    bool firstPlayer = false;
    bool stage = false;
    switch (match->get_MatchMode()) {
        case 0:
            // An engine mode already set to 2 is kept, because match mode 0 would otherwise reset
            // it to 0.
            if (engineMode_ != 2) RequestEngineMode(0);
            bothPlayers = stage = true;
            break;
        case 2:
            RequestEngineMode(3);
            bothPlayers = stage = true;
            break;
        case 3:
            // This mode sends neither player records nor a stage; only the battle parameters go
            // out before StartMode.
            RequestEngineMode(4);
            break;
        default:
            RequestEngineMode(1);
            // All other match modes set up player 0 alone and leave stageName_ untouched.
            firstPlayer = true;
            break;
    }
    if (bothPlayers || firstPlayer) SetupPlayerFromEntry(0, *match);
    if (bothPlayers) SetupPlayerFromEntry(1, *match);
    if (stage) SetStage(match->get_StageData(), 0);
    BattleCoreMessages::SetBattleParams(match->get_MatchType(), static_cast<int32_t>(match->get_RoundTime()));
    StartMode();
}

// Brings both lists to the fixed lengths before sending: short ones are padded with default
// entries and long ones cut. The index is not checked here, so callers must pass 0 or 1.
void BattleSceneController::PostPlayer(int index) {
    BattlePlayerSetup& record = setupRecords_[static_cast<std::size_t>(index)];
    record.Cards.resize(BattlePlayerSetup::kCardCount);
    record.Extra.resize(BattlePlayerSetup::kExtraCount);
    BattleCoreMessages::SetPlayer(record);
}

void BattleSceneController::SetupPlayerFromEntry(int index, const BattlePlayerControllers& match) {
    // The tests run from the index to the list, the entry and the unit, each guarding the next. On
    // failure nothing is posted and the player's earlier record stays in place.
    if (index < 0 || index > 1 || index >= static_cast<int>(match.Entries.size()) ||
        !match.Entries[static_cast<std::size_t>(index)] || !match.Entries[static_cast<std::size_t>(index)]->get_Unit()) {
        DebugLog::LogError("BattleSceneController: no fighter for player " + std::to_string(index));
        return;
    }
    const BattlePlayerEntry& entry = *match.Entries[static_cast<std::size_t>(index)];
    const OwnedUnitModel& unit = *entry.get_Unit();
    const std::shared_ptr<const FighterDefinition>& definition = unit.get_Definition();
    BattlePlayerSetup record;
    record.Cards.assign(BattlePlayerSetup::kCardCount, BattleCardSetup{});
    if (const std::shared_ptr<CardDeck>& deck = entry.get_Deck()) {
        // Cards beyond the record's capacity are ignored, and a smaller deck leaves the remaining
        // slots at their defaults.
        const std::size_t count = std::min(deck->get_Cards().size(), BattlePlayerSetup::kCardCount);
        for (std::size_t k = 0; k < count; ++k) {
            const auto* card = dynamic_cast<const OwnedCardModel*>(deck->get_Cards()[k].get());
            // A card of another type, or one without a definition, leaves its own slot empty;
            // later cards keep their positions instead of moving up.
            if (card && card->get_Definition()) record.Cards[k] = cardEntry(*card->get_Definition(), true);
        }
    }
    record.PlayerIndex = index;
    // A unit without a definition still gets a record: its own character id, variant 0, class 1
    // and an empty key.
    record.CharacterId = definition ? definition->CharacterId : unit.CharacterId;
    record.FighterParam = definition ? definition->CharacterVariant : 0;
    record.FighterClass = (definition ? static_cast<int32_t>(definition->FighterClass) : 0) + 1;
    record.CpuManagementGroup = entry.GetCpuManagementGroup();
    record.CpuActionSet = entry.GetCpuActionSet();
    // Rarity counts from 0 and the grade from 1, so rarity 2 is sent as grade 3. CreateUnitModel
    // makes the reverse step.
    record.Grade = unit.get_Rarity() + 1;
    record.Reserved28 = 0;
    record.Hp = static_cast<float>(unit.get_Hp());
    record.MaxHp = static_cast<float>(unit.get_MaxHp());
    record.Param40 = 5;
    // The unit is reached through a const match, and the cast lets get_Level be called on it.
    record.Level = const_cast<OwnedUnitModel&>(unit).get_Level();
    record.Param48 = param48(record.Grade);
    record.FighterKey = definition ? definition->Key : std::string();
    record.UnitJson1 = unit.GetMasteryListJson();
    record.UnitJson2 = unit.GetBaseMasteryJson();
    record.Extra.assign(BattlePlayerSetup::kExtraCount, 0);
    // The record must be stored before PostPlayer, which sends from setupRecords_ and not from
    // this local.
    setupRecords_[static_cast<std::size_t>(index)] = std::move(record);
    PostPlayer(index);
}

// Builds a record without an owned unit or deck. The variant is only copied into the record: the
// fighter and its cards are looked up by character id alone.
void BattleSceneController::SetupPlayerFromValues(int index, int characterId, int variant,
                                                  const std::vector<int32_t>& extraInts, int classValue, int grade,
                                                  float hp, int64_t cpuPair) {
    if (index < 0 || index > 1) return;
    const std::shared_ptr<FighterDefinition> fighter = firstFighter(characterId, nullptr);
    const int fighterId = fighter ? fighter->Id : -1;
    const std::vector<std::shared_ptr<CardDefinition>> cards = fighter ? cardsOf(fighterId) : decltype(cardsOf(0)){};
    // An existing row is left alone, so a deck chosen through SetCardTable is not overwritten.
    // Otherwise the fighter's first kDeckWidth cards fill it, with ids in row 0 and types in row
    // 1; a fighter without cards gets the default row.
    if (!cardTable().count(characterId)) {
        CardTable row = kDefaultCardRow;
        for (std::size_t k = 0; k < cards.size() && k < static_cast<std::size_t>(kDeckWidth); ++k) {
            row[0][k] = cards[k]->BattleCardId;
            row[1][k] = static_cast<int32_t>(cards[k]->CardType);
        }
        cardTable().emplace(characterId, row);
    }
    // The lookup cannot fail, since the block above has just added any missing row.
    const CardTable& row = cardTable().at(characterId);
    BattlePlayerSetup record;
    record.Cards.assign(BattlePlayerSetup::kCardCount, BattleCardSetup{});
    // Slots whose id matches none of the fighter's cards keep a default entry, and an unknown
    // fighter leaves them all that way.
    if (fighterId >= 0) {
        for (std::size_t k = 0; k < static_cast<std::size_t>(kDeckWidth); ++k) {
            // The last card of that id in master-data order wins.
            for (const auto& card : cards)
                if (card->BattleCardId == row[0][k]) record.Cards[k] = cardEntry(*card, false);
        }
    }
    record.PlayerIndex = index;
    record.CharacterId = characterId;
    record.FighterParam = variant;
    record.FighterClass = classValue;
    // Two 32-bit values share cpuPair: the group is in the low half and the action set in the high
    // half. For example 0x0000000200000005 gives group 5 and action set 2.
    record.CpuManagementGroup = static_cast<int32_t>(cpuPair & 0xffffffff);
    record.CpuActionSet = static_cast<int32_t>((cpuPair >> 32) & 0xffffffff);
    // Out-of-range grades are pulled in rather than rejected: 0 becomes 1 and 9 becomes 4. Param48
    // below is derived from the clamped grade.
    record.Grade = std::clamp(grade, 1, 4);
    record.Hp = hp;
    record.MaxHp = hp;
    record.Param40 = 5;
    record.Level = 1;
    record.Param48 = param48(record.Grade);
    char name[32];
    // Names count from 1, so index 0 becomes "Player1".
    std::snprintf(name, sizeof name, BattleSceneNames::kPlayerNameFormat, index + 1);
    record.FighterKey = std::string(name);
    record.UnitJson1 = std::string();
    record.UnitJson2 = std::string();
    record.Extra.assign(BattlePlayerSetup::kExtraCount, 0);
    // Only the first extra integer is used; the rest of the record's Extra list stays 0.
    if (!extraInts.empty()) record.Extra[0] = extraInts.front();
    setupRecords_[static_cast<std::size_t>(index)] = std::move(record);
    PostPlayer(index);
}

void BattleSceneController::SetStage(const std::string& stageName, int32_t parameter) {
    // Stored before the name is checked, because the music and lighting handlers use it even when
    // no stage number can be read from it.
    stageName_ = stageName;
    if (stageName.size() < 2) return;
    int32_t stage = 0;
    const char* const first = stageName.data() + 1;
    const char* const last = stageName.data() + stageName.size();
    const auto [end, error] = std::from_chars(first, last, stage);
    // The whole rest of the name must be a number: "s12" sends stage 12, while "s12a" stops at the
    // letter and sends nothing.
    if (error != std::errc() || end != last) return;
    BattleCoreMessages::SetStage(stage, parameter);
}

void BattleSceneController::SetupHud() {
    GameManager* const manager = GameManager::get_Instance();
    const BattlePlayerControllers* const match = manager ? manager->get_PlayerControllers().get() : nullptr;
    // Cleared first so that a missing view manager, panel or controller leaves no pointer to an
    // earlier HUD.
    hud_ = nullptr;
    if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance()) {
        if (platform::GameObject* const panel = views->FindPanel(BattleSceneNames::kHudPanel)) {
            hud_ = panel->GetComponent<BattleHudController>();
            // The match may be null here, when there is no game manager or it holds no match.
            if (hud_) hud_->BindDeck(match);
            views->ShowKeepingOthers(BattleSceneNames::kHudPanel, nullptr);
        }
    }
    if (hud_) hud_->SetPartActive(6, true);
    // Has to follow the HUD lookup, or the parts of the new panel would not be switched. The
    // gauges then stay hidden until something such as the HUD-show event reveals them.
    SetGaugePartsVisible(false);
    specialActive_ = {false, false};
}

void BattleSceneController::SetGaugePartsVisible(bool visible) {
    // Remembered even without a HUD, so the wanted state is not lost when there is nothing to
    // switch.
    gaugePartsVisible_ = visible;
    if (!hud_) return;
    for (const int part : {1, 3, 4}) hud_->SetPartActive(part, visible);
}

// Looks for the exact variant, yet still builds a unit when none exists, with fighter id 0 and an
// empty key. The character id, variant, rarity and base HP always come from the arguments, not
// from the fighter found.
std::shared_ptr<OwnedUnitModel> BattleSceneController::CreateUnitModel(int characterId, int baseHp, int grade,
                                                                       int variant) {
    const std::shared_ptr<FighterDefinition> found = firstFighter(characterId, &variant);
    FighterRow row;
    row.id = found ? found->Id : 0;
    row.key = found ? found->Key : std::string();
    row.characterId = characterId;
    row.characterVariant = variant;
    row.rarity = grade - 1;
    row.baseHp = baseHp;
    auto definition = std::make_shared<FighterDefinition>(row);
    // The constructor can throw; the catch only logs, and control falls through to the plain model
    // built by hand below.
    try {
        return std::make_shared<OwnedUnitModel>(definition, OwnedUnitModel::Preview);
    } catch (const std::exception& error) {
        // Without the rarity's row the model keeps what it was asked for, at full HP.
        DebugLog::LogWarning(error.what());
    }
    auto unit = std::make_shared<OwnedUnitModel>();
    unit->Definition = definition;
    unit->FighterId = row.id;
    unit->CharacterId = characterId;
    unit->Rarity = row.rarity;
    unit->Kind = OwnedUnitModel::Preview;
    unit->set_MaxHp(baseHp);
    unit->set_Hp(baseHp);
    return unit;
}

// Takes one of three ways. A fighter with cards but no stored row gets all its rarity 0 cards; one
// with a stored row gets the cards that row names; one without cards gets synthetic ones.
std::shared_ptr<CardDeck> BattleSceneController::BuildFighterDeck(int characterId) {
    const std::shared_ptr<FighterDefinition> fighter = firstFighter(characterId, nullptr);
    const int fighterId = fighter ? fighter->Id : -1;
    const int n = defaultDeckSize();
    const std::vector<std::shared_ptr<CardDefinition>> cards = cardsOf(fighterId);
    auto deck = std::make_shared<CardDeck>();
    // Appended directly: the deck holds what was built whatever the deck-size rule of hand-made decks.
    std::vector<platform::Ref<OwnedCard>>& held = deck->get_Cards();
    if (!cardTable().count(characterId) && !cards.empty()) {
        // The default deck size does not limit this deck, and no row is stored, so the next call
        // takes this way again unless a row has been added since.
        for (const auto& card : cards)
            if (card->Rarity == 0) held.push_back(OwnedCardModel::New(card));
        return deck;
    }
    // Adds the default row only when none exists, which at this point happens only for a fighter
    // without cards. A stored row is used as it is.
    const CardTable& row = cardTable().try_emplace(characterId, kDefaultCardRow).first->second;
    // n never exceeds kDeckWidth, which keeps the row subscript in range; with n at 0 the deck
    // comes back empty.
    for (int k = 0; k < n; ++k) {
        const int32_t id = row[0][static_cast<std::size_t>(k)];
        // Each slot gets a made-up definition carrying the row's id, so id 7 becomes "card_7".
        // These definitions belong to the deck's cards and are not added to the master data.
        if (cards.empty()) {
            CardRow synthetic;
            synthetic.battleCardId = id;
            synthetic.artName = BattleSceneNames::kSyntheticCardArt;
            synthetic.cardType = BattleSceneNames::kSyntheticCardType;
            char name[32];
            std::snprintf(name, sizeof name, BattleSceneNames::kSyntheticCardNameFormat, id);
            synthetic.name = name;
            held.push_back(OwnedCardModel::New(std::make_shared<CardDefinition>(synthetic)));
        } else {
            // Adds every card with that id, unlike SetupPlayerFromValues, which keeps one per
            // slot. The deck can thus be longer than n when ids repeat in the master data, or
            // shorter when an id matches nothing.
            for (const auto& card : cards)
                if (card->BattleCardId == id) held.push_back(OwnedCardModel::New(card));
        }
    }
    return deck;
}
