/*
 * Builds the geometry of a thick line as points arrive and draws it from a camera callback.
 * points_ holds the input and vertices_ the resulting quads, four entries each; AddPoint extends
 * both, and RemoveLastPoint undoes it by relying on fixed vertex counts per point. Activation
 * subscribes to the cameras, while deactivation and destruction unsubscribe.
 */
#include "game/backend/misc/line_strip_renderer.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/color.h"
#include "platform/render/gl.h"

using platform::Vector3;

LineStripRenderer::~LineStripRenderer() {
    // Keeps the camera's receiver list from holding a pointer to a destroyed object if no
    // deactivation came first.
    platform::Camera::RemoveRenderReceiver(this);
}

void LineStripRenderer::OnActivated() {
    BaseBehaviour::OnActivated();
    platform::Camera::AddRenderReceiver(this);
}

void LineStripRenderer::OnDeactivated() {
    BaseBehaviour::OnDeactivated();
    platform::Camera::RemoveRenderReceiver(this);
}

void LineStripRenderer::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    vertices_.push_back(d);
}

void LineStripRenderer::AddPoint(float x, float y, float z) {
    const Vector3 p{x, y, z};
    points_.push_back(p);
    if (points_.size() < 2) return;
    const Vector3 q = points_[points_.size() - 2];
    Vector3 qPlus, qMinus, pMinus, pPlus;
    // A horizontal segment needs its own case because the slope below divides by the difference in
    // y.
    if (q.y == p.y) {
        qPlus = {q.x, q.y + Width, p.z};
        qMinus = {q.x, q.y - Width, p.z};
        pMinus = {p.x, p.y - Width, p.z};
        pPlus = {p.x, p.y + Width, p.z};
    } else {
        // s is the slope of the perpendicular and d its x step, chosen so that the offset is Width
        // long. From (0,0) to (3,4) with Width 0.1, s is -0.75 and d is 0.08, an offset of (0.08,
        // -0.06).
        const float s = -(q.x - p.x) / (q.y - p.y);
        const float d = std::sqrt(Width * Width / (s * s + 1.0f));
        qPlus = {q.x + d, q.y + s * d, p.z};
        qMinus = {q.x - d, q.y - s * d, p.z};
        pMinus = {p.x - d, p.y - s * d, p.z};
        pPlus = {p.x + d, p.y + s * d, p.z};
    }
    // Must run before the new quads are added, because it takes the last two vertices as the end
    // of the previous segment.
    AddCorner(qPlus, qMinus);
    AddQuad(pPlus, pMinus, qMinus, qPlus);
    // Has to come last: it ends in pMinus and pPlus, the pair the next corner starts from.
    AddQuad(qPlus, qMinus, pMinus, pPlus);
}

// The plus and minus sides can swap between segments, so both pairings are added, each in both
// facings. The first segment finds no vertices and gets no corner.
void LineStripRenderer::AddCorner(const Vector3& qPlus, const Vector3& qMinus) {
    if (vertices_.size() < 3) return;
    const Vector3 a = vertices_[vertices_.size() - 2];
    const Vector3 b = vertices_.back();
    AddQuad(a, b, qPlus, qMinus);
    AddQuad(a, b, qMinus, qPlus);
    AddQuad(qMinus, qPlus, b, a);
    AddQuad(qPlus, qMinus, b, a);
}

void LineStripRenderer::RemoveLastPoint() {
    if (points_.empty()) return;
    // A third or later point added 16 corner and 8 segment vertices, the second only 8, the first
    // none. Removing the third of three points takes 32 vertices down to 8.
    const std::size_t remove = points_.size() > 2 ? 24 : points_.size() == 2 ? 8 : 0;
    vertices_.resize(vertices_.size() - std::min(remove, vertices_.size()));
    points_.pop_back();
}

void LineStripRenderer::Clear() {
    vertices_.clear();
    points_.clear();
}

void LineStripRenderer::OnRenderObject() {
    if (!LineMaterial) return;
    const platform::Camera* camera = platform::Camera::current();
    const int layer = gameObject().layer();
    if (!camera || layer < 0 || layer > 31 || (camera->cullingMask() & (1 << layer)) == 0) return;
    if (!platform::GL::SetPass(*LineMaterial, 0)) return;
    const platform::Transform& transform = gameObject().transform();
    // Transforming the origin and the unit axes recovers the object's matrix; subtracting the
    // origin leaves the axes free of translation.
    const Vector3 origin = transform.TransformPoint({0.0f, 0.0f, 0.0f});
    const Vector3 x = transform.TransformPoint({1.0f, 0.0f, 0.0f}) - origin;
    const Vector3 y = transform.TransformPoint({0.0f, 1.0f, 0.0f}) - origin;
    const Vector3 z = transform.TransformPoint({0.0f, 0.0f, 1.0f}) - origin;
    platform::GL::PushMatrix();
    platform::GL::MultMatrix(
        {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1});
    platform::GL::Begin(platform::GL::QUADS);
    const platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        platform::GL::Vertex(vertices_[i]);
        if (i > 0) platform::GL::DebugLine(vertices_[i - 1], vertices_[i], red, kDebugLineSeconds);
    }
    platform::GL::End();
    platform::GL::PopMatrix();
}
