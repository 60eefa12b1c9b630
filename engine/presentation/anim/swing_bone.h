#pragma once
// The state of one swing bone (hair, cloth, an accessory: a bone that follows the skeleton with
// inertia) and of a swing chain, as the swing-bone data sets them up and the swing step moves them.
// Each swing bone is simulated as one point at its tip.
#include <cstdint>

#include "presentation/anim/anim_math.h"

namespace kvAnimation {

class CBoneCollisionShape;

struct SwingCollisionSlot {
    int32_t bone = -1;
    CBoneCollisionShape* shape = nullptr;
    // One point per link, in the shape's local space.
    vgVector points[4];
};

struct SwingLink {
    int32_t bone = -1;
    struct CSwingBone* swing = nullptr;
    float restDistance = 0.0f;
    float stretch = 0.0f;
};

struct alignas(16) CSwingBone {
    static constexpr uint32_t kSlots = 4;
    // Force channel kinds.
    static constexpr uint32_t kForceDown = 1;
    static constexpr uint32_t kForceUp = 2;
    static constexpr uint32_t kForceParentAxis = 3;
    static constexpr uint32_t kForceNone = 4;
    static constexpr uint32_t kForceBindAxis = 5;
    static constexpr uint32_t kForceSpring = 6;

    const uint8_t* record = nullptr;
    uint8_t valid = 0;
    int32_t chainId = -1;
    uint32_t bone = 0x0FFFFFFF;
    uint32_t parentBone = 0x0FFFFFFF;
    CSwingBone* parentSwing = nullptr;
    CSwingBone* chainSuccessor = nullptr;
    float baseForce = 0.0f;
    uint32_t forceKinds[2] = {kForceNone, kForceNone};
    float forceScales[2] = {0.0f, 0.0f};
    float velocityRetention = 1.0f;
    float windScale = 1.0f;
    uint8_t windResponse = 0;
    // Minimum and maximum pitch, minimum and maximum yaw, in radians.
    float angleLimits[4] = {-1.5707963f, 1.5707963f, -3.1415925f, 3.1415925f};
    uint8_t frozen = 0;
    uint8_t simulationEnabled = 1;
    vgVector position{0.0f, 0.0f, 0.0f, 1.0f};
    vgVector previousPosition{0.0f, 0.0f, 0.0f, 1.0f};
    vgVector velocity{0.0f, 0.0f, 0.0f, 1.0f};
    float inertia = 1.0f;
    vgMatrix44 localBind;
    float signedLength = 0.0f;
    float length = 0.0f;
    float collisionRadius = 0.0f;
    float pushScale = 1.0f;
    uint32_t slotCount = 0;
    SwingCollisionSlot slots[kSlots];
    uint32_t linkCount = 0;
    SwingLink links[kSlots];
    uint32_t stepCount = 0;
    uint8_t followsAnimation = 0;
    float animationWeight = 0.0f;
    uint8_t floorClamp = 1;
    float bindScale[3] = {1.0f, 1.0f, 1.0f};
    vgVector externalForce{0.0f, 0.0f, 0.0f, 1.0f};
    float timeScale = 1.0f;
    // Tested against the second collision mask; nothing fills it.
    uint32_t secondSlotCount = 0;
    SwingCollisionSlot secondSlots[kSlots];
};

struct SwingChain {
    uint32_t count = 0;
    CSwingBone* first = nullptr;
};

// The settings every swing bone reads. Nothing in the game changes them.
struct SwingSettings {
    float gravityStep = 0.16333334f;  // the float 0x3E2740DB
    bool wind = false;
    float floorHeight = 0.0f;
    // Off, the step computes every angle limit and blend factor in full where it would otherwise
    // know the result: both give the same bits (the tests compare them).
    bool shortcuts = true;
};

}  // namespace kvAnimation
