#pragma once
// A line through a list of points, coloured from its start to its end colour. Recorded.
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/renderer.h"

namespace platform {

class LineRenderer final : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    void SetPosition(int index, const Vector3& position);
    // The point, or zero out of range.
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    Color startColor() const { return startColor_; }
    void setStartColor(const Color& color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void setEndColor(const Color& color) { endColor_ = color; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool on) { useWorldSpace_ = on; }

private:
    std::vector<Vector3> positions_;
    Color startColor_;
    Color endColor_;
    bool useWorldSpace_ = true;
};

}  // namespace platform
