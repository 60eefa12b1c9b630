#pragma once
// The swing layer of a fighter: one animation of the set "002" posed on a fixed layer of the
// fighter's animation component, and the layer above it blended in or out. The fighter owns it
// beside its finger and face controllers, restarts it with its state and advances it every frame.
#include <cstdint>
#include <memory>
#include <string>

namespace external_component {
class CAnimationComponent;
}

class SwingController {
public:
    static constexpr const char* kAnimationSet = "002";
    // The layer the fighter gives it.
    static constexpr uint32_t kFighterBaseLayer = 10;
    // Weight gained or lost per frame by the layer above the base layer.
    static constexpr float kBlendRate = 0.125f;

    // The base layer gets full weight at once when the component is alive.
    SwingController(const std::shared_ptr<external_component::CAnimationComponent>& animation,
                    uint32_t baseLayer);

    // Back to the base layer, starting the animation at its start time; a start that succeeds
    // clears the stopped flag.
    void restart();
    // Poses the animation at the current time, advances the time by dt (wrapping to the start
    // when looping, else holding at the end) and moves the blend weight of the layer above the
    // base layer towards 1 while fading in, towards 0 otherwise. A dt that is not finite changes
    // nothing.
    void update(float dt);
    // The component is set and still alive.
    bool isBound() const;

    // What the controller plays: name in the set "002", time range in frames, looping or not.
    void setAnimation(std::string name, float startTime, float endTime, bool loop);
    // A layer above the base layer fades the layer above the base in; the base layer fades it out.
    void setCurrentLayer(uint32_t layer) { currentLayer_ = layer; }

    bool isStopped() const { return stopped_ != 0; }
    uint32_t currentLayer() const { return currentLayer_; }
    uint32_t baseLayer() const { return baseLayer_; }
    float weight() const { return weight_; }
    const std::string& animationName() const { return name_; }
    float currentTime() const { return currentTime_; }
    float startTime() const { return startTime_; }
    float endTime() const { return endTime_; }
    bool isLooping() const { return loop_ != 0; }

private:
    // The component while it is alive; null once its owner has let it go.
    std::shared_ptr<external_component::CAnimationComponent> component() const;
    void blend(external_component::CAnimationComponent& component, float dt);

    uint8_t stopped_ = 1;
    uint32_t currentLayer_;
    float weight_ = 0.0f;
    std::string name_;
    float currentTime_ = 0.0f;
    float startTime_ = 0.0f;
    float endTime_ = 0.0f;
    uint8_t loop_ = 0;
    external_component::CAnimationComponent* animation_;
    std::weak_ptr<external_component::CAnimationComponent> animationOwner_;
    uint32_t baseLayer_;
};
