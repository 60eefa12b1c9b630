/*
 * Draw copies the points, so later edits leave the drawn ones alone until the next Draw;
 * SetPosition ignores an index outside the current count.
 */
#include "platform/render/line_renderer.h"

namespace platform {

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::Draw() {
    drawn_ = positions_;
    ++drawCount_;
}

}  // namespace platform
