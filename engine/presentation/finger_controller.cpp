#include "presentation/finger_controller.h"

#include <utility>

#include "fighter/common_resource_set.h"
#include "presentation/animation_component.h"

FingerController::FingerController(std::weak_ptr<external_component::CAnimationComponent> animation,
                                   int32_t layers, std::string defaultLeft, std::string defaultRight)
    : animation_(std::move(animation)),
      layers_(layers),
      defaults_{std::move(defaultLeft), std::move(defaultRight)} {
    reset(kBoth);
}

template <class Apply>
void FingerController::forHands(int32_t hand, Apply apply) {
    if (hand == kLeft || hand == kBoth) apply(hands_[kLeft], kLeft);
    if (hand == kRight || hand == kBoth) apply(hands_[kRight], kRight);
}

void FingerController::setHandData(const CommonResourceSet& common) {
    if (auto animation = animation_.lock()) animation->registerAnimations(common.motionList1, kPoseSet);
}

bool FingerController::bind() {
    auto animation = animation_.lock();
    bound_ = animation && animation->getSkeletonBoneCount() > 0;
    return bound_;
}

void FingerController::setPose(int32_t pose, int32_t hand) {
    if (pose > kMaxPose) return;
    setPoseIndex(pose, hand);
}

void FingerController::setPoseIndex(int32_t pose, int32_t hand) {
    forHands(hand, [pose](Hand& h, int) { h = Hand{pose, {}, 0.0f}; });
}

void FingerController::setPoseByName(const char* name, int32_t hand, int32_t /*flag*/) {
    if (!name || name[0] == '\0') return;
    forHands(hand, [name](Hand& h, int) { h = Hand{-1, name, 0.0f}; });
}

void FingerController::update(float timeScale) {
    for (Hand& h : hands_) h.time += timeScale;
}

void FingerController::reset(int32_t hand) {
    forHands(hand, [this](Hand& h, int index) { h = Hand{-1, defaults_[static_cast<size_t>(index)], 0.0f}; });
}
