/*
 * Links the button to the battle both ways: callers set its fill and fire its triggers, while a
 * click goes through OnPress to the native bridge as input bits.
 */
#include "game/battle/hud/gauge_skill_button.h"

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"

void GaugeSkillButton::Awake() {
    if (!Animator) Animator = GetComponent<platform::Animator>();
    if (!FillImage) FillImage = BattleHudNames::ChildComponent<platform::Image>(gameObject(), BattleHudNames::kButtonFillChild);
    // Without a Button on the object nothing is bound, and the widget only displays.
    BattleHudNames::OnClick(GetComponent<platform::Button>(), platform::Ref<GaugeSkillButton>(this),
                            &GaugeSkillButton::OnPress);
}

void GaugeSkillButton::SetFill(float fill) {
    // NaN fails both comparisons and so ends at 0; 1.7 gives 1, and 0.4 stays as it is.
    fill_ = fill >= 1.0f ? 1.0f : fill >= 0.0f ? fill : 0.0f;
    if (FillImage) FillImage->setFillAmount(fill_);
}

void GaugeSkillButton::PlayReady() {
    BattleHudNames::Fire(Animator, BattleHudNames::kButtonCharged);
    if (BattleSceneController::get_Instance()) BattleSceneController::PlayCardSelectCue(BattleHudNames::kSpecialCard);
}

void GaugeSkillButton::PlayReset() { BattleHudNames::Fire(Animator, BattleHudNames::kButtonReset); }

void GaugeSkillButton::OnPress() {
    if (BattleNativeBridge* const host = BattleNativeBridge::get_Instance())
        host->AddInputBits(BattleHudNames::kSpecialSkillBit);
}
