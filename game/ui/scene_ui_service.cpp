/*
 * Lines up markers drawn by the viewer camera with objects seen by the world camera. Markers sit
 * in a list of handles in registration order, and the per-frame refresh as well as the
 * repositioning walk that list. AttachMarker therefore places a marker at once only if it was
 * registered before. SpawnInFrontOfViewer neither registers nor attaches what it makes; its caller
 * does that with the returned marker.
 */
#include "game/ui/scene_ui_service.h"

#include "game/framework/component_lookup.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"

// A miss is not remembered: while there is no service, each call repeats both lookups, the scene
// search included.
platform::Ref<SceneUiService> SceneUiService::get_Instance() {
    static platform::Ref<SceneUiService> cached;
    if (cached) return cached;
    if (SceneUiService* const found = ServiceLocator::Find<SceneUiService>()) {
        cached = platform::Ref<SceneUiService>(found);
    } else {
        cached = platform::Object::FindObjectOfType<SceneUiService>();
    }
    return cached;
}

// A null rig replaces the old one but leaves the viewer camera as it was. If the lookup on a new
// rig finds no camera, UpdateMarkersFor and SpawnInFrontOfViewer do nothing until one is set.
void SceneUiService::SetViewerRig(const platform::Ref<platform::GameObject>& rig) {
    viewerRig_ = rig;
    if (rig) viewerCamera_ = rig->GetComponent<platform::Camera>();
}

// When no object has the name, the camera set earlier stays.
void SceneUiService::FindWorldCamera() {
    if (const platform::Ref<platform::GameObject> found = platform::GameObject::Find(worldCameraName))
        worldCamera_ = found->GetComponent<platform::Camera>();
}

void SceneUiService::RefreshMarkers() {
    // By index with the count read again: a marker's Refresh may register or take out markers.
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        // The handle gives null for a marker that is gone; its entry is passed over and stays in
        // the list. A marker registered during the pass is appended, so the same pass still
        // reaches it.
        if (IWorldMarker* const marker = markers_[i].get()) marker->Refresh();
    }
}

void SceneUiService::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // Only the registrations go; the marker objects are not destroyed here.
    markers_.clear();
}

// The handle is in the list before OnRegistered runs, so the callback can already rely on the
// registration.
void SceneUiService::RegisterMarker(IWorldMarker& marker) {
    markers_.emplace_back(&marker);
    marker.OnRegistered();
}

// A marker registered twice needs two calls. The return straight after the erase matters, because
// erasing invalidates the iterator.
void SceneUiService::UnregisterMarker(const IWorldMarker& marker) {
    for (auto it = markers_.begin(); it != markers_.end(); ++it) {
        if (it->holds(&marker)) {
            markers_.erase(it);
            return;
        }
    }
}

void SceneUiService::RemoveMarker(IWorldMarker& marker) {
    // Whether the marker still lives is read from its registration: a marker component already freed
    // is only taken out, never touched.
    bool alive = true;
    for (auto it = markers_.begin(); it != markers_.end(); ++it) {
        if (!it->holds(&marker)) continue;
        // Read before the erase, which destroys the handle that knows the answer. A marker that
        // was never registered leaves alive at true and is touched below, so the caller must pass
        // a living one in that case.
        alive = static_cast<bool>(*it);
        markers_.erase(it);
        break;
    }
    if (!alive) return;
    if (const platform::Ref<platform::GameObject> object = marker.get_MarkerObject())
        platform::Object::Destroy(object);
}

// The target has to be set first: UpdateMarkersFor picks markers by comparing their target, and
// would otherwise pass this one over.
void SceneUiService::AttachMarker(IWorldMarker& marker, const platform::Ref<WorldMarkerTarget>& target) {
    if (!target) return;
    marker.SetTarget(target);
    UpdateMarkersFor(target);
    target->set_Marker(&marker);
}

void SceneUiService::UpdateMarkersFor(const platform::Ref<WorldMarkerTarget>& target) {
    if (!worldCamera_ || !viewerCamera_ || !target) return;
    // The viewport point links the two cameras. A target in the middle of the world view at depth
    // 20 gives (0.5, 0.5, 20), which the viewer camera turns into the point 20 units ahead in the
    // middle of its own view. It is computed once and used for each marker on this target.
    const platform::Vector3 viewport = worldCamera_->WorldToViewportPoint(target->transform().position());
    const platform::Vector3 point = viewerCamera_->ViewportToWorldPoint(viewport);
    const WorldMarkerTarget* const wanted = target.get();
    for (const WorldMarkerHandle& handle : markers_) {
        IWorldMarker* const marker = handle.get();
        if (!marker) continue;
        if (!marker->get_MarkerObject()) continue;
        if (marker->get_Target().get() == wanted) marker->UpdatePosition(*viewerCamera_, point);
    }
}

IWorldMarker* SceneUiService::SpawnInFrontOfViewer(const platform::Ref<platform::GameObject>& prefab,
                                                   const platform::Vector3& eulerOffset) {
    if (!prefab || !viewerCamera_) return nullptr;
    const platform::Ref<platform::GameObject> copy =
        viewerRig_ ? platform::Object::Instantiate(prefab, &viewerRig_->transform(), false)
                   : platform::Object::Instantiate(prefab);
    IWorldMarker* const marker = copy ? ComponentLookup::Find<IWorldMarker>(*copy) : nullptr;
    if (!marker) {
        DebugLog::LogError(kNoMarker + prefab->name());
        return nullptr;
    }
    const platform::Transform& camera = viewerCamera_->transform();
    // With the default distance of 10 and a camera at (0, 1, 0) looking along +Z, toFront is (0,
    // 0, 10) and base is (0, 1, 10); the marker's own offset is then added to base.
    const platform::Vector3 toFront = camera.forward() * spawnDistance;
    const platform::Vector3 base = camera.position() + toFront;
    copy->transform().setPosition(base + marker->GetPlacementOffset(base, toFront));
    // The camera's rotation stands on the left, so the Euler angles turn the copy about the
    // camera's axes and not the world's.
    copy->transform().setRotation(camera.rotation() * platform::Quaternion::Euler(eulerOffset));
    return marker;
}
