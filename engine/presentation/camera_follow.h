#pragma once
// The follow overlay: it copies a source camera's pose and corrects it so that the focus spheres
// pushed this update stay in view, by moving back (dolly), widening the field of view (widen) or
// turning toward them (turn), as its flags say. The spheres are forgotten after each update.
#include <array>
#include <cstddef>
#include <cstdint>

#include "presentation/camera.h"

namespace zl::draw {

class CameraFollow final : public Camera {
public:
    static constexpr uint32_t kDolly = 1;
    static constexpr uint32_t kWiden = 2;
    static constexpr uint32_t kTurn = 4;
    static constexpr std::size_t kPoolSize = 8;

    explicit CameraFollow(const CameraEnvironment* environment = nullptr);

    void setSource(const Camera* source) { source_ = source; }
    // False (dropped) when the pool has no free record.
    bool pushSphere(const BattleCore::Vector& centre, float radius);
    std::size_t queuedSpheres() const { return queued_; }
    void setFlags(uint32_t flags) { flags_ = flags; }
    void setFarthestDistance(float distance) { farthest_ = distance; }
    void setNearestDistance(float distance) { nearest_ = distance; }
    const Matrix& viewMatrix() const { return view_; }

    void update() override;

private:
    struct Sphere {
        BattleCore::Vector centre;
        float radius;
    };

    BattleCore::Vector toView(const BattleCore::Vector& point) const;
    void dolly(const Sphere& sphere);
    void widen(const Sphere& sphere);
    void turn(const Sphere& sphere);
    void refreshView() { getViewMatrix(&view_); }

    Matrix view_{};
    const Camera* source_ = nullptr;
    std::array<Sphere, kPoolSize> spheres_{};
    std::size_t queued_ = 0;
    uint32_t flags_ = kDolly;
    float farthest_ = 999.0f;
    float nearest_ = 0.0f;
};

}  // namespace zl::draw
