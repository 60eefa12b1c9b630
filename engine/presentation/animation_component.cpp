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

void CAnimationComponent::resetLayers() {}

void CAnimationComponent::settle(int) {}

uint32_t CAnimationComponent::getBoneIndex(const char*) const {
    return kNoBone;
}

uint32_t CAnimationComponent::getBoneParent(int) const {
    return kNoBone;
}

}  // namespace external_component
