#pragma once
// The legacy animation component: named states over clips, and a default clip. Playback advances
// each playing state's clock by the scaled frame time and its speed, and writes the clip's transform
// curves (if any) at that time; a clip that ends leaves its last values in place.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_state.h"
#include "platform/core/behaviour.h"

namespace platform {

class Animation final : public Behaviour {
public:
    // The default clip. Setting one also adds a state under the clip's name when there is none.
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AnimationClip> clip);

    // Adds (or replaces) the state of that name; a null clip is refused with an error.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // The state of that name, or null.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    // Every state, in the order added.
    std::vector<AnimationState*> states() const;

    // Plays the state from its start, stopping the others of its layer; false when there is none.
    bool Play(std::string_view name);
    // Stops every state (rewinding it).
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

protected:
    void Update() override;

private:
    void Sample(const AnimationState& state);

    std::shared_ptr<AnimationClip> clip_;
    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace platform
