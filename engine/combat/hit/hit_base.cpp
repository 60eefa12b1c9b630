#include "combat/hit/hit_base.h"

#include <cfloat>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

HitBounds CHitBase::getWorldBounds() const {
    return HitBounds::everywhere();
}

float CHitBase::raycast(const BattleCore::Vector&, const BattleCore::Vector&) const {
    return FLT_MAX;
}

namespace {

// Every bit of every element the same (-0 and 0 differ, a NaN equals its own bits only).
bool sameBits(const kvAnimation::vgMatrix44& a, const kvAnimation::vgMatrix44& b) {
#if defined(__SSE2__)
    const auto rows = [&](int i) {
        return _mm_cmpeq_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(a.m[i])),
                               _mm_load_si128(reinterpret_cast<const __m128i*>(b.m[i])));
    };
    const __m128i all = _mm_and_si128(_mm_and_si128(rows(0), rows(1)), _mm_and_si128(rows(2), rows(3)));
    return _mm_movemask_epi8(all) == 0xFFFF;
#else
    return std::memcmp(&a, &b, sizeof a) == 0;
#endif
}

}  // namespace

void CHitBase::updateWorldMatrix(const kvAnimation::vgMatrix44& groupMatrix, bool translationOnly) {
    if (!hasPlaced_ || !sameBits(placedFrom_[1], groupMatrix) || !sameBits(placedFrom_[0], localMatrix_)) {
        placed_ = kvAnimation::multiplyMatrix44(&localMatrix_, &groupMatrix);
        placedFrom_[0] = localMatrix_;
        placedFrom_[1] = groupMatrix;
        hasPlaced_ = 1;
    }
    const kvAnimation::vgMatrix44& placed = placed_;
    if (!boneMatrices_ || !isBoneInRange()) {
        worldMatrix_ = placed;
        return;
    }
    const kvAnimation::vgMatrix44& bone = boneMatrices_[boneIndex_];
    if (translationOnly) {
        kvAnimation::vgMatrix44 translation;
        translation.m[3][0] = bone.m[3][0];
        translation.m[3][1] = bone.m[3][1];
        translation.m[3][2] = bone.m[3][2];
        worldMatrix_ = kvAnimation::multiplyMatrix44(&placed, &translation);
        return;
    }
    worldMatrix_ = kvAnimation::multiplyMatrix44(&placed, &bone);
}

BattleCore::Vector CHitBase::getPosition() const {
    const float* r = worldMatrix_.m[3];
    return {r[0], r[1], r[2], r[3]};
}
