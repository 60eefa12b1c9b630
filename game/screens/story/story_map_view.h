#pragma once
// The 3-D chapter map seen from above: places node views from their definitions' map coordinates,
// draws the paths between them as ribbons, adds random decorations, and moves the map camera: drags
// pan it inside bounds computed from the nodes, the two-finger scale changes its height, and focusing
// glides it to a point inside the hard limits.
#include <cstdint>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/screens/story/story_map_renderer.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

class GestureRecognizer;

class StoryMapView : public BaseBehaviour, public IStoryMapRenderer {
public:
    static constexpr int kFocusEaseInOutCubic = 7;

    platform::Ref<platform::Component> cameraRig;
    platform::Ref<platform::Transform> contentRoot;
    std::vector<platform::Ref<platform::GameObject>> decorationPrefabs;
    platform::Vector3 focusOffset;
    float panSpeed = 5.0f;
    float mapMinX = 0.0f;
    float mapMaxX = 0.0f;
    float mapMinZ = 0.0f;
    float mapMaxZ = 0.0f;
    float limitMinX = -10.0f;
    float limitMaxX = 200.0f;
    float limitMinZ = -160.0f;
    float limitMaxZ = 160.0f;
    float limitMinY = 0.0f;
    float limitMaxY = 0.0f;
    float boundsMarginMaxX = 60.0f;
    float boundsMarginMinX = 300.0f;
    float boundsMarginZ = 55.0f;
    float focusDuration = 0.75f;
    int focusEase = kFocusEaseInOutCubic;
    float boundsMinX = 0.0f;
    float boundsMaxX = 0.0f;
    float boundsMinZ = 0.0f;
    float boundsMaxZ = 0.0f;
    platform::Vector3 pathLift{0.0f, 10.0f, 0.0f};
    bool dragging = false;
    bool inputEnabled = false;
    platform::Vector3 lastDragPoint;
    platform::Ref<platform::Object> extra;

    ChapterMapView* get_MapView() const { return mapView_; }
    void set_MapView(ChapterMapView* map) { mapView_ = map; }
    const platform::Vector3& get_FocusOffset() const { return focusOffset; }

    // The gesture handlers; input stays off until then.
    void SubscribeInput();
    void ClearMap() override;
    void AttachToMap(platform::Transform& child, bool decorate);
    void PlaceNode(StoryNodeView& node) override;
    void PlacePath(StoryPathSegment& segment) override;
    void ComputeBounds() override;
    void FocusOnPoint(const platform::Vector3& point);
    void FocusOnCentre(const std::vector<platform::Ref<StoryNodeView>>& views) override;
    void SetOwner(ChapterMapView* owner) override { mapView_ = owner; }
    // The map's lock: a locked map ignores drags.
    void SetInput(bool enabled) override { inputEnabled = enabled; }

    void OnDragBegin(const platform::Vector2& point);
    void OnDrag(const platform::Vector2& point);
    void OnDragEnd();
    void OnScale(float scaleDelta);

    // Mathf.Clamp: a minimum above the maximum gives the minimum below it and the maximum otherwise.
    static float Clamp(float value, float minimum, float maximum);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPanRecognized(GestureRecognizer& recognizer, platform::GameObject* hit);
    void OnPanCompleted(GestureRecognizer& recognizer, platform::GameObject* hit);
    void OnPinchRecognized(GestureRecognizer& recognizer, platform::GameObject* hit);

    ChapterMapView* mapView_ = nullptr;
    bool subscribed_ = false;
    bool panning_ = false;
};
