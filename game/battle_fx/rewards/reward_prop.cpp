/*
 * Carries one reward object through its life: SetData fills it in, Appear plays the entry effect
 * with the visuals hidden, Reveal shows them, and Collect hides them and destroys the object.
 * Tier, which Refresh overrides may set, picks the appear and reveal effects, so SetData has to
 * come before Appear. The collider is off from Refresh until Reveal. Two callbacks report
 * outwards: OnRevealed and the one-shot OnRevealComplete.
 */
#include "game/battle_fx/rewards/reward_prop.h"

#include <string>

#include "game/battle_fx/rewards/reward_names.h"
#include "platform/anim/particle_system.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/render/collider.h"

platform::ParticleSystem* RewardProp::EffectAt(const std::vector<platform::Ref<platform::ParticleSystem>>& effects,
                                               int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= effects.size()) return nullptr;
    return effects[static_cast<std::size_t>(index)].get();
}

void RewardProp::SetData(RewardItem item) {
    Data = std::move(item);
    Refresh();
}

void RewardProp::InitCollider() {
    PropCollider = GetComponent<platform::Collider>();
    if (PropCollider) PropCollider->setEnabled(false);
}

void RewardProp::Appear() {
    if (platform::ParticleSystem* effect = EffectAt(AppearEffects, Tier)) effect->Play(true);
    if (VisualRoot) VisualRoot->SetActive(false);
}

void RewardProp::Reveal() {
    // A tier with no reveal effect is logged, but the rest of the reveal still runs, so the prop
    // becomes visible and its collider is enabled.
    if (platform::ParticleSystem* effect = EffectAt(RevealEffects, Tier)) {
        effect->Play(true);
    } else {
        platform::Debug::LogWarning(
            platform::Format(reward_names::kNoRevealEffect, {gameObject().name(), Tier}));
    }
    if (PropCollider) PropCollider->setEnabled(true);
    if (platform::ParticleSystem* effect = EffectAt(AppearEffects, Tier)) effect->Stop(true);
    if (VisualRoot) VisualRoot->SetActive(true);
    if (IsHighlighted) {
        if (HighlightEffect) HighlightEffect->Play(true);
        if (ExtraRevealEffect) ExtraRevealEffect->Play(true);
    }
}

void RewardProp::Collect(std::function<void()> onDone) {
    if (IsHighlighted) {
        if (HighlightEffect) HighlightEffect->Stop(true);
        if (CollectHighlightEffect) CollectHighlightEffect->Play(true);
    }
    StartCoroutine(CollectRoutine(std::move(onDone)));
}

platform::Routine RewardProp::CollectRoutine(std::function<void()> onDone) {
    if (VisualRoot) VisualRoot->SetActive(false);
    // Without a collect effect the wait is zero seconds. onDone runs before the destroy request,
    // while the prop still exists.
    co_await platform::WaitForSeconds(CollectEffect ? CollectEffect->duration() : 0.0f);
    if (onDone) onDone();
    platform::Object::Destroy(&gameObject());
}

void RewardProp::NotifyRevealComplete() {
    // The callback is moved out and the field cleared before the call, so a second notification
    // does nothing and the callback may set a new one.
    RevealCompleteCallback callback = std::move(OnRevealComplete);
    OnRevealComplete = nullptr;
    if (callback) callback(*this);
}

void RewardProp::ReportRevealed(bool flag) {
    if (OnRevealed) OnRevealed(Data, IsHighlighted, flag);
}
