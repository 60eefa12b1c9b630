#pragma once
// A sphere around the shape's position.
#include "combat/hit/hit_base.h"

class CHitSphere : public CHitBase {
public:
    CHitSphere() : CHitBase(kSphere) {}
    CHitSphere(const CHitSphere&) = default;
    CHitSphere& operator=(const CHitSphere&) = default;

    // worldRadius = radius x the length of world row 0.
    void updateShape(float stepFactor) override;
    HitBounds getWorldBounds() const override;

    virtual void setDrawMatrix(const kvAnimation::vgMatrix44& matrix) { drawMatrix_ = matrix; }
    virtual kvAnimation::vgMatrix44 getDrawMatrix() const { return drawMatrix_; }

    // Also refreshes the world radius from the current world matrix.
    void setRadius(float radius);
    float getRadius() const { return radius_; }
    float getWorldRadius() const { return worldRadius_; }

private:
    float radius_ = 0.0f;
    float worldRadius_ = 0.0f;
    kvAnimation::vgMatrix44 drawMatrix_;
};
