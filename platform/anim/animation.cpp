#include "platform/anim/animation.h"

#include <algorithm>

#include "platform/core/debug.h"
#include "platform/core/time.h"

namespace platform {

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
    for (const auto& state : states_) {
        if (state->layer() == chosen->layer()) state->setPlaying(false);
    }
    chosen->setTime(0.0f);
    chosen->setPlaying(true);
    return true;
}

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

void Animation::Update() {
    const float dt = Time::deltaTime();
    for (const auto& state : states_) {
        if (!state->playing()) continue;
        state->setTime(state->time() + dt * state->speed());
        const float length = state->clip()->length();
        if (state->clip()->loop()) continue;
        if (state->time() >= length || state->time() < 0.0f) state->setPlaying(false);
    }
}

}  // namespace platform
