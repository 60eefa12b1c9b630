#pragma once
// A melee weapon's trail: each frame it records where its two anchors are, fits a Catmull-Rom spline
// through the latest records and rebuilds a ribbon of fixed resolution along it, drawn directly or
// carried by a mesh object of its own. A fade shortens the ribbon toward its head, then switches it off.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/debug/effects/trail_element.h"
#include "game/debug/effects/trail_element_pool.h"
#include "game/debug/effects/trail_spline.h"
#include "game/debug/effects/trail_vertex_pool.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

class WeaponTrail : public platform::Behaviour {
public:
    bool separateObject = false;
    std::string sortingLayerName;
    int sortingOrder = 0;
    platform::Ref<platform::Transform> startAnchor;
    platform::Ref<platform::Transform> endAnchor;
    int maxFrames = 14;
    int granularity = 60;
    platform::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Ref<platform::Material> material;

    void Init();
    void Activate();
    void Deactivate();
    void StopSmoothly(float seconds);
    platform::Vector3 GetCenter() const;

    float trailWidth() const { return trailWidth_; }
    bool initialised() const { return initialised_; }
    bool fading() const { return fading_; }
    float fadeFraction() const { return fadeFraction_; }
    float fadeTime() const { return fadeTime_; }
    const std::vector<std::shared_ptr<TrailElement>>& snapshots() const { return snapshots_; }
    TrailElementPool* elementPool() const { return elementPool_ ? &*elementPool_ : nullptr; }
    TrailSpline& spline() { return spline_; }
    TrailVertexPool* vertexPool() const { return vertexPool_ ? &*vertexPool_ : nullptr; }
    const TrailVertexSegment& segment() const { return segment_; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateIndices();
    void UpdateVertices();
    void UpdateSpline();
    platform::Vector3 StartPosition() const { return startAnchor ? startAnchor->position() : platform::Vector3{}; }
    platform::Vector3 EndPosition() const { return endAnchor ? endAnchor->position() : platform::Vector3{}; }

    float trailWidth_ = 0.0f;
    std::vector<std::shared_ptr<TrailElement>> snapshots_;
    mutable std::optional<TrailElementPool> elementPool_;
    TrailSpline spline_;
    float fadeFraction_ = 1.0f;
    bool fading_ = false;
    float fadeTime_ = 1.0f;
    float fadeElapsed_ = 0.0f;
    mutable std::optional<TrailVertexPool> vertexPool_;
    TrailVertexSegment segment_;
    bool initialised_ = false;
};
