/*
 * Plays one animation on a layer borrowed from the blend-line manager and reads its root motion.
 * setUp resolves the name and returns a duration; once the state's max frame is known, adjust
 * fixes speed and direction, and startPlaying shows the first frame. After that advance moves the
 * frame, and pose samples the line alone and queues its weight on the manager. The layer's own
 * speeds are set to 0, so the frame kept here is the one that counts.
 */
#include "fighter/motion/motion_line.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fighter/motion/blend_line_manager.h"
#include "presentation/animation_component.h"

namespace {

// Divides an atan2 result, so that a quarter turn of about 1.5708 gives a rootYaw of 0.25.
constexpr float kTurn = 6.2831855f;
constexpr kvAnimation::vgVector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};

// Keeps a range end inside [0, length]; an end that is not above 0 becomes 0.
float clampToLength(float value, float length) {
    // A NaN passes through the min and fails the comparison below, so it ends as 0 too.
    value = std::min(value, length);
    return value > 0.0f ? value : 0.0f;
}

// 1.23456 becomes 1.235; rounding at each step keeps small errors from piling up in the frame.
float roundToThousandths(float value) {
    return std::floor(value * 1000.0f + 0.5f) * 0.001f;
}

// Bone `bone` of the component's output, or null when the output does not have it.
const kvAnimation::vgMatrix44* outputBone(const external_component::CAnimationComponent& anim, int bone) {
    const kvAnimation::vgMatrix44* matrices = anim.getOutputMatrices();
    if (matrices == nullptr || bone < 0 || bone >= anim.getBoneCount()) {
        return nullptr;
    }
    return matrices + bone;
}

kvAnimation::vgVector translationOf(const kvAnimation::vgMatrix44* m) {
    if (m == nullptr) {
        return kOrigin;
    }
    return kvAnimation::vgVector{m->m[3][0], m->m[3][1], m->m[3][2], 1.0f};
}

}  // namespace

float CharacterMotHeadMotionLine::setUp(const Entry& entry, const std::string& defaultSet,
                                        external_component::CAnimationComponent* anim,
                                        CharacterMotHeadBlendLineManager& lines) {
    if (entry.motion == nullptr || entry.motion[0] == '\0') {
        release(anim, lines);
        return 0.0f;
    }
    // Only the first slash splits: "a/b/c" gives set "a" and motion "b/c", while "/walk" has an
    // empty set and takes the default.
    const char* text = entry.motion;
    const char* slash = std::strchr(text, '/');
    std::string set = slash != nullptr ? std::string(text, slash) : std::string();
    std::string motion = slash != nullptr ? std::string(slash + 1) : std::string(text);
    if (set.empty()) {
        set = defaultSet;
    }
    const float length = anim != nullptr ? anim->getAnimationFrameCount(set, motion) : 0.0f;
    // Negated so that a NaN length is refused like 0.
    if (!(length > 0.0f)) {
        release(anim, lines);
        return 0.0f;
    }
    // A line that is set up again keeps the layer it already holds.
    if (layer < 0) {
        layer = lines.takeLayer();
    }
    setName = std::move(set);
    motionName = std::move(motion);
    baseSpeed = speed = entry.speed;
    weight = entry.weight;
    // Saved before the new flags go in, because pose applies the old header's flags in the step of
    // a shift.
    previousFlags = flags;
    flags = entry.flags;

    // A negative value counts back from the length: with length 60, -10 means frame 50.
    start = entry.start < 0.0f ? entry.start + length : entry.start;
    end = entry.end < 0.0f ? entry.end + length : std::min(entry.end, length);
    start = clampToLength(start, length);
    end = clampToLength(end, length);

    // The sign is dropped: a range of 60 lasts 30 frames at speed 2 or -2.
    if (speed != 0.0f) {
        return std::fabs((end - start) / speed);
    }
    // Negative: the line has no speed of its own and follows the header's length.
    return -std::fabs(end - start);
}

// Needs the range from setUp. A line without its own speed gets one here: range 0 to 60 over 30
// frames gives 2, and a max frame of 0 gives 0.
void CharacterMotHeadMotionLine::adjust(float maxFrame, const external_component::CAnimationComponent* anim) {
    if (!hasMotion()) {
        return;
    }
    float s = baseSpeed;
    if (s == 0.0f) {
        s = maxFrame != 0.0f ? (end - start) / maxFrame : 0.0f;
    }
    // Speed and range point in opposite ways. At speed -1, range 0 to 60 of length 60 becomes 59
    // down to -1; the product is then positive, so a second call does not swap again.
    if (s * (end - start) < 0.0f) {
        const float length = anim != nullptr ? anim->getAnimationFrameCount(setName, motionName) : 0.0f;
        std::swap(start, end);
        // Played backwards the range starts on the last frame and runs down past frame 0.
        if (start == length) {
            start = length - 1.0f;
        }
        if (end == 0.0f) {
            end = -1.0f;
        }
    }
    baseSpeed = speed = s;
}

void CharacterMotHeadMotionLine::startPlaying(float stateStartFrame,
                                              external_component::CAnimationComponent* anim) {
    if (!hasMotion()) {
        return;
    }
    // Start 10, state frame 5 and base speed 2 give frame 20. The range is not applied here; the
    // next advance does that.
    frame = start + stateStartFrame * baseSpeed;
    if (anim == nullptr || layer < 0) {
        return;
    }
    anim->playAnimation(setName, motionName, layer, frame);
    anim->setLayerSpeed(layer, 0.0f);
    anim->setLayerBlendSpeed(layer, 0.0f);
}

void CharacterMotHeadMotionLine::release(external_component::CAnimationComponent* anim,
                                         CharacterMotHeadBlendLineManager& lines) {
    // The layer is stopped while its number is still known, and only then returned for others to
    // take.
    if (layer >= 0) {
        if (anim != nullptr) {
            anim->stopLayer(layer);
        }
        lines.giveLayer(layer);
        layer = -1;
    }
    setName.clear();
    motionName.clear();
    baseSpeed = speed = 0.0f;
    rootPosition = kOrigin;
    rootDelta = kOrigin;
    movePosition = kOrigin;
}

void CharacterMotHeadMotionLine::advance(float scale) {
    if (layer < 0) {
        return;
    }
    frame = roundToThousandths(frame + speed * scale);
    // baseSpeed tells the direction, since speed can be changed while playing. On a backward line
    // start is the upper bound and end the lower.
    if (baseSpeed >= 0.0f) {
        if (frame > end) {
            frame = end;
        }
        if (frame < start) {
            frame = start;
        }
    } else {
        if (frame < end) {
            frame = end;
        }
        if (frame > start) {
            frame = start;
        }
    }
}

void CharacterMotHeadMotionLine::clearRoot() {
    rootPosition = kOrigin;
    rootDelta = kOrigin;
    movePosition = kOrigin;
    rootYaw = 0.0f;
}

void CharacterMotHeadMotionLine::pose(const PoseArgs& args, external_component::CAnimationComponent& anim,
                                      CharacterMotHeadBlendLineManager& lines) {
    if (layer < 0) {
        clearRoot();
        return;
    }
    const int rootBone = std::max(args.rootBone, 0);
    anim.playAnimation(setName, motionName, layer, frame);
    // Every other layer has target weight 0 now, so the pose is this line's alone.
    anim.setLayerTargetWeight(layer, 1.0f);
    anim.setLayerSpeed(layer, 0.0f);
    anim.setLayerBlendSpeed(layer, 0.0f);
    anim.calcPoseUpTo(rootBone);
    const kvAnimation::vgMatrix44* root = outputBone(anim, rootBone);
    const kvAnimation::vgVector t = translationOf(root);

    if (args.linesChanged) {
        // The new header's first pose is no movement, unless the state carries the move bone's
        // offset over the shift.
        if (args.moveBone >= 0 && args.keepMovement) {
            // Both positions still hold the previous pose here, so this has to run before they are
            // overwritten below.
            rootDelta = {movePosition.x - rootPosition.x, movePosition.y - rootPosition.y,
                         movePosition.z - rootPosition.z, 1.0f};
        } else {
            rootDelta = kOrigin;
        }
    } else {
        rootDelta = {t.x - rootPosition.x, t.y - rootPosition.y, t.z - rootPosition.z, 1.0f};
    }
    rootPosition = t;
    // An unrotated bone has (0, 0, 1) in this row and gives 0; (1, 0, 0) gives 0.25.
    rootYaw = root != nullptr ? std::atan2(root->m[2][0], root->m[2][2]) / kTurn : 0.0f;

    if (args.moveBone == rootBone) {
        // The same bone, already posed.
        movePosition = t;
    } else if (args.moveBone >= 0) {
        anim.calcPoseUpTo(args.moveBone);
        movePosition = translationOf(outputBone(anim, args.moveBone));
    } else {
        movePosition = {rootPosition.x + rootDelta.x, rootPosition.y + rootDelta.y,
                        rootPosition.z + rootDelta.z, 1.0f};
    }
    // Back to 0 so that the next line is also posed alone; the real weight goes through the
    // manager.
    anim.setLayerTargetWeight(layer, 0.0f);

    const int32_t inForce = args.linesChanged ? previousFlags : flags;
    if ((inForce & kDropX) != 0) {
        rootDelta.x = 0.0f;
    }
    if ((inForce & kDropY) != 0) {
        rootDelta.y = 0.0f;
    }
    if ((inForce & kDropZ) != 0) {
        rootDelta.z = 0.0f;
    }
    lines.add(layer, weight * args.blendRate);
}

