/*
 * Replays one named animation at an explicit time on every update, so the clock lives here and not
 * in the component. restart() rewinds that clock and returns to the base layer; update() poses,
 * advances the time and then lets blend() move the weight of the layer above the base. Which way
 * the weight moves depends only on whether the current layer lies above the base layer. The
 * component is held weakly, and once it is gone the calls that need it do nothing.
 */
#include "presentation/swing_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "presentation/animation_component.h"

namespace {

// The component addresses layers as int: a layer beyond that range names no layer.
bool toLayerIndex(uint64_t layer, int& index) {
    if (layer > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    index = static_cast<int>(layer);
    return true;
}

}  // namespace

SwingController::SwingController(const std::shared_ptr<external_component::CAnimationComponent>& animation,
                                 uint32_t baseLayer)
    : currentLayer_(baseLayer),
      animation_(animation.get()),
      animationOwner_(animation),
      baseLayer_(baseLayer) {
    int base = 0;
    if (animation && toLayerIndex(baseLayer_, base)) animation->setLayerTargetWeight(base, 1.0f);
}

std::shared_ptr<external_component::CAnimationComponent> SwingController::component() const {
    if (!animation_) return nullptr;
    return animationOwner_.lock();
}

bool SwingController::isBound() const {
    return component() != nullptr;
}

void SwingController::setAnimation(std::string name, float startTime, float endTime, bool loop) {
    // The current time is left alone; restart() is what moves it to the new start time.
    name_ = std::move(name);
    startTime_ = startTime;
    endTime_ = endTime;
    loop_ = loop ? 1 : 0;
}

void SwingController::restart() {
    const std::shared_ptr<external_component::CAnimationComponent> animation = component();
    if (!animation) return;
    currentLayer_ = baseLayer_;
    int layer = 0;
    if (!toLayerIndex(currentLayer_, layer)) return;
    // A failed start keeps the old time and stopped flag, though the current layer is already back
    // at the base.
    if (animation->playAnimation(kAnimationSet, name_, layer, startTime_) ==
        external_component::CAnimationComponent::kOk) {
        stopped_ = 0;
        currentTime_ = startTime_;
    }
}

void SwingController::update(float dt) {
    const std::shared_ptr<external_component::CAnimationComponent> animation = component();
    // A NaN let through would stick in both the time and the weight, as every later step adds to
    // them.
    if (!animation || !std::isfinite(dt)) return;
    int layer = 0;
    if (toLayerIndex(currentLayer_, layer))
        animation->playAnimation(kAnimationSet, name_, layer, currentTime_);

    float time = currentTime_ + dt;
    // The overshoot is dropped: looping over 0 to 30, a time of 29.5 with dt 1 gives 30.5 and
    // restarts at 0, not 0.5. Exactly 30 is still posed once.
    if (time > endTime_) time = loop_ ? startTime_ : endTime_;
    currentTime_ = time;

    blend(*animation, dt);
}

void SwingController::blend(external_component::CAnimationComponent& animation, float dt) {
    const bool fadingIn = currentLayer_ > baseLayer_;
    float weight = weight_;
    if (fadingIn && weight_ < 1.0f) {
        // With dt 1 a full fade takes eight updates, 0.125 each.
        weight = weight_ + dt * kBlendRate;
    } else if (!fadingIn && weight_ > 0.0f) {
        weight = weight_ - dt * kBlendRate;
    } else {
        return;
    }
    // A backward step must not carry the weight outside its range either.
    weight_ = std::clamp(weight, 0.0f, 1.0f);
    int above = 0;
    // Widened before adding, so the largest base layer cannot wrap round to layer 0;
    // toLayerIndex() rejects it instead.
    if (toLayerIndex(uint64_t{baseLayer_} + 1, above)) animation.setLayerTargetWeight(above, weight_);
}
