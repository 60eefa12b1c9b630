#include "game/screens/story/scripted_battle_task.h"

#include <cmath>
#include <string>

#include "game/data/battle_player_controllers.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/story_names.h"
#include "game/screens/tutorial/battle_tutorial_tasks.h"
#include "game/services/match_host.h"
#include "platform/core/text_format.h"

namespace {

constexpr std::int32_t kNoExtraPreset = -1;

void PostStartModes(const BattlePlayerControllers& controllers) {
    controllers.SetAllPlayerModes();
    controllers.PostPlayerSwitches(1, 1);
}

}  // namespace

void ScriptedBattleTask::OnExecute() {
    IMatchHost* const host = ServiceLocator::Find<IMatchHost>();
    if (!host) {
        EndAction(true);
        return;
    }
    // A preview or the start-up match holds the battle scene: end it before the fight begins.
    if (const std::shared_ptr<BattlePlayerControllers>& running = host->get_PlayerControllers()) {
        const std::int32_t mode = running->get_MatchMode();
        if (mode == BattlePlayerControllers::kViewerMode || mode == BattlePlayerControllers::kInitialiseMode)
            host->EndBattle(false, false, nullptr);
    }
    controllers_ = std::make_shared<BattlePlayerControllers>();
    controllers_->set_MatchMode(kScriptedMatch);

    const MasterDataStore& data = MasterDataStore::Instance();
    std::shared_ptr<OwnedUnitModel> opponent;
    std::shared_ptr<OwnedUnitModel> player;
    if (const auto definition = data.Fighters.TryGet(opponentFighterId))
        opponent = OwnedUnitModel::CreateOpponent(definition, opponentDeckPreset, kNoExtraPreset, 0);
    if (const auto definition = data.Fighters.TryGet(playerFighterId))
        player = OwnedUnitModel::CreateOpponent(definition, playerDeckPreset, playerExtraPreset, 0);
    if (!player || !opponent) {
        DebugLog::LogError(platform::Format(StoryNames::kMissingTutorialFighter,
                                            {std::to_string(playerFighterId), std::to_string(opponentFighterId)}));
        EndAction(true);
        return;
    }

    const auto playerEntry = std::make_shared<BattlePlayerEntry>();
    const auto opponentEntry = std::make_shared<BattlePlayerEntry>();
    playerEntry->set_Unit(player);
    opponentEntry->set_Unit(opponent);
    playerEntry->set_Opponent(opponentEntry.get());
    opponentEntry->set_Opponent(playerEntry.get());
    controllers_->Entries = {playerEntry, opponentEntry};
    controllers_->set_StageData(StoryNames::kTutorialStage);

    host->set_PlayerControllers(controllers_);
    for (std::size_t i = 0; i < controllers_->Entries.size(); ++i) {
        BattlePlayerEntry& entry = *controllers_->Entries[i];
        entry.set_PlayerIndex(static_cast<std::int32_t>(i));
        entry.set_Deck(entry.get_Unit()->GetActiveDeck());
        entry.Setup();
    }
    opponentEntry->set_CpuActionSetOverride(cpuActionSet);
    opponentEntry->set_CpuManagementGroupOverride(cpuManagementGroup);

    DebugLog::Log(platform::Format(StoryNames::kScriptedMatchLog, {controllers_->DescribeEntries()}));
    // The host may outlive the task: its completion reaches the match, not the task.
    host->StartBattle(true, true, [controllers = controllers_] { PostStartModes(*controllers); });
    ShowEmptyVersusPanel();
}

void ScriptedBattleTask::OnUpdate() {
    const IMatchHost* const host = ServiceLocator::Find<IMatchHost>();
    const std::shared_ptr<BattlePlayerControllers> match = host ? host->get_PlayerControllers() : nullptr;
    if (!match) {
        EndAction(true);
        return;
    }
    PostStartModes(*match);
    if (!match->get_IsRunning()) return;
    // The CPU behaviour only takes once the battle runs.
    if (match->Entries.size() > 1 && match->Entries[1])
        match->Entries[1]->SetCpuActionSet(cpuManagementGroup, cpuActionSet);
    EndAction(true);
}

void ScriptedBattleTask::OnBattleStarted() const {
    if (controllers_) PostStartModes(*controllers_);
}

std::shared_ptr<CardDeck> ScriptedBattleTask::BuildDeck(std::int32_t fighterId) {
    auto deck = std::make_shared<CardDeck>();
    const MasterDataStore& data = MasterDataStore::Instance();
    int count = 0;
    if (const auto parameter = data.GameParameters.TryGet(StoryNames::kTutorialDeckCountParameter);
        parameter && !parameter->get_Values().empty()) {
        const float value = parameter->get_Values().front();
        if (std::isfinite(value)) count = static_cast<int>(std::trunc(value));
    }
    if (fighterId < 0 || count <= 0) return deck;
    std::vector<platform::Ref<OwnedCard>> cards;
    for (const auto& [id, definition] : data.Cards) {
        if (static_cast<int>(cards.size()) >= count) break;
        if (!definition || definition->FighterId != fighterId) continue;
        if (platform::Ref<OwnedCardModel> card = OwnedCardModel::New(definition)) cards.emplace_back(card);
    }
    deck->AddCards(cards);
    return deck;
}
