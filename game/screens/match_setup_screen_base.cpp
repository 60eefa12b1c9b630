#include "game/screens/match_setup_screen_base.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle/game_manager.h"
#include "game/data/fighter_definition.h"
#include "game/framework/debug_log.h"
#include "game/ui/system_dialog.h"
#include "platform/core/type_registry.h"

void MatchSetupScreenBase::Awake() {
    ViewController::Awake();
    if (UnitList) UnitList->ItemEvent.Add(Delegate<UnitListView::Entry&>(this, &MatchSetupScreenBase::OnTeamEntry));
    const platform::Ref<MatchSetupScreenBase> self(this);
    if (StartButton)
        startListener_ = StartButton->AddListener([self] {
            if (self) self->StartMatch();
        });
}

void MatchSetupScreenBase::OnDestroy() {
    ViewController::OnDestroy();
    if (UnitList)
        UnitList->ItemEvent.Remove(Delegate<UnitListView::Entry&>(this, &MatchSetupScreenBase::OnTeamEntry));
    if (StartButton) StartButton->RemoveListener(startListener_);
}

void MatchSetupScreenBase::StartMatch() {
    const platform::Ref<MatchSetupScreenBase> self(this);
    BuildMatchSetup(
        [self] {
            if (!self) return;
            const std::shared_ptr<BattlePlayerControllers> match = self->MatchSetup;
            // Both sides need a fighter before anything reaches the game manager.
            for (const std::shared_ptr<BattlePlayerEntry>& entry : match->Entries) {
                if (!entry || !entry->get_Unit()) {
                    SystemDialog::ShowError(kNoFighter);
                    return;
                }
            }
            GameManager* manager = GameManager::get_Instance();
            if (!manager) {
                DebugLog::LogError(kNoManager);
                return;
            }
            for (const std::shared_ptr<BattlePlayerEntry>& entry : match->Entries) {
                if (!entry) continue;
                const auto& unit = entry->get_Unit();
                if (!entry->get_Deck() && unit && unit->get_Definition())
                    entry->set_Deck(BattleSceneController::BuildFighterDeck(unit->get_Definition()->CharacterId));
                entry->Setup();
            }
            match->set_SubmitResult(true);
            manager->set_PlayerControllers(match);
            manager->StartBattle(true, false, nullptr);
        },
        [](const std::string& error) { SystemDialog::ShowError(error); });
}

void MatchSetupScreenBase::RegisterType(platform::TypeRegistry& registry) {
    registry.add<MatchSetupScreenBase>("MatchSetupScreenBase")
        .base<ViewController>()
        .field("UnitList", &MatchSetupScreenBase::UnitList)
        .field("DetailView", &MatchSetupScreenBase::DetailView)
        .field("OpponentView", &MatchSetupScreenBase::OpponentView)
        .field("StartButton", &MatchSetupScreenBase::StartButton);
}

void MatchSetupScreenBase::ApplyUnitToRecord(const std::shared_ptr<OwnedUnitModel>& unit, int index) {
    ++applyCount_;
    while (static_cast<int>(MatchSetup->Entries.size()) <= index)
        MatchSetup->Entries.push_back(std::make_shared<BattlePlayerEntry>());
    MatchSetup->Entries[static_cast<std::size_t>(index)]->set_Unit(unit);
}

void MatchSetupScreenBase::BuildMatchSetup(const std::function<void()>& onBuilt,
                                           const std::function<void(const std::string&)>& onError) {
    if (!FirstUnit) {
        if (onError) onError(kNoFighter);
        return;
    }
    ApplyUnitToRecord(FirstUnit, 0);
    ApplyUnitToRecord(SecondUnit, 1);
    BattlePlayerEntry& player = *MatchSetup->Entries[0];
    BattlePlayerEntry& opponent = *MatchSetup->Entries[1];
    player.set_PlayerIndex(0);
    opponent.set_PlayerIndex(1);
    player.set_Opponent(&opponent);
    opponent.set_Opponent(&player);
    if (!stageRef_.empty()) MatchSetup->set_StageData(stageRef_);
    MatchSetup->set_RoundTime(kRoundTime);
    ApplyStoryDifficulty();
    OnControllersBuilt();
    if (onBuilt) onBuilt();
}

void MatchSetupScreenBase::ShowComparison() {
    const int own = FirstUnit ? FirstUnit->GetPower() : 0;
    const int other = SecondUnit ? SecondUnit->GetPower() : 0;
    comparison_ =
        own + other > 0 ? static_cast<float>(own) / static_cast<float>(own + other) : kEvenComparison;
}
