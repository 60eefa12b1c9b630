#include "presentation/face_controller.h"

#include <utility>

#include "presentation/animation_component.h"

FaceController::FaceController(std::weak_ptr<external_component::CAnimationComponent> animation,
                               int32_t layers)
    : animation_(std::move(animation)), layers_(layers) {}

bool FaceController::bind() {
    auto animation = animation_.lock();
    bound_ = animation && animation->getSkeletonBoneCount() > 0;
    return bound_;
}

void FaceController::setExpression(int32_t expression, float blendFrames) {
    pendingDelay_ = 0.0f;
    expression_ = expression;
    blendFrames_ = blendFrames;
    animationName_.clear();
    time_ = 0.0f;
}

void FaceController::playAnimation(const char* name) {
    if (!name) return;
    pendingDelay_ = 0.0f;
    animationName_ = name;
    time_ = 0.0f;
}

void FaceController::setParameters(int32_t mode, float a, float b) {
    parameterMode_ = mode;
    parameterA_ = a;
    parameterB_ = b;
}

void FaceController::scheduleExpression(int32_t expression, float delayFrames, float blendFrames) {
    pendingExpression_ = expression;
    pendingDelay_ = delayFrames;
    pendingBlendFrames_ = blendFrames;
}

void FaceController::update(float timeScale) {
    if (!bound_) return;
    if (pendingDelay_ > 0.0f) {
        pendingDelay_ -= timeScale;
        if (pendingDelay_ <= 0.0f) setExpression(pendingExpression_, pendingBlendFrames_);
    }
    time_ += timeScale;
}

void FaceController::reset() {
    setExpression(kDefaultExpression, 0.0f);
}
