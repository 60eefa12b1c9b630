/*
 * Switches decorations on and off for the sides armed by battle events. The arm event picks a side
 * from the sign of the tracked object's x, Update then tests the wall line every frame for armed
 * sides, and the release event shows what was armed and disarms it. Both sides can be armed at
 * once.
 */
#include "game/battle_fx/stage_side_decorations.h"

#include "game/battle_fx/battle_fx_names.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/transform.h"

namespace {

void ShowAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool show) {
    for (const platform::Ref<platform::GameObject>& object : objects) {
        // Update calls this every frame, so SetActive is kept to real changes.
        if (object && object->activeSelf() != show) object->SetActive(show);
    }
}

}  // namespace

void StageSideDecorations::Start() {
    firstArmed_ = false;
    secondArmed_ = false;
    subscription_ = BattleEventHub::get_Instance().SubscribeAll({
        {BattleFxNames::kWallArmEvent, [this](int, const void*, int) { Arm(); }},
        {BattleFxNames::kWallReleaseEvent, [this](int, const void*, int) { Release(); }},
    });
}

void StageSideDecorations::Arm() {
    if (!tracked_) tracked_ = platform::GameObject::Find(BattleFxNames::kWallTrackedObject);
    if (!tracked_) return;
    if (tracked_->transform().position().x > 0.0f) {
        firstArmed_ = true;
    } else {
        secondArmed_ = true;
    }
}

void StageSideDecorations::Update() {
    if (!tracked_) return;
    const float x = tracked_->transform().position().x;
    // At x = 17 the first side still shows; at 17.5 it hides.
    if (firstArmed_) ShowAll(FirstSide, !(x > kWallLine));
    if (secondArmed_) ShowAll(SecondSide, !(x < -kWallLine));
}

void StageSideDecorations::Release() {
    if (firstArmed_) ShowAll(FirstSide, true);
    if (secondArmed_) ShowAll(SecondSide, true);
    firstArmed_ = false;
    secondArmed_ = false;
}

void StageSideDecorations::OnDestroy() {
    subscription_.Dispose();
    BaseBehaviour::OnDestroy();
}
