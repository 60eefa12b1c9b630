#pragma once
// Dims the stage's renderers toward a minimum and back, one fixed step per frame scaled by the game
// speed (standing still while the round-flow phase is finished); the value goes to each renderer
// through its property block.
#include <optional>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/render/renderer.h"

class StageDimmer : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);
    // The per-frame factor of the stage's steps: 1 without a battle scene, none while its round-flow
    // phase is done, else its game speed.
    static std::optional<float> FrameSpeed();

    float fadeOutSpeed = 0.035f;
    float fadeInSpeed = 0.018f;
    float minimum = 0.5f;

    void FadeOut();
    void FadeIn();
    void Hold();
    float GetValue() const { return value_; }
    bool get_Active() const { return active_; }
    // One frame's step (what Update runs).
    void Step();

protected:
    void Start() override;
    void Update() override { Step(); }

private:
    void Apply();

    std::vector<platform::Ref<platform::Renderer>> renderers_;
    bool active_ = false;
    float value_ = 1.0f;
    float direction_ = 1.0f;
};
