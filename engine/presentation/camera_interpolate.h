#pragma once
// The camera of a mode change: over a time in milliseconds of camera time it blends from the
// previous camera to the new one, its look target, viewing direction, distance, up vector and field
// of view apart, so that it swings around the target instead of cutting through it.
#include <cstdint>

#include "presentation/camera.h"

namespace zl::draw {

class CameraInterpolate final : public Camera {
public:
    static constexpr int32_t kStyleNone = 0;
    static constexpr int32_t kStyleLinear = 1;

    explicit CameraInterpolate(const CameraEnvironment* environment = nullptr);

    // From source (followed live, or copied once when snapshotSource is set) to target over timeMs;
    // the output starts at the source.
    void start(const Camera* source, const Camera* target, bool snapshotSource, float timeMs);
    void setStyle(int32_t style) { style_ = style; }
    void setTarget(const Camera* target) { target_ = target; }
    bool isBlending() const { return isEnabled() && style_ != kStyleNone && remaining_ > 0.0f; }
    float remainingTime() const { return remaining_; }
    int32_t stepCount() const { return steps_; }

    void update() override;

private:
    void linearStep(float frameTime);

    Camera sourceSnapshot_;
    Camera targetSnapshot_;
    const Camera* source_ = nullptr;
    const Camera* target_ = nullptr;
    int32_t style_ = kStyleNone;
    int32_t steps_ = 0;
    float remaining_ = 0.0f;
    float total_ = 0.0f;
    bool sourceIsSnapshot_ = false;
};

}  // namespace zl::draw
