/*
 * Plays curve clips on a transform hierarchy. Update advances the time of each playing state, then
 * Sample evaluates the clip's curves at that time and writes each value to one axis of a scale or
 * position. States on different layers can play together; where two write the same axis, the one
 * later in the list wins because it is sampled last.
 */
#include "platform/anim/animation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace platform {

// Null clears the current clip but leaves the states alone. A state that already has the clip's
// name is kept as it is.
void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
    clip_ = std::move(clip);
    if (clip_ && !GetState(clip_->name()))
        states_.push_back(std::make_unique<AnimationState>(clip_->name(), clip_));
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        Debug::LogError("Animation::AddClip: no clip to add as '" + name + "'");
        return;
    }
    // Removing first keeps names unique, so GetState finds the new state. Pointers handed out
    // earlier to the replaced state become invalid.
    RemoveClip(name);
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [name](const auto& state) { return state->name() == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
    const auto it = std::find_if(states_.begin(), states_.end(),
                                 [name](const auto& state) { return state->name() == name; });
    return it == states_.end() ? nullptr : it->get();
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> all;
    all.reserve(states_.size());
    for (const auto& state : states_) all.push_back(state.get());
    return all;
}

bool Animation::Play(std::string_view name) {
    AnimationState* chosen = GetState(name);
    if (!chosen) {
        Debug::LogError("Animation::Play: no state named '" + std::string(name) + "'");
        return false;
    }
    // The chosen state is stopped here too, then restarted from zero, so playing a running state
    // rewinds it.
    for (const auto& state : states_) {
        if (state->layer() == chosen->layer()) state->setPlaying(false);
    }
    chosen->setTime(0.0f);
    chosen->setPlaying(true);
    return true;
}

// Rewinds without sampling, so the transforms keep their last pose.
void Animation::Stop() {
    for (const auto& state : states_) {
        state->setPlaying(false);
        state->setTime(0.0f);
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->playing();
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->playing(); });
}

void AnimationClip::SetCurve(std::string relativePath, std::string typeName, std::string propertyName,
                             AnimationCurve curve) {
    // The length only grows: on a clip of 2 s, a curve whose last key is at 1 s leaves it at 2 s.
    if (!curve.keys().empty()) length_ = std::max(length_, curve.keys().back().time);
    for (Binding& binding : bindings_) {
        if (binding.relativePath == relativePath && binding.typeName == typeName &&
            binding.propertyName == propertyName) {
            binding.curve = std::move(curve);
            return;
        }
    }
    bindings_.push_back({std::move(relativePath), std::move(typeName), std::move(propertyName), std::move(curve)});
}

namespace {

// The component of a transform property name: 0, 1 or 2 for ".x", ".y" or ".z"; -1 otherwise.
int axisOf(std::string_view property, std::string_view prefix) {
    // For "localScale.x" and the prefix "localScale", the size is 10 + 2, the dot sits at index 10
    // and the last character gives axis 0.
    if (property.size() != prefix.size() + 2 || property.substr(0, prefix.size()) != prefix ||
        property[prefix.size()] != '.')
        return -1;
    const char axis = property.back();
    return axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : -1;
}

void setAxis(Vector3& value, int axis, float component) {
    (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = component;
}

}  // namespace

void Animation::Sample(const AnimationState& state) {
    const float length = state.clip()->length();
    float time = state.time();
    // Wraps only the local copy: with a length of 2, a time of 5.5 samples at 1.5. Negative times
    // sample at 0.
    if (state.clip()->loop() && length > 0.0f) time = std::fmod(std::max(time, 0.0f), length);
    for (const AnimationClip::Binding& binding : state.clip()->bindings()) {
        if (binding.typeName != "Transform") continue;
        Transform* target = binding.relativePath.empty() ? &transform() : transform().Find(binding.relativePath);
        if (!target) continue;
        // A clip that does not loop may overshoot its end; the clamp makes it land exactly on the
        // last pose.
        const float value = binding.curve.Evaluate(std::clamp(time, 0.0f, std::max(length, 0.0f)));
        if (const int axis = axisOf(binding.propertyName, "localScale"); axis >= 0) {
            // Read, change one axis and write back, so the axes without a curve keep their values.
            Vector3 scale = target->localScale();
            setAxis(scale, axis, value);
            target->setLocalScale(scale);
        } else if (const int at = axisOf(binding.propertyName, "localPosition"); at >= 0) {
            Vector3 position = target->localPosition();
            setAxis(position, at, value);
            target->setLocalPosition(position);
        }
    }
}

void Animation::Update() {
    const float dt = Time::deltaTime();
    for (const auto& state : states_) {
        if (!state->playing()) continue;
        state->setTime(state->time() + dt * state->speed());
        const float length = state->clip()->length();
        // Decided before sampling but applied after it, so the final pose is still written. The
        // test below zero ends clips played with a negative speed.
        const bool ended = !state->clip()->loop() && (state->time() >= length || state->time() < 0.0f);
        Sample(*state);
        if (ended) state->setPlaying(false);
    }
}

}  // namespace platform
