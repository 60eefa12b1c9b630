#pragma once
// The Y-aligned cylinder with the extra values of the body hit data. The second radius and the soft
// value are carried, not tested; the two factors scale the test radius and height and stay at 1.
#include "combat/hit/hit_cylinder_y_aligned.h"

class CHitSoftCylinderYAligned : public CHitCylinderYAligned {
public:
    CHitSoftCylinderYAligned() : CHitCylinderYAligned(kSoftCylinderYAligned) {}
    CHitSoftCylinderYAligned(const CHitSoftCylinderYAligned&) = default;
    CHitSoftCylinderYAligned& operator=(const CHitSoftCylinderYAligned&) = default;

    // The cylinder's values and worldSecondRadius = secondRadius x |row 0|.
    void updateShape(float stepFactor) override;
    float getTestRadius() const override { return worldRadius_ * radiusFactor_; }
    float getTestHeight() const override { return worldHeight_ * heightFactor_; }

    // Also refreshes the world second radius from the current world matrix.
    void setSecondRadius(float radius);
    void setSoftValue(float value) { softValue_ = value; }
    float getSecondRadius() const { return secondRadius_; }
    float getWorldSecondRadius() const { return worldSecondRadius_; }
    float getSoftValue() const { return softValue_; }
    float getRadiusFactor() const { return radiusFactor_; }
    float getHeightFactor() const { return heightFactor_; }

private:
    float secondRadius_ = 0.0f;
    float worldSecondRadius_ = 0.0f;
    float softValue_ = 1.0f;
    float radiusFactor_ = 1.0f;
    float heightFactor_ = 1.0f;
};
