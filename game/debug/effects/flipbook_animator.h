#pragma once
// Steps a material through the cells of a grid texture at a fixed rate: the own renderer's material,
// a projector's material instance (or one handed in), or a list of materials each at its own frame.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

class FlipbookAnimator : public platform::Behaviour {
public:
    // When not empty these are animated instead of the own renderer or projector.
    std::vector<platform::Ref<platform::Material>> materials;
    int rows = 4;
    int columns = 4;
    float framesPerSecond = 20.0f;
    // Replaced by a random frame when randomStart is set.
    int startFrame = 0;
    // (0, 0): one cell, (1 / columns, 1 / rows).
    platform::Vector2 tileSize;
    bool loop = true;
    bool reverse = false;
    bool randomStart = false;
    bool secondProperty = false;
    bool thirdProperty = false;
    bool fourthProperty = false;

    void Play();
    // The stepping ends at its next wake-up.
    void Pause() { playing_ = false; }
    // Animates this material from now on.
    void SetMaterial(const platform::Ref<platform::Material>& material);
    void Setup();

    int currentFrame() const { return currentFrame_; }
    int stepsDone() const { return stepsDone_; }
    bool playing() const { return playing_; }
    bool routineRunning() const { return routineRunning_; }
    const platform::Ref<platform::Material>& projectorMaterial() const { return projectorMaterial_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindTarget();
    void Step();
    platform::Routine Run();
    void StartRoutine();
    // The single material animated when the list is empty.
    platform::Ref<platform::Material> Target() const;
    void Show(platform::Material& material, const platform::Vector2& offset) const;
    platform::Vector2 CellOffset(int frame) const;

    int currentFrame_ = 0;
    int frameCount_ = 16;
    int stepsDone_ = 0;
    float frameInterval_ = 0.05f;
    bool playing_ = false;
    bool routineRunning_ = false;
    bool started_ = false;
    platform::Vector2 tile_;
    platform::Ref<platform::Renderer> renderer_;
    platform::Ref<platform::Material> projectorMaterial_;
};
