#pragma once
// The camera that is a bone of an animated camera rig: two slots, each an animation component over
// the "camerabone" skeleton posed in its own base frame; the active slot's camera bone gives the
// pose, its target bone the distance and its animation's extra channel the field of view.
#include <array>
#include <memory>

#include "presentation/animation_component.h"
#include "presentation/camera.h"

namespace zl::draw {

class CameraAnimation final : public Camera {
public:
    static constexpr int kSlots = 2;

    explicit CameraAnimation(const CameraEnvironment* environment = nullptr);
    ~CameraAnimation() override;

    // A slot of 2 or more is slot 0 in every slot operation.
    external_component::CAnimationComponent& getComponent(int slot) { return *slots_[index(slot)].component; }
    void setCameraBone(int bone, int slot) { slots_[index(slot)].cameraBone = bone; }
    void setTargetBone(int bone, int slot) { slots_[index(slot)].targetBone = bone; }
    void setFallbackDistance(float distance, int slot) { slots_[index(slot)].fallbackDistance = distance; }
    float lastDistance(int slot) const { return slots_[index(slot)].lastDistance; }
    void setActiveSlot(int slot) { active_ = index(slot); }
    int getActiveSlot() const { return active_; }
    void setBaseMatrix(const Matrix& matrix, int slot) { slots_[index(slot)].base = matrix; }
    const Matrix& baseMatrix(int slot) const { return slots_[index(slot)].base; }
    // Moves the slot's base frame by offset (x, y, z).
    void shiftBase(const BattleCore::Vector& offset, int slot);

    void update() override;

private:
    struct Slot {
        Matrix base;
        std::unique_ptr<external_component::CAnimationComponent> component;
        int cameraBone = -1;
        int targetBone = -1;
        float fallbackDistance = 0.0f;
        float lastDistance = 0.0f;
    };
    static int index(int slot) { return slot == 1 ? 1 : 0; }

    std::array<Slot, kSlots> slots_;
    int active_ = 0;
};

}  // namespace zl::draw
