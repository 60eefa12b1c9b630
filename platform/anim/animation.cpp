#include "platform/anim/animation.h"

#include <algorithm>

#include "platform/core/debug.h"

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

}  // namespace platform
