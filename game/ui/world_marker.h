#pragma once
// A marker: a small 3-D interface object (a label, a button) drawn by the scene UI's viewer camera and
// kept where its target stands in the world camera's picture. Marker components implement it; the
// scene UI service moves them (SceneUiService::UpdateMarkersFor).
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
}
class WorldMarkerTarget;

class IWorldMarker {
public:
    virtual ~IWorldMarker() = default;

    // Every frame, for each registered marker.
    virtual void Refresh() = 0;
    // Moves the marker to a point of the viewer camera's space.
    virtual void UpdatePosition(platform::Camera& viewerCamera, const platform::Vector3& worldPoint) = 0;
    // The marker's own correction to the position it is spawned at.
    virtual platform::Vector3 GetPlacementOffset(const platform::Vector3& position,
                                                 const platform::Vector3& offsetFromCamera) = 0;
    // Once, when registered.
    virtual void OnRegistered() = 0;
    // Shows or hides the marker; the service never calls it.
    virtual void SetMarkerVisible(bool visible) = 0;
    // The object that carries the marker, destroyed when the marker is removed.
    virtual platform::Ref<platform::GameObject> get_MarkerObject() const = 0;
    virtual platform::Ref<WorldMarkerTarget> get_Target() const = 0;
    virtual void SetTarget(const platform::Ref<WorldMarkerTarget>& target) = 0;
    // The target's button was clicked.
    virtual void OnTargetClicked() = 0;
};

// A marker held with its lifetime: a marker that is a scene object counts as gone once destroyed, so a
// holder never calls into a freed component. Other markers live as long as their owner keeps them.
class WorldMarkerHandle {
public:
    WorldMarkerHandle() = default;
    WorldMarkerHandle(IWorldMarker* marker)  // NOLINT(google-explicit-constructor): a handle of it
        : marker_(marker),
          life_(dynamic_cast<platform::Object*>(marker)),
          isObject_(life_.get() != nullptr) {}

    // The marker, or null once its object was destroyed.
    IWorldMarker* get() const { return isObject_ && !life_ ? nullptr : marker_; }
    explicit operator bool() const { return get() != nullptr; }
    // The same marker (alive or not).
    bool holds(const IWorldMarker* marker) const { return marker_ == marker; }

private:
    IWorldMarker* marker_ = nullptr;
    platform::Ref<platform::Object> life_;
    bool isObject_ = false;
};
