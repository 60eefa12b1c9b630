/*
 * Shows finger poses through a pair of animation layers per hand: the lower one stays at full
 * weight, and the upper one is faded between 0 and 1 to reveal one or the other. Requests pass
 * through forHands to showPose or playNamed, and both end in playOnHand, which picks the layer and
 * the weight a fade starts from. updateFingers then advances named animations and moves the
 * weights. The Hand entries carry the state between these steps; bindFingers resets them, so the
 * next request counts as a first play.
 */
#include "presentation/finger_controller.h"

#include <algorithm>
#include <utility>

#include "base/resource/resource_list.h"
#include "presentation/animation_component.h"

namespace {

constexpr const char* kFirstBones[FingerController::kHandCount] = {"L_FingerBase", "R_FingerBase"};
constexpr const char* kLastBones[FingerController::kHandCount] = {"L_Pinky3", "R_Pinky3"};

}  // namespace

// The layers lie in pairs from the base layer: with base 4 the left hand has 4 and 5, the right
// hand 6 and 7. The lower ones get weight 1 here because no fade touches them later.
FingerController::FingerController(std::weak_ptr<external_component::CAnimationComponent> animation,
                                   int32_t baseLayer, std::string leftSheet, std::string rightSheet)
    : animation_(std::move(animation)),
      baseLayer_(baseLayer),
      sheets_{std::move(leftSheet), std::move(rightSheet)} {
    resetHands();
    if (auto component = animation_.lock()) {
        component->setLayerTargetWeight(lowerLayer(kLeft), 1.0f);
        component->setLayerTargetWeight(lowerLayer(kRight), 1.0f);
    }
}

// The pose number is left as it is, so refreshFingers can still show it after a reset.
void FingerController::resetHands() {
    for (int index = 0; index < kHandCount; ++index) {
        Hand& h = hands_[static_cast<size_t>(index)];
        h.firstPlay = true;
        h.currentLayer = lowerLayer(index);
        h.upperWeight = 0.0f;
        h.name.clear();
    }
}

template <class Apply>
void FingerController::forHands(int32_t hand, Apply apply) {
    if (hand == kLeft || hand == kBoth) apply(kLeft);
    if (hand == kRight || hand == kBoth) apply(kRight);
}

void FingerController::addFingerSet(const vesk::ResourceList& list) {
    if (auto animation = animation_.lock()) animation->addAnimationSet(list, kPoseSet);
}

bool FingerController::bindFingers() {
    const auto animation = animation_.lock();
    if (!animation) return false;
    resetHands();
    // A hand that lacks a bone is skipped without stopping the other from being restricted, but
    // the result is then false.
    int found = 0;
    for (int index = 0; index < kHandCount; ++index) {
        const uint32_t first = animation->findBoneIndex(kFirstBones[index]);
        const uint32_t last = animation->findBoneIndex(kLastBones[index]);
        if (first == external_component::CAnimationComponent::kNoBone ||
            last == external_component::CAnimationComponent::kNoBone)
            continue;
        ++found;
        for (int32_t layer = lowerLayer(index); layer <= lowerLayer(index) + 1; ++layer) {
            animation->setLayerRootBone(layer, static_cast<int>(first));
            animation->setLayerBoneRange(layer, static_cast<int>(first), static_cast<int>(last));
            // With speed 0 the frame shown is the one passed to playAnimation.
            animation->setLayerSpeed(layer, 0.0f);
        }
    }
    bound_ = found == kHandCount;
    return bound_;
}

bool FingerController::playOnHand(int index, const std::string& name, float frame, bool force) {
    const auto animation = animation_.lock();
    if (!animation) return false;
    Hand& h = hands_[static_cast<size_t>(index)];
    const int32_t lower = lowerLayer(index);
    // No fade here: the pose goes straight to the lower layer and the upper one is set to weight 0
    // at once.
    if (h.firstPlay || force) {
        if (animation->playAnimation(kPoseSet, name, lower, frame) !=
            external_component::CAnimationComponent::kOk)
            return false;
        h.firstPlay = false;
        h.currentLayer = lower;
        h.upperWeight = 0.0f;
        animation->setLayerTargetWeight(lower + 1, 0.0f);
        return true;
    }
    // The layer not in use takes the new pose, so the previous one stays on the other to fade
    // against. With lower layer 4, plays after the first go to 5, 4, 5 and so on.
    const int32_t layer = h.currentLayer == lower + 1 ? lower : lower + 1;
    if (animation->playAnimation(kPoseSet, name, layer, frame) !=
        external_component::CAnimationComponent::kOk)
        return false;
    // A change in the middle of a fade jumps to the start of the new one: from 0.5 the weight
    // becomes 1 for a play on the lower layer and 0 for one on the upper. The component receives
    // it with the next weight change in updateFingers.
    if (layer == lower) {
        // The upper layer fades out over the new pose.
        if (h.upperWeight < 1.0f) h.upperWeight = 1.0f;
    } else if (h.upperWeight > 0.0f) {
        // The new pose fades in.
        h.upperWeight = 0.0f;
    }
    h.currentLayer = layer;
    return true;
}

void FingerController::showPose(int index, int32_t pose, bool force) {
    Hand& h = hands_[static_cast<size_t>(index)];
    // The pose number is the frame of the sheet: pose 12 plays frame 12.
    if (playOnHand(index, sheets_[static_cast<size_t>(index)], static_cast<float>(pose), force)) {
        // An empty name stops updateFingers from advancing the hand.
        h.name.clear();
        h.frame = 0.0f;
    }
    // Stored even when the play failed, so that refreshFingers tries this pose again.
    h.pose = pose;
}

void FingerController::playNamed(int index, const std::string& name, float frame, bool force) {
    Hand& h = hands_[static_cast<size_t>(index)];
    if (playOnHand(index, name, frame, force)) {
        h.name = name;
        h.frame = frame;
    }
    h.pose = kNamedAnimation;
}

void FingerController::setFingerPose(int32_t pose, int32_t hand) {
    if (pose < 0 || pose > kMaxPose) return;
    setFingerPoseAny(pose, hand);
}

void FingerController::setFingerPoseAny(int32_t pose, int32_t hand) {
    if (animation_.expired()) return;
    forHands(hand, [&](int index) { showPose(index, pose, false); });
}

void FingerController::playFingerAnimation(const char* name, int32_t hand, bool force) {
    if (!name || name[0] == '\0' || animation_.expired()) return;
    const std::string animationName(name);
    forHands(hand, [&](int index) { playNamed(index, animationName, 0.0f, force); });
}

void FingerController::refreshFingers(int32_t hand) {
    if (animation_.expired()) return;
    forHands(hand, [&](int index) {
        const Hand& h = hands_[static_cast<size_t>(index)];
        if (h.pose == kNamedAnimation) {
            // Copied because playNamed assigns the hand's name from its argument, which would
            // otherwise be the same string.
            const std::string name = h.name;
            playNamed(index, name, h.frame, true);
        } else {
            showPose(index, h.pose, true);
        }
    });
}

void FingerController::updateFingers(float step) {
    const auto animation = animation_.lock();
    if (!animation) return;
    for (int index = 0; index < kHandCount; ++index) {
        Hand& h = hands_[static_cast<size_t>(index)];
        if (!h.name.empty()) {
            // The animation holds its last frame instead of looping: with 30 frames, 28.5 plus a
            // step of 1 gives 29, and it stays there.
            const float frame =
                std::min(animation->getLayerFrameCount(h.currentLayer) - 1.0f, h.frame + step);
            animation->playAnimation(kPoseSet, h.name, h.currentLayer, frame);
            h.frame = frame;
        }
        const int32_t lower = lowerLayer(index);
        // A step of 1 moves the weight by 0.125, a step of 2 by 0.25, so the fade depends on
        // elapsed frames and not on the number of updates.
        const float rate = step * kFadeRate;
        const float before = h.upperWeight;
        if (h.currentLayer == lower && h.upperWeight > 0.0f) {
            h.upperWeight = std::max(0.0f, h.upperWeight - rate);
        } else if (h.currentLayer == lower + 1 && h.upperWeight < 1.0f) {
            h.upperWeight = std::min(1.0f, h.upperWeight + rate);
        }
        if (h.upperWeight != before) animation->setLayerTargetWeight(lower + 1, h.upperWeight);
    }
}
