/*
 * Places a shape by chaining its local matrix, its group's matrix and the followed bone, and
 * supplies the answers of shapes that override neither bounds nor raycast.
 */
#include "combat/hit/hit_base.h"

#include <cfloat>

HitBounds CHitBase::getWorldBounds() const {
    // An unlimited box meets every box that is not empty, so the shape is not skipped by mistake.
    return HitBounds::everywhere();
}

float CHitBase::raycast(const BattleCore::Vector&, const BattleCore::Vector&) const {
    return FLT_MAX;
}

void CHitBase::updateWorldMatrix(const kvAnimation::vgMatrix44& groupMatrix, bool translationOnly) {
    const kvAnimation::vgMatrix44 placed = kvAnimation::multiplyMatrix44(&localMatrix_, &groupMatrix);
    // This check must precede the indexing below. While the count is unknown, nearly any index
    // passes, so the array must really hold that entry.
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
