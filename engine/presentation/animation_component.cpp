#include "presentation/animation_component.h"

namespace external_component {

CAnimationComponent::CAnimationComponent(int animationsPerLayer, int layerCount)
    : animationsPerLayer_(animationsPerLayer), layerCount_(layerCount) {}

bool CAnimationComponent::bindSkeleton(const vesk::ResourceList&, const std::string&, const char*, float) {
    return false;
}

int CAnimationComponent::registerAnimations(const vesk::ResourceList&, const std::string&) {
    return kMissing;
}

void CAnimationComponent::unregisterAnimations(const std::string&) {}

void CAnimationComponent::clearAnimations() {}

int CAnimationComponent::playAnimation(const std::string&, const std::string&, int, float) {
    return kMissing;
}

int CAnimationComponent::setLayerTargetWeight(int, float) {
    return kMissing;
}

int CAnimationComponent::setLayerPrimaryRate(int, float) {
    return kMissing;
}

int CAnimationComponent::setLayerSecondaryRate(int, float) {
    return kMissing;
}

void CAnimationComponent::clearLayer(int) {}

void CAnimationComponent::resetLayers() {}

float CAnimationComponent::getAnimationLength(const std::string&, const std::string&) const {
    return 0.0f;
}

void CAnimationComponent::calcPoseUpTo(int) {}

void CAnimationComponent::evaluatePose() {}

void CAnimationComponent::settle(int) {}

uint32_t CAnimationComponent::getBoneIndex(const char*) const {
    return kNoBone;
}

uint32_t CAnimationComponent::getBoneParent(int) const {
    return kNoBone;
}

}  // namespace external_component
