#pragma once
// The online match's battle view: three prefabs instantiated under it at set-up, one component kept of
// each, and the callback the online screen's view hand-over calls when the battle view is shown.
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "game/ui/tracked_view.h"
#include "platform/core/object.h"

namespace platform {
class CanvasGroup;
class GameObject;
}  // namespace platform

class OnlineBattleView : public TrackedView {
public:
    using Callback = std::function<void()>;
    static constexpr std::size_t kParts = 3;

    // Read by the online screen; the view keeps them as set.
    int Index = -1;
    int Count = 2;
    float FirstFactor = 0.3f;
    float SecondFactor = 1.0f;
    int Size = 18;

    std::array<platform::Ref<platform::GameObject>, kParts> Prefabs;
    platform::Ref<platform::CanvasGroup> CanvasGroup;

    const Callback& get_OnCompleted() const { return onCompleted_; }
    void set_OnCompleted(Callback callback) { onCompleted_ = std::move(callback); }

    // Instantiates the prefabs under the view (local placement kept) and keeps the first behaviour of
    // each; a missing prefab leaves its part empty.
    void Setup();
    const platform::Ref<BaseBehaviour>& Part(std::size_t index) const { return parts_.at(index); }
    const platform::Ref<platform::GameObject>& Instance(std::size_t index) const {
        return instances_.at(index);
    }

private:
    Callback onCompleted_;
    std::array<platform::Ref<platform::GameObject>, kParts> instances_;
    std::array<platform::Ref<BaseBehaviour>, kParts> parts_;
};
