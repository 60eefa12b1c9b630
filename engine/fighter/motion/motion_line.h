#pragma once
// Form chosen: the motion line is the standalone type `CharacterMotHeadMotionLine` so that
// character_mot_head.h can include this header before CharacterMotHead is complete; inside
// CharacterMotHead it is named through the alias
//     using MotionLine = CharacterMotHeadMotionLine;
// The blend-line manager follows the same form (blend_line_manager.h, `CharacterMotHeadBlendLineManager`,
// aliased as `BlendLineManager`).
//
// A line plays one animation of a motion state on one layer of the fighter's animation component.
// The operations take the state's values as plain arguments so that this header needs nothing of
// the motion head itself.
#include <cstdint>
#include <string>

#include "presentation/anim/anim_math.h"

namespace external_component {
class CAnimationComponent;
}

class CharacterMotHeadBlendLineManager;

class CharacterMotHeadMotionLine {
public:
    // Bits of `flags`: the root delta loses that axis.
    static constexpr int32_t kDropX = 1;
    static constexpr int32_t kDropY = 2;
    static constexpr int32_t kDropZ = 4;

    // One line entry of a motion header, as the header data gives it.
    struct Entry {
        const char* motion = nullptr;  // "set/motion" or "motion"; null or empty = no motion
        float start = 0.0f;
        float end = 0.0f;
        float speed = 0.0f;
        float weight = 0.0f;
        int32_t flags = 0;
    };

    // The pose inputs of one state for one step.
    struct PoseArgs {
        int rootBone = 0;           // negative is read as 0
        int moveBone = -1;          // negative = no move bone
        bool linesChanged = false;  // a shift happened in this step
        bool keepMovement = false;  // the state's keep-movement flag
        float blendRate = 1.0f;     // the state's blend rate
    };

    std::string setName;
    std::string motionName;  // empty = no motion
    float frame = 0.0f;
    float baseSpeed = 0.0f;
    float speed = 0.0f;
    float start = 0.0f;
    float end = 0.0f;
    float weight = 0.0f;
    int32_t flags = 0;
    int32_t layer = -1;  // -1 = inactive
    int32_t previousFlags = 0;
    float rootYaw = 0.0f;  // turns
    kvAnimation::vgVector rootPosition{0.0f, 0.0f, 0.0f, 1.0f};
    kvAnimation::vgVector rootDelta{0.0f, 0.0f, 0.0f, 1.0f};
    kvAnimation::vgVector movePosition{0.0f, 0.0f, 0.0f, 1.0f};

    bool hasLayer() const { return layer >= 0; }
    bool hasMotion() const { return !motionName.empty(); }

    // Sets the line up from a header's line entry; `defaultSet` stands in for an empty set name.
    // Returns the line's duration in state frames: 0 for no line, negative (-|end - start|) when the
    // line has no speed of its own.
    float setUp(const Entry& entry, const std::string& defaultSet,
                external_component::CAnimationComponent* anim, CharacterMotHeadBlendLineManager& lines);

    // Fixes the speed once the state's max frame is known (a line without its own speed spans it).
    void adjust(float maxFrame, const external_component::CAnimationComponent* anim);

    // Shows the line's first frame when its header starts at `stateStartFrame`.
    void startPlaying(float stateStartFrame, external_component::CAnimationComponent* anim);

    // Gives the layer back; names, speeds and the root record are cleared.
    void release(external_component::CAnimationComponent* anim, CharacterMotHeadBlendLineManager& lines);

    // Advances the frame by speed x `scale` (the state's speed x speed rate x the update's speed),
    // kept inside the range.
    void advance(float scale);

    // Poses the line alone to read its root motion, then queues its layer weight on `lines`.
    // The caller sets the identity world matrix once per state before posing its lines.
    void pose(const PoseArgs& args, external_component::CAnimationComponent& anim,
              CharacterMotHeadBlendLineManager& lines);

    // Clears the root record of a line without a layer.
    void clearRoot();
};
