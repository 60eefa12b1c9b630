#include "fighter/motion/blend_line_manager.h"

#include <algorithm>

#include "presentation/animation_component.h"

namespace {

// The used mask has one bit per layer.
constexpr int32_t kMaxLayers = 32;
// A line at least this heavy hides every line below it.
constexpr float kOpaqueWeight = 0.999999f;

}  // namespace

CharacterMotHeadBlendLineManager::CharacterMotHeadBlendLineManager(int32_t size) {
    resize(size);
}

void CharacterMotHeadBlendLineManager::resize(int32_t size) {
    size_ = std::clamp(size, int32_t{0}, kMaxLayers);
    usedMask_ = 0;
    blends_.clear();
    blends_.reserve(static_cast<size_t>(size_));
}

int32_t CharacterMotHeadBlendLineManager::takeLayer() {
    for (int32_t layer = 0; layer < size_; ++layer) {
        const uint32_t bit = 1u << layer;
        if ((static_cast<uint32_t>(usedMask_) & bit) == 0) {
            usedMask_ = static_cast<int32_t>(static_cast<uint32_t>(usedMask_) | bit);
            return layer;
        }
    }
    // More lines than layers: the extra ones share the last layer.
    return size_ - 1;
}

void CharacterMotHeadBlendLineManager::giveLayer(int32_t layer) {
    if (layer < 0 || layer >= size_) {
        return;
    }
    usedMask_ = static_cast<int32_t>(static_cast<uint32_t>(usedMask_) & ~(1u << layer));
}

void CharacterMotHeadBlendLineManager::add(int32_t layer, float weight) {
    blends_.push_back(Blend{layer, weight});
}

void CharacterMotHeadBlendLineManager::combine(std::vector<Blend>& blends) {
    const size_t n = blends.size();
    if (n < 2) {
        return;
    }
    bool ascending = true;
    for (size_t k = 1; k < n; ++k) {
        if (blends[k].layer < blends[k - 1].layer) {
            ascending = false;
            break;
        }
    }
    if (ascending) {
        return;
    }
    // Later lines in tree order cover earlier ones.
    for (size_t k = 1; k < n; ++k) {
        const float cover = std::max(1.0f - blends[k].weight, 0.0f);
        for (size_t j = 0; j < k; ++j) {
            blends[j].weight *= cover;
        }
    }
    std::stable_sort(blends.begin(), blends.end(), sort_functor{});
    // The component blends each layer over the ones above it, so later weights are taken relative
    // to what the layers before them leave.
    for (size_t l = 0; l + 1 < n; ++l) {
        if (blends[l].weight >= kOpaqueWeight) {
            for (size_t j = l; j < n; ++j) {
                blends[j].weight = 1.0f;
            }
            break;
        }
        const float rest = std::min(1.0f - blends[l].weight, 1.0f);
        for (size_t j = l + 1; j < n; ++j) {
            blends[j].weight = std::min(blends[j].weight / rest, 1.0f);
        }
    }
    blends[n - 1].weight = 1.0f;
}

void CharacterMotHeadBlendLineManager::apply(external_component::CAnimationComponent* anim) {
    if (anim == nullptr) {
        return;
    }
    combine(blends_);
    for (const Blend& blend : blends_) {
        anim->setLayerTargetWeight(blend.layer, blend.weight);
    }
}
