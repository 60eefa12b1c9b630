/*
 * Starts a live-event battle from the player's own units without going through a team screen.
 * Entering the screen picks a fighter and shows its name; the start button then finds an event,
 * builds a two-entry match around that fighter and hands it to the game manager. The picked
 * fighter and the last match stay in members, so both can be read after the start.
 */
#include "game/screens/live_events/live_event_fight_setup.h"

#include "game/backend/api_service.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/game_manager.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "platform/core/type_registry.h"

namespace {

int CharacterOf(const OwnedUnitModel& unit) {
    return unit.get_Definition() ? unit.get_Definition()->CharacterId : 0;
}

}  // namespace

void LiveEventFightSetup::Awake() {
    ViewController::Awake();
    if (!StartButton) return;
    const platform::Ref<LiveEventFightSetup> self(this);
    StartButton->AddListener([self] {
        if (self) self->StartFight();
    });
}

void LiveEventFightSetup::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    PickFighter();
    if (FighterText)
        FighterText->setText(fighter_ && fighter_->get_Definition() ? fighter_->get_Definition()->Name : "");
}

// Drops the earlier pick, then takes the first non-null unit as a fallback and lets the first unit
// of the sample character replace it. With units of characters 5, 2 and 7, the 5 is held first,
// the 2 replaces it and the 7 is not looked at. Without user data the pick stays empty.
void LiveEventFightSetup::PickFighter() {
    fighter_.reset();
    ApiService* api = ServiceLocator::Find<ApiService>();
    const UserDataStore* data = api ? api->get_UserData() : nullptr;
    if (!data) return;
    for (std::size_t i = 0; i < data->Units.get_Count(); ++i) {
        const UserDataStore::Unit& unit = data->Units.get_Item(i);
        if (!unit) continue;
        if (!fighter_) fighter_ = unit;
        if (CharacterOf(*unit) == kSampleCharacter) {
            fighter_ = unit;
            break;
        }
    }
}

std::shared_ptr<LiveEventModel> LiveEventFightSetup::FindEvent() {
    if (LiveEventService* service = ServiceLocator::Find<LiveEventService>()) {
        if (service->get_CurrentEvent()) return service->get_CurrentEvent();
        if (service->get_Events().get_Count() > 0) return service->get_Events().get_Item(0);
    }
    const auto definitions = MasterDataStore::Instance().LiveEvents.Values();
    if (definitions.empty()) return nullptr;
    // A stand-alone event is made from the first definition, with a fixed local id and a span from
    // 2000 to 2100.
    const LiveEventRecord record{kLocalEventId, definitions.front()->Id, kLocalEventStart, kLocalEventEnd};
    return std::shared_ptr<LiveEventModel>(LiveEventModel::TryCreate(record, definitions.front()));
}

// Fighter, manager and event are checked before match_ is replaced, so a failed start logs its
// reason and leaves the previous match in place.
bool LiveEventFightSetup::StartFight() {
    if (!fighter_) PickFighter();
    if (!fighter_) {
        DebugLog::LogError(kNoFighter);
        return false;
    }
    GameManager* manager = GameManager::get_Instance();
    if (!manager) {
        DebugLog::LogError(kNoManager);
        return false;
    }
    const std::shared_ptr<LiveEventModel> event = FindEvent();
    if (!event) {
        DebugLog::LogError(kNoEvent);
        return false;
    }
    match_ = std::make_shared<BattlePlayerControllers>();
    match_->set_LiveEvent(event);
    match_->set_MatchMode(0);
    match_->set_MatchType(BattlePlayerControllers::kLiveEventMatch);
    match_->set_StageData(kStage);
    match_->set_RoundTime(kRoundTime);
    match_->set_SubmitResult(true);
    auto player = std::make_shared<BattlePlayerEntry>();
    player->set_PlayerIndex(0);
    player->set_Unit(fighter_);
    player->set_Deck(BattleSceneController::BuildFighterDeck(CharacterOf(*fighter_)));
    auto opponent = std::make_shared<BattlePlayerEntry>();
    opponent->set_PlayerIndex(1);
    opponent->set_Unit(BattleSceneController::CreateUnitModel(kSampleCharacter, kOpponentHp, 1, 0));
    opponent->set_Deck(BattleSceneController::BuildFighterDeck(kSampleCharacter));
    match_->Entries = {player, opponent};
    // The entries point at each other by raw pointer; the match's Entries list holds the shared
    // pointers that keep both alive.
    player->set_Opponent(opponent.get());
    opponent->set_Opponent(player.get());
    // Setup runs once both entries have their unit, deck and opponent, and before the manager
    // receives the match.
    for (const auto& entry : match_->Entries) entry->Setup();
    manager->set_PlayerControllers(match_);
    manager->StartBattle(true, false, nullptr);
    return true;
}

void LiveEventFightSetup::RegisterType(platform::TypeRegistry& registry) {
    registry.add<LiveEventFightSetup>("LiveEventFightSetup")
        .base<ViewController>()
        .field("FighterText", &LiveEventFightSetup::FighterText)
        .field("StartButton", &LiveEventFightSetup::StartButton);
}
