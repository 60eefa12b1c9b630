#pragma once
// The adjust overlay: it copies a source camera's pose and, when sphere pairs were pushed this
// update, merges them into one enclosing sphere and backs the camera away along its back axis until
// that sphere lies beyond the near clip. It runs whenever the component updates it, enabled or not;
// the pairs are forgotten after each update.
#include <array>
#include <cstddef>

#include "presentation/camera.h"

namespace zl::draw {

class CameraAdjust final : public Camera {
public:
    static constexpr std::size_t kPoolSize = 8;

    struct Sphere {
        BattleCore::Vector centre;
        float radius;
    };

    explicit CameraAdjust(const CameraEnvironment* environment = nullptr);

    void setSource(const Camera* source) { source_ = source; }
    // False (dropped) when the pool has no free record.
    bool pushPair(const Sphere& first, const Sphere& second);
    std::size_t queuedPairs() const { return queued_; }
    const Matrix& viewMatrix() const { return view_; }

    // The smallest sphere holding both.
    static Sphere enclose(const Sphere& a, const Sphere& b);

    void update() override;

private:
    Matrix view_{};
    const Camera* source_ = nullptr;
    std::array<std::array<Sphere, 2>, kPoolSize> pairs_{};
    std::size_t queued_ = 0;
};

}  // namespace zl::draw
