/*
 * Turns the motion of two anchors into a ribbon mesh. Update refreshes the head snapshot, records
 * a new one behind it, copies the snapshots into the spline's control points and samples the
 * spline into the vertex pool; LateUpdate then uploads the pool. Init must have built the pools
 * before any of this, and the per-frame methods return early until it has. Snapshots run from
 * newest to oldest, so index 0 is the head in both the list and the spline.
 */
#include "game/debug/effects/weapon_trail.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

void WeaponTrail::Start() {
    initialised_ = false;
    Init();
}

void WeaponTrail::Init() {
    // Makes repeated calls harmless, which Activate relies on.
    if (initialised_) return;
    elementPool_.emplace(maxFrames);
    // Measured once: later frames take only the ribbon's direction from the anchors, not its
    // width.
    trailWidth_ = (StartPosition() - EndPosition()).magnitude();
    vertexPool_.reset();
    vertexPool_.emplace(material, *this);
    // Each row across the ribbon has 3 vertices and each gap between rows has 4 triangles.
    // granularity must keep this value afterwards, since UpdateVertices loops over it inside the
    // reserved segment.
    segment_ = vertexPool_->GetVertices(granularity * 3, (granularity - 1) * 12);
    UpdateIndices();
    snapshots_.clear();
    // Room for the head and max-frames records, so recording never reallocates.
    snapshots_.reserve(static_cast<std::size_t>(maxFrames > 0 ? maxFrames : 0) + 2);
    snapshots_.push_back(std::make_shared<TrailElement>(StartPosition(), EndPosition()));
    snapshots_.push_back(std::make_shared<TrailElement>(StartPosition(), EndPosition()));
    spline_.Clear();
    for (int i = 0; i < maxFrames; ++i) spline_.AddControlPoint(GetCenter(), StartPosition() - EndPosition());
    initialised_ = true;
}

// Moves the existing snapshots to the anchors' current place, so the ribbon does not stretch from
// where it was last shown. Clearing the fade state matters too, or the next Update would carry on
// an old fade.
void WeaponTrail::Activate() {
    Init();
    gameObject().SetActive(true);
    vertexPool_->SetMeshObjectActive(true);
    fading_ = false;
    fadeFraction_ = 1.0f;
    fadeTime_ = 1.0f;
    fadeElapsed_ = 0.0f;
    for (std::size_t i = 0; i < snapshots_.size(); ++i) {
        snapshots_[i]->startPosition = StartPosition();
        snapshots_[i]->endPosition = EndPosition();
        if (static_cast<int>(i) < spline_.controlPointCount()) {
            TrailSplinePoint& point = spline_.ControlPoint(static_cast<int>(i));
            point.position = snapshots_[i]->center();
            point.normal = snapshots_[i]->endPosition - snapshots_[i]->startPosition;
        }
    }
    spline_.RefreshSpline();
    UpdateVertices();
}

void WeaponTrail::Deactivate() {
    gameObject().SetActive(false);
    // The mesh object is not a child of this one, so it has to be switched separately.
    if (vertexPool_) vertexPool_->SetMeshObjectActive(false);
}

// Only sets the duration; the elapsed time is zeroed in Activate. With 0.3 seconds, 0.15 elapsed
// leaves a fraction of 0.5.
void WeaponTrail::StopSmoothly(float seconds) {
    fading_ = true;
    fadeTime_ = seconds;
}

platform::Vector3 WeaponTrail::GetCenter() const { return (StartPosition() + EndPosition()) * 0.5f; }

void WeaponTrail::Update() {
    if (!initialised_) return;
    snapshots_[0]->startPosition = StartPosition();
    snapshots_[0]->endPosition = EndPosition();

    std::shared_ptr<TrailElement> record = elementPool_->Get();
    record->startPosition = StartPosition();
    record->endPosition = EndPosition();
    // The oldest record goes back to the element pool before the insertion, so the list stays at
    // maxFrames: 14 drops to 13 and returns to 14.
    if (static_cast<int>(snapshots_.size()) >= maxFrames) {
        elementPool_->Release(snapshots_.back());
        snapshots_.pop_back();
    }
    // Goes in behind the head, which is overwritten every frame while the records keep their
    // positions.
    snapshots_.insert(snapshots_.begin() + 1, std::move(record));

    UpdateSpline();

    if (fading_) {
        fadeElapsed_ += platform::Time::deltaTime();
        fadeFraction_ = 1.0f - fadeElapsed_ / fadeTime_;
        if (fadeFraction_ < 0.0f) Deactivate();
    }
    UpdateVertices();
}

void WeaponTrail::UpdateSpline() {
    // The spline has maxFrames points from the start, more than there are snapshots in the first
    // frames.
    const int count = std::min(static_cast<int>(snapshots_.size()), spline_.controlPointCount());
    for (int i = 0; i < count; ++i) {
        const TrailElement& element = *snapshots_[static_cast<std::size_t>(i)];
        TrailSplinePoint& point = spline_.ControlPoint(i);
        point.position = element.center();
        point.normal = element.endPosition - element.startPosition;
    }
    spline_.RefreshSpline();
}

void WeaponTrail::LateUpdate() {
    if (initialised_) vertexPool_->LateUpdate();
}

void WeaponTrail::OnDestroy() {
    if (initialised_) vertexPool_->Destroy();
}

void WeaponTrail::UpdateVertices() {
    TrailVertexPool& pool = *vertexPool_;
    for (int i = 0; i < granularity; ++i) {
        const float c = static_cast<float>(i) / static_cast<float>(granularity);
        // The fade shortens the sampled length but the uvs keep c, so the whole texture is
        // squeezed into what remains. At a fraction of 0.5, row 30 of 60 samples 0.25 and keeps v
        // = 0.5.
        const float s = c * fadeFraction_;
        const platform::Vector3 p = spline_.InterpolateByLen(s);
        const platform::Vector3 h = spline_.InterpolateNormalByLen(s).normalized() * trailWidth_ * 0.5f;
        const auto v = static_cast<std::size_t>(segment_.vertexStart + 3 * i);
        pool.vertices[v] = p + h;
        pool.vertices[v + 1] = p;
        pool.vertices[v + 2] = p - h;
        pool.colors[v] = pool.colors[v + 1] = pool.colors[v + 2] = color;
        pool.uvs[v] = {0.0f, c};
        pool.uvs[v + 1] = {0.5f, c};
        pool.uvs[v + 2] = {1.0f, c};
    }
    pool.verticesChanged = pool.colorsChanged = pool.uvsChanged = true;
}

// Joins each row to the next, relying on the edge, centre, edge order written by UpdateVertices.
// For b = 0 the triangles are (3,4,0), (4,1,0), (4,5,1) and (5,2,1). The layout does not depend on
// positions, so Init writes it once.
void WeaponTrail::UpdateIndices() {
    TrailVertexPool& pool = *vertexPool_;
    for (int i = 0; i + 1 < granularity; ++i) {
        const int b = segment_.vertexStart + 3 * i;
        const auto j = static_cast<std::size_t>(segment_.indexStart + 12 * i);
        const int quad[12] = {b + 3, b + 4, b, b + 4, b + 1, b, b + 4, b + 5, b + 1, b + 5, b + 2, b + 1};
        for (std::size_t k = 0; k < 12; ++k) pool.indices[j + k] = quad[k];
    }
    pool.indicesChanged = true;
}
