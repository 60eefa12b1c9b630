/*
 * Turns a found match into a running battle. Run is a coroutine that waits, pairs two player
 * entries, fills the controllers the game manager takes and asks it to start; the manager calls
 * back into OnBattleReady. The screen carries the shared state: Run reads its Unit and MatchState
 * and leaves Controllers and Opponent there, and OnBattleReady sets BattleStarted. HandOverView is
 * a separate step that clears away the waiting view.
 */
#include "game/battle/versus/online_battle_start.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "game/battle/battle_camera_follower.h"
#include "game/battle/game_manager.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/owned_unit_model.h"
#include "game/data/profile_state.h"
#include "game/framework/debug_log.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/services/sound_manager.h"
#include "game/ui/global_overlay.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/resources.h"

namespace {

// Uses the registered random source if there is one. Otherwise a local one is seeded at its first
// use and kept, so later draws continue its sequence instead of reseeding.
int draw(int minimum, int maximum) {
    if (RandomSource* random = ServiceLocator::Find<RandomSource>()) return random->Range(minimum, maximum);
    static RandomSource fallback(static_cast<std::uint32_t>(std::random_device{}()));
    return fallback.Range(minimum, maximum);
}

}  // namespace

std::string OnlineBattleStart::StageName(bool presetData, int r) {
    // The clamp keeps the index inside the array for any r: 1 gives s000, and 5 is treated as 3
    // and gives s002. Below, r = 3 becomes "03" and the name s103.
    if (presetData) return kPresetStages[static_cast<std::size_t>(std::clamp(r, 1, 3) - 1)];
    char number[8];
    std::snprintf(number, sizeof number, "%02d", std::clamp(r, 1, kNumberedStages));
    return std::string(kStagePrefix) + number;
}

// The screen is taken by value so that the coroutine holds its own reference across the wait.
platform::Routine OnlineBattleStart::Run(platform::Ref<OnlineMatchScreen> screen) {
    if (!screen) co_return;
    if (screen->CancelStart) {
        // The request is used up here; left set, it would also stop the next start.
        screen->CancelStart = false;
        co_return;
    }
    co_await platform::WaitForSeconds(kStartDelay);
    // Tested again because the screen or its unit may have gone during the wait.
    if (!screen || !screen->Unit) co_return;
    platform::Resources::UnloadUnusedAssets();
    auto controllers = std::make_shared<BattlePlayerControllers>();
    screen->Controllers = controllers;
    const std::shared_ptr<OwnedUnitModel> local = screen->Unit;
    DebugLog::Log(std::string(kHpLog) + std::to_string(local->get_Hp()));
    local->set_Hp(local->get_MaxHp());
    screen->Opponent = BattleSceneController::CreateUnitModel(kOpponentCharacter, kOpponentBaseHp,
                                                              kOpponentGrade, kOpponentVariant);
    std::array<std::shared_ptr<BattlePlayerEntry>, 2> entries{std::make_shared<BattlePlayerEntry>(),
                                                              std::make_shared<BattlePlayerEntry>()};
    entries[0]->set_Unit(local);
    entries[1]->set_Unit(screen->Opponent);
    // The entries get plain pointers to each other; the shared ownership that keeps both alive
    // lies in the controllers' Entries.
    entries[0]->set_Opponent(entries[1].get());
    entries[1]->set_Opponent(entries[0].get());
    for (const auto& entry : entries) controllers->Entries.push_back(entry);
    const bool preset = screen->MatchState && screen->MatchState->get_UsesPresetData();
    // A missing MatchState counts as no preset data. Should a draw return its upper argument, 4 or
    // 9, StageName brings it back to 3 or 8.
    controllers->set_StageData(StageName(preset, preset ? draw(1, 4) : draw(1, kNumberedStages + 1)));
    controllers->set_RoundTime(kRoundTime);
    GameManager* const manager = GameManager::get_Instance();
    if (manager) manager->set_PlayerControllers(controllers);
    // Index 0 is the local player and 1 the opponent. The units must be set before this loop,
    // since each deck is read from its entry's unit.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->set_PlayerIndex(static_cast<int32_t>(i));
        entries[i]->set_Deck(entries[i]->get_Unit()->GetActiveDeck());
        entries[i]->Setup();
    }
    if (screen->MatchState) entries[0]->set_DisplayName(screen->MatchState->GetName());
    if (const platform::Ref<SoundManager> sound = platform::Object::FindObjectOfType<SoundManager>())
        sound->PlayCue(kStartCue);
    // The callback holds a reference to the screen, so OnBattleReady can test whether it still
    // exists.
    if (manager) manager->StartBattle(false, false, [screen] { OnBattleReady(screen); });
}

void OnlineBattleStart::OnBattleReady(const platform::Ref<OnlineMatchScreen>& screen) {
    GameManager* const manager = GameManager::get_Instance();
    // BattleStarted is set only when the engine mode was really requested; the other views are
    // hidden in either case.
    if (manager && manager->get_BattleScene()) {
        manager->get_BattleScene()->RequestEngineMode(kOnlineEngineMode);
        if (screen) screen->BattleStarted = true;
    }
    if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance())
        views->HideAllExcept(GameManager::kBattlePanel);
}

void OnlineBattleStart::HandOverView(bool done, OnlineMatchScreen& screen) {
    if (done) return;
    OnlineMatchScreen::BattleViewParts& view = screen.BattleView;
    const platform::Ref<OnlineMatchScreen> current = OnlineMatchScreen::get_Instance();
    // The preset choice comes from the current screen instance, while the view comes from the
    // screen passed in. With no instance the ordinary branch runs.
    if (current && current->MatchState && current->MatchState->get_UsesPresetData()) {
        BattleCameraFollower::ResetPullBackCommand();
        if (view.Object) {
            if (platform::Transform* parent = view.Object->transform().parent())
                parent->gameObject().SetActive(false);
        }
    } else {
        if (const platform::Ref<GlobalOverlay> overlay = platform::Object::FindObjectOfType<GlobalOverlay>())
            overlay->SetPanelVisible(false);
        if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance())
            views->Hide(GameManager::kBattlePanel);
    }
    if (view.Group) view.Group->alpha = 1.0f;
    if (view.OnShown) view.OnShown();
}
