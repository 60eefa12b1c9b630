#pragma once
// A light on a scene object: what the sequencer's light events and the lighting code read and tween.
// Nothing is lit here; the values are kept for whoever reads them.
#include "platform/core/behaviour.h"
#include "platform/math/color.h"

namespace platform {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Behaviour {
public:
    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    float range() const { return range_; }
    void setRange(float range) { range_ = range; }
    // Degrees, of a spot light's cone.
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float angle) { spotAngle_ = angle; }

private:
    LightType type_ = LightType::Point;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
};

}  // namespace platform
