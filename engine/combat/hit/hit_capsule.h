#pragma once
// A segment along the local y axis thickened by a radius: every point within worldRadius of the axis
// from E1 = position + e to E2 = position - e, e being row 1 normalised and scaled to worldHeight / 2.
#include "combat/hit/hit_base.h"

class CHitCapsule : public CHitBase {
public:
    CHitCapsule() : CHitBase(kCapsule) {}
    CHitCapsule(const CHitCapsule&) = default;
    CHitCapsule& operator=(const CHitCapsule&) = default;

    // worldRadius = radius x |row 0|, worldHeight = height x |row 1|.
    void updateShape(float stepFactor) override;
    HitBounds getWorldBounds() const override;

    // Local values only: the world values follow at the next updateShape.
    void setRadius(float radius) { radius_ = radius; }
    void setHeight(float height) { height_ = height; }
    float getRadius() const { return radius_; }
    float getHeight() const { return height_; }
    float getWorldRadius() const { return worldRadius_; }
    float getWorldHeight() const { return worldHeight_; }

    // The axis ends E1 and E2. A world row 1 without length turns the axis upright.
    void getAxisEnds(BattleCore::Vector& first, BattleCore::Vector& second) const;

private:
    float radius_ = 0.0f;
    float height_ = 0.0f;
    float worldRadius_ = 0.0f;
    float worldHeight_ = 0.0f;
};
