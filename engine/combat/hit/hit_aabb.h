#pragma once
// A box centred on the position whose faces stay along the world axes whatever the world matrix's
// rotation; the matrix's row lengths scale its edges.
#include "combat/hit/hit_base.h"

class CHitAABB : public CHitBase {
public:
    CHitAABB() : CHitBase(kAABB) {}
    // Copies every field except the drawing values, which start fresh.
    CHitAABB(const CHitAABB& other);
    CHitAABB& operator=(const CHitAABB&) = default;

    // worldSize[i] = size[i] x |row i|.
    void updateShape(float stepFactor) override;
    HitBounds getWorldBounds() const override;

    // Index 3 or more gives 0, and (0, 0, 0, 1) from the axis.
    virtual float getSize(uint32_t i) const { return i < 3 ? size_[i] : 0.0f; }
    virtual float getWorldSize(uint32_t i) const { return i < 3 ? worldSize_[i] : 0.0f; }
    virtual float getHalfSize(uint32_t i) const { return i < 3 ? size_[i] / 2.0f : 0.0f; }
    virtual float getWorldHalfSize(uint32_t i) const { return i < 3 ? worldSize_[i] / 2.0f : 0.0f; }
    // The box's axis i: world axis i here; the oriented box turns it.
    virtual BattleCore::Vector getAxis(uint32_t i) const;
    virtual BattleCore::Vector getWorldAxis(uint32_t i) const { return getAxis(i); }

    // Also refreshes the world size from the current world matrix.
    void setSize(float x, float y, float z);
    void setDrawMatrix(const kvAnimation::vgMatrix44& matrix) { drawMatrix_ = matrix; }
    const kvAnimation::vgMatrix44& getDrawMatrix() const { return drawMatrix_; }

protected:
    explicit CHitAABB(int32_t type) : CHitBase(type) {}
    void refreshWorldSize();

    float size_[3] = {0.0f, 0.0f, 0.0f};
    float worldSize_[3] = {0.0f, 0.0f, 0.0f};
    kvAnimation::vgMatrix44 drawMatrix_;
};
