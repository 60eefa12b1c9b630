/*
 * Plays face animations on two neighbouring layers and crossfades them by the weight of the upper
 * one. Expressions, named animations and blinks all go through playFaceRange, which puts a new
 * face on the layer not in use and records its frame range. updateFace then drives each step: it
 * starts a scheduled expression, shows the current frame, advances it, runs the blink and moves
 * the fade. bindFace has to find the face bones first, as nothing plays while active_ is clear.
 */
#include "presentation/face_controller.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "base/sys/random_generator.h"
#include "base/sys/random_instances.h"
#include "presentation/animation_component.h"

namespace {

// Both frames are included. A range whose start equals its end holds a still face.
struct ExpressionRange {
    float start;
    float end;
    bool loop;
};

// Frame ranges of the face sheet, by expression id.
constexpr ExpressionRange kExpressions[] = {
    {0, 0, true},      {4, 26, false},   {28, 98, false},  {100, 100, true},  {212, 270, false},
    {272, 365, false}, {367, 437, true}, {439, 500, true}, {502, 530, false}, {532, 532, false},
    {533, 533, true},  {534, 534, true}, {535, 535, true}, {536, 536, true},  {537, 537, true},
    {538, 538, true},  {539, 539, true}, {540, 540, true}, {541, 541, true},
};
// A count past the table would give its ids a made-up range instead of the neutral face.
static_assert(std::size(kExpressions) == FaceController::kExpressionCount,
              "one frame range per expression id");

// Ids outside the table, such as -1 or 19, give the neutral face of row 0.
const ExpressionRange& rangeOf(int32_t expression) {
    return expression >= 0 && expression < FaceController::kExpressionCount ? kExpressions[expression]
                                                                            : kExpressions[0];
}

}  // namespace

float FaceController::drawBlinkTimer() {
    const float r = static_cast<float>(engineRandom.next());
    // The wait shrinks as the draw grows: r = 0 gives 3600 / 15 = 240, and r = 2147483648 gives
    // 3600 / 20 = 180.
    return std::floor(3600.0f / (15.0f + 5.0f * r / 2147483648.0f));
}

FaceController::FaceController(std::weak_ptr<external_component::CAnimationComponent> animation,
                               int32_t baseLayer)
    : currentLayer_(baseLayer),
      animation_(std::move(animation)),
      baseLayer_(baseLayer),
      blinkTimer_(drawBlinkTimer()) {
    // Locks the member, because the parameter was moved from above.
    if (auto component = animation_.lock()) component->setLayerTargetWeight(baseLayer_, 0.0f);
}

bool FaceController::bindFace() {
    const auto animation = animation_.lock();
    if (!animation) return false;
    const uint32_t first = animation->findBoneIndex(kFirstFaceBone);
    const uint32_t last = animation->findBoneIndex(kLastFaceBone);
    // A model without both face bones gets no face: both layers are silenced and active_ is
    // cleared, which turns updateFace and playFaceRange into no-ops.
    if (first == external_component::CAnimationComponent::kNoBone ||
        last == external_component::CAnimationComponent::kNoBone) {
        active_ = false;
        animation->setLayerTargetWeight(baseLayer_, 0.0f);
        animation->setLayerTargetWeight(baseLayer_ + 1, 0.0f);
        return false;
    }
    for (int32_t layer = baseLayer_; layer <= baseLayer_ + 1; ++layer) {
        animation->setLayerRootBone(layer, static_cast<int>(first));
        animation->setLayerBoneRange(layer, static_cast<int>(first), static_cast<int>(last));
        // The layers must not advance by themselves, since updateFace passes the frame in at each
        // step.
        animation->setLayerSpeed(layer, 0.0f);
    }
    animation->setLayerTargetWeight(baseLayer_, 1.0f);
    animation->setLayerTargetWeight(baseLayer_ + 1, 0.0f);
    active_ = true;
    return true;
}

bool FaceController::playFaceRange(const std::string& name, bool loop, bool force, float start, float end) {
    const auto animation = animation_.lock();
    if (!active_ || !animation) return false;
    pendingDelay_ = 0.0f;
    int32_t layer = baseLayer_;
    // A normal change takes the other layer, so the old face stays on its own while the weight
    // moves. The first play and a forced one go straight to the base layer.
    if (!firstPlay_ && !force) layer = currentLayer_ == baseLayer_ + 1 ? baseLayer_ : baseLayer_ + 1;
    if (animation->playAnimation(animationSetName, name, layer, start) !=
        external_component::CAnimationComponent::kOk)
        return false;
    if (firstPlay_ || force) {
        firstPlay_ = false;
    } else if (layer == baseLayer_) {
        // The upper layer still shows the old face and fades out.
        if (upperWeight_ < 1.0f) upperWeight_ = 1.0f;
    } else if (upperWeight_ > 0.0f) {
        // The new face on the upper layer fades in.
        upperWeight_ = 0.0f;
    }
    // Recorded only after the animation has started, so after a failed play updateFace goes on
    // with the previous face.
    currentLayer_ = layer;
    animationName_ = name;
    frame_ = start;
    loopStart_ = start;
    endFrame_ = end;
    loop_ = loop;
    return true;
}

// Leaves expression_ and the blink state alone, which lets a blink borrow the face without
// changing the expression that is set.
void FaceController::playExpression(int32_t expression, bool force) {
    const ExpressionRange& range = rangeOf(expression);
    playFaceRange(faceAnimationName, range.loop, force, range.start, range.end);
}

void FaceController::setExpression(int32_t expression, float fadeFrames) {
    playExpression(expression, false);
    const int32_t previous = expression_;
    expression_ = expression;
    // Stays in force for later changes too, blinks and named animations included, until the next
    // call.
    fadeTime_ = fadeFrames;
    if (expression == kDefaultExpression) {
        // Setting the neutral face again keeps the running timer, so repeated calls don't put off
        // the blink.
        if (previous != kDefaultExpression) {
            blinkState_ = kBlinkWaiting;
            blinkTimer_ = drawBlinkTimer();
        }
    } else {
        blinkState_ = kBlinkOff;
    }
}

void FaceController::playFaceAnimation(const char* name) {
    const auto animation = animation_.lock();
    if (!name || !animation) return;
    const std::string faceName(name);
    const float frames = animation->getAnimationFrameCount(animationSetName, faceName);
    // The last frame is one below the count: 30 frames play 0 to 29 and then hold.
    playFaceRange(faceName, false, false, 0.0f, frames - 1.0f);
    expression_ = kNamedAnimation;
    blinkState_ = kBlinkOff;
}

void FaceController::scheduleExpression(int32_t expression, float delayFrames, float fadeFrames) {
    // There is one slot; a second call replaces the first.
    pendingExpression_ = expression;
    pendingDelay_ = delayFrames;
    pendingFadeTime_ = fadeFrames;
}

void FaceController::setParameters(int32_t mode, float a, float b) {
    parameterMode_ = mode;
    parameterA_ = a;
    parameterB_ = b;
}

void FaceController::refreshFace() {
    if (expression_ == kNamedAnimation) {
        // A copy, because playFaceRange assigns animationName_ while it still uses its argument.
        const std::string name = animationName_;
        playFaceRange(name, loop_, true, loopStart_, endFrame_);
        blinkState_ = kBlinkOff;
        return;
    }
    playExpression(expression_, true);
    if (expression_ == kDefaultExpression) {
        blinkState_ = kBlinkWaiting;
        blinkTimer_ = drawBlinkTimer();
    } else {
        blinkState_ = kBlinkOff;
    }
}

void FaceController::updateFace(float step) {
    if (!active_) return;
    // Done first, so that an expression that comes due is shown in this same step.
    if (pendingDelay_ > 0.0f) {
        pendingDelay_ -= step;
        if (pendingDelay_ <= 0.0f) {
            pendingDelay_ = 0.0f;
            setExpression(pendingExpression_, pendingFadeTime_);
        }
    }
    const auto animation = animation_.lock();
    if (!animation) return;
    animation->playAnimation(animationSetName, animationName_, currentLayer_, frame_);

    float next = frame_ + step;
    bool finished = false;
    if (next > endFrame_) {
        // A loop restarts at its first frame and drops the overshoot: in the range 367 to 437,
        // frame 436.5 plus a step of 1 gives 367. Other ranges stay on their last frame.
        next = loop_ ? loopStart_ : endFrame_;
        finished = true;
    }
    // Stored before the blink code, whose plays set frame_ to the start of their own range.
    frame_ = next;

    if (blinkState_ == kBlinkWaiting) {
        blinkTimer_ -= step;
        if (blinkTimer_ < 0.0f) {
            playExpression(kBlinkExpression, false);
            blinkState_ = kBlinking;
        }
    } else if (blinkState_ == kBlinking && finished) {
        playExpression(kDefaultExpression, false);
        blinkState_ = kBlinkWaiting;
        blinkTimer_ = drawBlinkTimer();
    }

    // A fade time of 10 with a step of 1 moves the weight by 0.1, so the fade takes ten steps.
    // Zero or less completes it in one.
    const float rate = fadeTime_ <= 0.0f ? 1.0f : step / fadeTime_;
    const float before = upperWeight_;
    if (currentLayer_ == baseLayer_ + 1 && upperWeight_ < 1.0f) {
        upperWeight_ = std::min(1.0f, upperWeight_ + rate);
    } else if (currentLayer_ == baseLayer_ && upperWeight_ > 0.0f) {
        upperWeight_ = std::max(0.0f, upperWeight_ - rate);
    }
    // Only the upper weight moves; the base layer keeps the full weight bindFace gave it.
    if (upperWeight_ != before) animation->setLayerTargetWeight(baseLayer_ + 1, upperWeight_);
}
