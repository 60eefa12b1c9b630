#pragma once
// Form chosen: standalone type `CharacterMotHeadBlendLineManager`, named inside CharacterMotHead through
//     using BlendLineManager = CharacterMotHeadBlendLineManager;
// so character_mot_head.h can hold one by value.
//
// Hands out the layers of the animation component to motion lines and combines the lines' weights
// into the layer weights of one update.
#include <cstdint>
#include <vector>

namespace external_component {
class CAnimationComponent;
}

class CharacterMotHeadBlendLineManager {
public:
    struct Blend {
        int32_t layer = 0;
        float weight = 0.0f;
    };

    // Later lines cover earlier ones: a before b when a's layer is greater.
    struct sort_functor {
        bool operator()(const Blend& a, const Blend& b) const { return a.layer > b.layer; }
    };

    explicit CharacterMotHeadBlendLineManager(int32_t size = 0);

    // Sets the layer count; every layer is given back and the blend list emptied.
    void resize(int32_t size);

    int32_t size() const { return size_; }
    int32_t usedMask() const { return usedMask_; }

    // The lowest free layer, now marked as used; when all are taken the last layer, not marked.
    // -1 when there are no layers.
    int32_t takeLayer();
    // Frees a layer taken by takeLayer (a layer outside the mask is ignored).
    void giveLayer(int32_t layer);
    // Frees every layer.
    void releaseAll() { usedMask_ = 0; }

    // The blend list of the current update.
    void clear() { blends_.clear(); }
    void add(int32_t layer, float weight);
    const std::vector<Blend>& blends() const { return blends_; }

    // Sets the combined weights of the blend list on the component's layers.
    void apply(external_component::CAnimationComponent* anim);

    // The weights that apply() would set, in the order it would set them.
    static void combine(std::vector<Blend>& blends);

private:
    int32_t size_ = 0;
    int32_t usedMask_ = 0;
    std::vector<Blend> blends_;
};
