#pragma once
// The main HUD component: both status panels (side 0 the local player, whatever its engine index),
// the timer, the special-skill button, the damage numbers, and the auto-play and give-up commands it
// posts to the engine. Values from the engine are checked: a side outside 0-1 is ignored with a
// warning, so that a bad index never reaches past the two panels.
#include <array>
#include <cstdint>

#include "battle_core_messages.h"
#include "game/battle/bridge/battle_player_setup.h"
#include "game/battle/hud/battle_status_panel.h"
#include "game/battle/hud/battle_timer_view.h"
#include "game/battle/hud/damage_number_pool.h"
#include "game/battle/hud/gauge_skill_button.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/ui/button.h"

class BattleHudView : public platform::Behaviour {
public:
    static constexpr int kBuffSlots = 4;

    // Set in the prefab.
    std::array<platform::Ref<platform::GameObject>, 2> PanelObjects{};
    platform::Ref<platform::GameObject> TimerObject;
    platform::Ref<platform::GameObject> SkillButtonObject;
    platform::Ref<platform::GameObject> DamageNumberObject;
    platform::Ref<platform::GameObject> AutoPlayOverlay;
    platform::Ref<platform::GameObject> ModeObject;
    // The prefab's buttons: auto play and give-up (the overlay's own button turns auto play off).
    platform::Ref<platform::Button> AutoButton;
    platform::Ref<platform::Button> GiveUpButton;

    // Resolved when the view wakes.
    std::array<platform::Ref<BattleStatusPanel>, 2> Sides{};
    platform::Ref<BattleTimerView> Timer;
    platform::Ref<GaugeSkillButton> SkillButton;
    platform::Ref<DamageNumberPool> DamageNumbers;

    void Awake() override;
    // Fills the resolved references from the prefab's objects and hides the overlay; Awake does it and
    // binds the buttons.
    void Resolve();

    void BindSide(int side, const BattlePlayerSetup& record);
    void SetHpRatio(int side, float ratio);
    void SetComboDamage(int side, int32_t damage);
    void SetComboHits(int side, int32_t hits);
    void SetWinMarks(int side, int32_t marks);
    void SetSkillReady(int side, bool ready);
    // A null record empties the slot.
    void SetBuff(int side, int slot, const BattleBuffInfo* buff);
    void SetModeObjectVisible(bool visible);
    void SetTime(float seconds);
    void SetGaugeFull(bool full);
    void PlaySpecialCardUsed(int32_t card);
    void ShowDamageNumber(int32_t value, const platform::Vector3& position);

    void OnAutoButton();
    void EnableAutoPlay();
    void DisableAutoPlay();
    // The local player gives up: its opponent wins and its unit's HP goes to 0.
    void GiveUp();

private:
    BattleStatusPanel* side(int side, const char* operation) const;
};
