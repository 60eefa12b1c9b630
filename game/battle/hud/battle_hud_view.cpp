/*
 * Connects the battle HUD's widgets to the values and commands of a fight. Awake resolves the
 * widgets and binds the three buttons, so it has to run before values arrive; a widget that is
 * still missing is skipped. Per-side values go through a checked lookup to one of two status
 * panels, while time, gauge and damage numbers go straight to their own widgets. In the other
 * direction, the auto-play and give-up commands change the current match, the engine and the
 * overlay together, so that the three agree.
 */
#include "game/battle/hud/battle_hud_view.h"

#include <memory>
#include <string>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/game_manager.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/battle_result.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/game_object_util.h"
#include "platform/core/debug.h"

namespace {

// A null object gives a null component, so prefab fields left empty can be passed in unchecked.
template <class T>
platform::Ref<T> componentOf(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// Null when there is no manager or no match. The pointer owns nothing: callers here test it and
// use it at once, and none stores it.
BattlePlayerControllers* currentMatch() {
    GameManager* const manager = GameManager::get_Instance();
    return manager ? manager->get_PlayerControllers().get() : nullptr;
}

}  // namespace

void BattleHudView::Awake() {
    Resolve();
    const platform::Ref<BattleHudView> self(this);
    BattleHudNames::OnClick(AutoButton, self, &BattleHudView::OnAutoButton);
    BattleHudNames::OnClick(GiveUpButton, self, &BattleHudView::GiveUp);
    // The overlay has no button field of its own, so its Button component is fetched from the
    // object.
    BattleHudNames::OnClick(componentOf<platform::Button>(AutoPlayOverlay), self,
                            &BattleHudView::DisableAutoPlay);
}

void BattleHudView::Resolve() {
    // References that are already set are kept, so calling this again only fills the gaps. The
    // overlay, however, is hidden on each call.
    for (std::size_t i = 0; i < 2; ++i)
        if (!Sides[i]) Sides[i] = componentOf<BattleStatusPanel>(PanelObjects[i]);
    if (!Timer) Timer = componentOf<BattleTimerView>(TimerObject);
    if (!SkillButton) SkillButton = componentOf<GaugeSkillButton>(SkillButtonObject);
    if (!DamageNumbers) DamageNumbers = componentOf<DamageNumberPool>(DamageNumberObject);
    if (AutoPlayOverlay) GameObjectUtil::SetActiveIfChanged(*AutoPlayOverlay, false);
}

// Null has two causes here: a side outside 0-1, which is logged with the operation's name, or a
// panel that was never resolved, which passes silently. Callers treat both as nothing to do.
BattleStatusPanel* BattleHudView::side(int side, const char* operation) const {
    if (side != 0 && side != 1) {
        platform::Debug::LogWarning(std::string("BattleHudView: ") + operation + " for no side " + std::to_string(side));
        return nullptr;
    }
    // The cast relies on the check above; a side of -1 would otherwise become a huge index.
    return Sides[static_cast<std::size_t>(side)].get();
}

// After the panel takes the new record, its display is reset to a full HP bar, no blinking, and
// cleared counters and marks, so nothing from an earlier binding stays on show.
void BattleHudView::BindSide(int index, const BattlePlayerSetup& record) {
    BattleStatusPanel* const panel = side(index, "BindSide");
    if (!panel) return;
    panel->Bind(index, record);
    panel->SetHpRatio(1.0f);
    panel->PlayIndicator(false);
    panel->SetBlinking(false);
    panel->SetComboDamage(-1);
    panel->SetWinMarks(-1);
    panel->SetComboHits(0);
}

void BattleHudView::SetHpRatio(int index, float ratio) {
    if (BattleStatusPanel* const panel = side(index, "SetHpRatio")) panel->SetHpRatio(ratio);
}

void BattleHudView::SetComboDamage(int index, int32_t damage) {
    if (BattleStatusPanel* const panel = side(index, "SetComboDamage")) panel->SetComboDamage(damage);
}

void BattleHudView::SetComboHits(int index, int32_t hits) {
    if (BattleStatusPanel* const panel = side(index, "SetComboHits")) panel->SetComboHits(hits);
}

void BattleHudView::SetWinMarks(int index, int32_t marks) {
    if (BattleStatusPanel* const panel = side(index, "SetWinMarks")) panel->SetWinMarks(marks);
}

void BattleHudView::SetSkillReady(int index, bool ready) {
    if (BattleStatusPanel* const panel = side(index, "SetSkillReady")) panel->SetBlinking(ready);
}

void BattleHudView::SetBuff(int index, int slot, const BattleBuffInfo* buff) {
    if (BattleStatusPanel* const panel = side(index, "SetBuff")) panel->SetBuff(slot, buff);
}

void BattleHudView::SetModeObjectVisible(bool visible) {
    if (ModeObject) GameObjectUtil::SetActiveIfChanged(*ModeObject, visible);
}

void BattleHudView::SetTime(float seconds) {
    // An unchanged time is dropped here. NaN differs from every value, so it gets past this test
    // and is stopped in the timer's Redraw.
    if (Timer && seconds != Timer->GetTime()) Timer->SetTime(seconds);
}

// Only panel 0, the local player's, has its indicator switched, because the skill button belongs
// to that player too. The indicator is handled first, so it still follows the gauge when there is
// no skill button.
void BattleHudView::SetGaugeFull(bool full) {
    if (Sides[0]) Sides[0]->PlayIndicator(full);
    if (!SkillButton) return;
    if (!full) {
        SkillButton->PlayReset();
        return;
    }
    SkillButton->SetFill(1.0f);
    SkillButton->PlayReady();
}

void BattleHudView::PlaySpecialCardUsed(int32_t card) {
    if (card == BattleHudNames::kSpecialCard && SkillButton) SkillButton->PlayReset();
}

void BattleHudView::ShowDamageNumber(int32_t value, const platform::Vector3& position) {
    if (DamageNumbers) DamageNumbers->Show(value, position);
}

void BattleHudView::OnAutoButton() {
    // In match mode 2 the button does nothing. Without a manager or a match the call goes on, and
    // EnableAutoPlay applies its own conditions.
    if (GameManager::get_Exists() && currentMatch() && currentMatch()->get_MatchMode() == 2) return;
    EnableAutoPlay();
}

// Both refusals come before the first change, so a refused call leaves match, engine and overlay
// as they were. The match mode is tested only in OnAutoButton; a direct call here does not look at
// it.
void BattleHudView::EnableAutoPlay() {
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (scene && scene->get_EngineMode() == 2) return;
    if (BattleCoreNative::GameIsBattleActive() == 0) return;
    if (BattlePlayerControllers* const match = currentMatch()) match->set_AutoPlay(true);
    BattleCoreMessages::SetAutoPlay(true);
    if (AutoPlayOverlay) GameObjectUtil::SetActiveIfChanged(*AutoPlayOverlay, true);
}

// Unlike enabling, this has no conditions, so auto play can be turned off even when the battle is
// no longer active.
void BattleHudView::DisableAutoPlay() {
    if (AutoPlayOverlay) GameObjectUtil::SetActiveIfChanged(*AutoPlayOverlay, false);
    if (BattlePlayerControllers* const match = currentMatch()) match->set_AutoPlay(false);
    BattleCoreMessages::SetAutoPlay(false);
}

void BattleHudView::GiveUp() {
    if (AutoPlayOverlay) GameObjectUtil::SetActiveIfChanged(*AutoPlayOverlay, false);
    GameManager* const manager = GameManager::get_Instance();
    // Shared ownership is taken here, unlike in currentMatch, because the same match is handed on
    // to the BattleResult below.
    const std::shared_ptr<BattlePlayerControllers> match =
        manager ? manager->get_PlayerControllers() : std::shared_ptr<BattlePlayerControllers>();
    if (match) {
        match->set_AutoPlay(false);
        match->set_IsRunning(false);
    }
    if (const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance()) {
        BattleResult::Settings settings{};
        BattleCoreNative::GameGetSettings(settings);
        auto result = std::make_shared<BattleResult>(match, settings);
        // The player who gives up is the scene's local player, whichever engine index it has.
        const int local = scene->get_LocalPlayerIndex() == 1 ? 1 : 0;
        // With local index 1 the winner is 0, and with local index 0 it is 1. An index other than
        // 1 has already been turned into 0, so the winner is 0 or 1 in every case.
        result->set_Winner(1 - local);
        // The HP is set to 0 before the result goes to the manager, so the match already shows the
        // loss when StartTimeLimit is called. A missing entry or unit is passed over and the
        // result still goes out.
        if (match && static_cast<std::size_t>(local) < match->Entries.size()) {
            if (const auto& entry = match->Entries[static_cast<std::size_t>(local)]; entry && entry->get_Unit())
                entry->get_Unit()->set_Hp(0);
        }
        if (manager) manager->StartTimeLimit(result);
    }
    // These steps lie outside the scene block: the engine is told to stop auto play and to retire
    // even when no scene exists and no result was made.
    BattleCoreMessages::SetAutoPlay(false);
    BattleCoreMessages::RequestRetire();
    if (Timer) Timer->SetAlternate(false);
}
