#pragma once
// A line through a list of points, coloured from its start to its end colour, optionally textured
// along its length (scale and a scrolling offset) at a width. Recorded: Draw keeps the points it drew.
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/renderer.h"

namespace platform {

class Texture;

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

    float width() const { return width_; }
    void setWidth(float width) { width_ = width; }
    const Texture* texture() const { return texture_; }
    void setTexture(const Texture* texture) { texture_ = texture; }
    float textureScale() const { return textureScale_; }
    void setTextureScale(float scale) { textureScale_ = scale; }
    float textureOffset() const { return textureOffset_; }
    void setTextureOffset(float offset) { textureOffset_ = offset; }
    // Draws the current points: they become the drawn points.
    void Draw();
    int drawCount() const { return drawCount_; }
    const std::vector<Vector3>& drawnPositions() const { return drawn_; }

private:
    std::vector<Vector3> positions_;
    std::vector<Vector3> drawn_;
    const Texture* texture_ = nullptr;
    float width_ = 1.0f;
    float textureScale_ = 1.0f;
    float textureOffset_ = 0.0f;
    int drawCount_ = 0;
    Color startColor_;
    Color endColor_;
    bool useWorldSpace_ = true;
};

}  // namespace platform
