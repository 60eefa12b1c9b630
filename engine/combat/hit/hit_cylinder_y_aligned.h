#pragma once
// A cylinder whose axis is the world vertical through the position. The world matrix's rotation never
// tilts it; only the scale of rows 0 and 1 enters, through the world radius and height.
#include "combat/hit/hit_base.h"

class CHitCylinderYAligned : public CHitBase {
public:
    CHitCylinderYAligned() : CHitBase(kCylinderYAligned) {}
    CHitCylinderYAligned(const CHitCylinderYAligned&) = default;
    CHitCylinderYAligned& operator=(const CHitCylinderYAligned&) = default;

    // worldRadius = radius x |row 0|, worldHeight = height x |row 1|.
    void updateShape(float stepFactor) override;
    HitBounds getWorldBounds() const override;

    virtual void setDrawMatrix(const kvAnimation::vgMatrix44& matrix) { drawMatrix_ = matrix; }
    // The radius and height the pair tests use.
    virtual float getTestRadius() const { return worldRadius_; }
    virtual float getWorldRadius() const { return worldRadius_; }
    virtual float getTestHeight() const { return worldHeight_; }
    virtual kvAnimation::vgMatrix44 getDrawMatrix() const { return drawMatrix_; }

    // Both also refresh their world value from the current world matrix.
    void setRadius(float radius);
    void setHeight(float height);
    float getRadius() const { return radius_; }
    float getHeight() const { return height_; }
    float getWorldHeight() const { return worldHeight_; }

protected:
    explicit CHitCylinderYAligned(int32_t type) : CHitBase(type) {}

    float radius_ = 0.0f;
    float height_ = 0.0f;
    float worldRadius_ = 0.0f;
    float worldHeight_ = 0.0f;
    kvAnimation::vgMatrix44 drawMatrix_;
};
