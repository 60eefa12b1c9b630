#pragma once
// The scene UI service: holds the panel object of the shared scene UI and the viewer rig, whose camera
// draws the markers, and keeps the markers on their targets. Every frame, after the cameras moved, it
// refreshes the registered markers; a target's markers are moved onto it with UpdateMarkersFor. The
// scene's start-up creates it, hands it the rig and registers it. Main thread only.
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/world_marker.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"

class WorldMarkerTarget;

class SceneUiService : public BaseBehaviour {
public:
    // The scene object whose camera is the world camera.
    static constexpr const char* kWorldCameraName = "WorldCamera";
    static constexpr float kDefaultSpawnDistance = 10.0f;
    static constexpr const char* kNoMarker = "SceneUiService: the spawned object carries no marker: ";

    // The cached service, refilled from the service locator (else the scene) while it is empty or
    // destroyed; null when there is none.
    static platform::Ref<SceneUiService> get_Instance();

    void Setup(platform::GameObject* panel) { panel_ = platform::Ref<platform::GameObject>(panel); }
    const platform::Ref<platform::GameObject>& get_Panel() const { return panel_; }

    // The rig object, shown only in the character viewer; new marker objects go under it.
    const platform::Ref<platform::GameObject>& get_ViewerRig() const { return viewerRig_; }
    void set_ViewerRig(const platform::Ref<platform::GameObject>& rig) { viewerRig_ = rig; }
    // The rig, and its camera as the viewer camera.
    void SetViewerRig(const platform::Ref<platform::GameObject>& rig);
    const platform::Ref<platform::Camera>& get_ViewerCamera() const { return viewerCamera_; }
    void set_ViewerPanel(const platform::Ref<platform::Camera>& camera) { viewerCamera_ = camera; }
    const platform::Ref<platform::Camera>& get_WorldCamera() const { return worldCamera_; }
    void set_WorldCamera(const platform::Ref<platform::Camera>& camera) { worldCamera_ = camera; }
    float spawnDistance = kDefaultSpawnDistance;
    std::string worldCameraName = kWorldCameraName;

    // The world camera, found by its object's name.
    void FindWorldCamera();
    // Refresh on every registered marker, in order.
    void RefreshMarkers();

    // Appends the marker (a second time too), then tells it.
    void RegisterMarker(IWorldMarker& marker);
    // Takes out its first registration; the marker's object stays.
    void UnregisterMarker(const IWorldMarker& marker);
    // Takes out its first registration and destroys its object at the end of the frame.
    void RemoveMarker(IWorldMarker& marker);
    // The marker follows the target from now on; nothing without a target.
    void AttachMarker(IWorldMarker& marker, const platform::Ref<WorldMarkerTarget>& target);
    // Moves the target's markers to the point of the viewer camera with the target's viewport position
    // and depth in the world camera; nothing without both cameras and the target.
    void UpdateMarkersFor(const platform::Ref<WorldMarkerTarget>& target);
    // A copy of the prefab under the rig, in front of the viewer camera at the spawn distance (plus the
    // marker's correction), turned as the camera and then by the Euler angles (degrees); its marker.
    IWorldMarker* SpawnInFrontOfViewer(const platform::Ref<platform::GameObject>& prefab,
                                       const platform::Vector3& eulerOffset);

    std::size_t markerCount() const { return markers_.size(); }

protected:
    void Start() override { FindWorldCamera(); }
    void LateUpdate() override { RefreshMarkers(); }
    void OnDestroy() override;

private:
    platform::Ref<platform::GameObject> panel_;
    platform::Ref<platform::GameObject> viewerRig_;
    platform::Ref<platform::Camera> worldCamera_;
    platform::Ref<platform::Camera> viewerCamera_;
    std::vector<WorldMarkerHandle> markers_;
};
