/*
 * Places a chapter's nodes and path ribbons under one content root and moves the camera rig above
 * them. Nodes have to be placed before paths are drawn or bounds computed, because both steps read
 * the node views' current positions. Pan and pinch reports end in OnDrag and OnScale, which move
 * the rig at once, while FocusOnPoint tweens it. Drags obey the computed bounds and then the hard
 * limits; focusing and scaling obey the hard limits alone.
 */
#include "game/screens/story/story_map_view.h"

#include "game/data/story_node.h"
#include "game/data/story_node_definition.h"
#include "game/debug/visual/procedural_mesh_builder.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_path_segment.h"
#include "game/ui/gestures/screen_raycast_controller.h"
#include "platform/tween/tween.h"

// The order of the tests decides what crossed limits give: with minimum 10 and maximum 0, a value
// of 5 returns 10 and a value of 12 returns 0.
float StoryMapView::Clamp(float value, float minimum, float maximum) {
    if (value < minimum) return minimum;
    if (value > maximum || minimum > maximum) return maximum;
    return value;
}

void StoryMapView::Start() {
    SubscribeInput();
}

// May be called repeatedly: the flag keeps the handlers from being added twice, while input is
// switched on again each time.
void StoryMapView::SubscribeInput() {
    ScreenRaycastController& controller = ScreenRaycastController::get_Instance();
    if (!subscribed_) {
        controller.OnPanRecognized.Add({this, &StoryMapView::OnPanRecognized});
        controller.OnPanCompleted.Add({this, &StoryMapView::OnPanCompleted});
        controller.OnPinchRecognized.Add({this, &StoryMapView::OnPinchRecognized});
        subscribed_ = true;
    }
    inputEnabled = true;
}

void StoryMapView::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // Without a subscription there is nothing to remove, so the controller is not even requested.
    if (!subscribed_) return;
    ScreenRaycastController& controller = ScreenRaycastController::get_Instance();
    controller.OnPanRecognized.Remove({this, &StoryMapView::OnPanRecognized});
    controller.OnPanCompleted.Remove({this, &StoryMapView::OnPanCompleted});
    controller.OnPinchRecognized.Remove({this, &StoryMapView::OnPinchRecognized});
    subscribed_ = false;
}

// Destroys everything parented to the content root, so paths and decorations go together with the
// nodes.
void StoryMapView::ClearMap() {
    if (contentRoot) GameObjectUtil::DestroyChildren(*contentRoot);
}

void StoryMapView::AttachToMap(platform::Transform& child, bool decorate) {
    child.SetParent(contentRoot.get(), false);
    if (!decorate) return;
    RandomSource* const random = ServiceLocator::Find<RandomSource>();
    // A missing random service gives a null prefab too and ends in the same log line as an empty
    // list.
    const platform::Ref<platform::GameObject> prefab = random ? random->Pick(decorationPrefabs) : nullptr;
    // An empty list (or a destroyed prefab) is a scene set-up error: nothing to copy.
    if (!prefab) {
        DebugLog::LogError(StoryNames::kNoDecoration);
        return;
    }
    const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(prefab);
    copy->transform().SetParent(&child, false);
}

// A view without a node or definition is still parented to the map but keeps its position.
void StoryMapView::PlaceNode(StoryNodeView& node) {
    AttachToMap(node.transform(), false);
    const StoryNode* storyNode = node.GetStoryNode();
    if (!storyNode || !storyNode->Definition) return;
    const StoryNodeDefinition& definition = *storyNode->Definition;
    // The axes are crossed: MapV runs along x and MapU along z. With x from 0 to 200, a MapV of
    // 0.25 gives x = 50. Nothing is clamped, so a coordinate outside 0 to 1 lands outside the map
    // range.
    node.transform().setPosition({mapMinX + (mapMaxX - mapMinX) * definition.MapV, definition.MapHeight,
                                  mapMinZ + (mapMaxZ - mapMinZ) * definition.MapU});
}

void StoryMapView::PlacePath(StoryPathSegment& segment) {
    AttachToMap(segment.transform(), false);
    const platform::Ref<ProceduralMeshBuilder> builder = segment.GetComponent<ProceduralMeshBuilder>();
    const StoryNodeView* from = segment.get_FromView();
    const StoryNodeView* to = segment.get_ToView();
    if (!builder || !from || !to) return;
    // The old points go first, so placing a segment again replaces its ribbon instead of extending
    // it.
    builder->ClearPoints();
    const platform::Vector3 start = from->transform().position();
    const platform::Vector3 end = to->transform().position();
    const platform::Vector3 direction = end - start;
    builder->AddPoint(start + pathLift, direction);
    builder->AddPoint(end + pathLift, direction);
    builder->Rebuild();
}

void StoryMapView::ComputeBounds() {
    if (!mapView_) return;
    const std::vector<platform::Ref<StoryNodeView>> nodes = mapView_->Nodes();
    // Without an owner or nodes the previous bounds stay in force.
    if (nodes.empty()) return;
    const platform::Vector3 first = nodes.front()->transform().position();
    float minX = first.x, maxX = first.x, minZ = first.z, maxZ = first.z;
    for (const platform::Ref<StoryNodeView>& node : nodes) {
        node->BindOpponent();
        const platform::Vector3 p = node->transform().position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    for (const platform::Ref<StoryPathSegment>& segment : mapView_->Segments()) segment->Refresh(mapView_);
    // Both x margins are subtracted, so the window shifts towards lower x, while the z margins
    // shrink it from both sides. Nodes spanning x 0 to 400 and z -100 to 100 give, with the
    // default margins, x -300 to 340 and z -45 to 45.
    boundsMinX = minX - boundsMarginMinX;
    boundsMaxX = maxX - boundsMarginMaxX;
    boundsMinZ = minZ + boundsMarginZ;
    boundsMaxZ = maxZ - boundsMarginZ;
}

void StoryMapView::FocusOnPoint(const platform::Vector3& point) {
    if (!cameraRig) return;
    platform::Transform& rig = cameraRig->transform();
    // A glide still running would keep writing the rig's position against the new one, so tweens
    // on both the transform and its object are cancelled.
    platform::Tween::Cancel(rig);
    platform::Tween::Cancel(rig.gameObject());
    const platform::Vector3 target = point + focusOffset;
    // Focus ignores the pan bounds: only the hard limits hold.
    const platform::Vector3 clamped{Clamp(target.x, limitMinX, limitMaxX), Clamp(target.y, limitMinY, limitMaxY),
                                    Clamp(target.z, limitMinZ, limitMaxZ)};
    platform::Tween& move =
        platform::Tween::Move(rig, rig.position(), clamped, focusDuration).setEase(focusEase);
    if (mapView_) {
        // The map may go before the move ends.
        const platform::Ref<ChapterMapView> map(mapView_);
        move.setOnComplete([map] {
            if (map) map->OnFocusDone();
        });
    }
}

void StoryMapView::FocusOnCentre(const std::vector<platform::Ref<StoryNodeView>>& views) {
    platform::Vector3 sum;
    int count = 0;
    for (const platform::Ref<StoryNodeView>& view : views) {
        if (!view) continue;
        sum = sum + view->transform().position();
        ++count;
    }
    // Null views are not counted; if none remain the camera stays put, which also avoids dividing
    // by zero.
    if (count == 0) return;
    FocusOnPoint(sum / static_cast<float>(count));
}

void StoryMapView::OnDragBegin(const platform::Vector2& point) {
    lastDragPoint = {point.x, point.y, 0.0f};
}

void StoryMapView::OnDrag(const platform::Vector2& point) {
    if (!inputEnabled || !cameraRig) return;
    dragging = true;
    const platform::Vector3 current{point.x, point.y, 0.0f};
    const platform::Vector3 delta = current - lastDragPoint;
    lastDragPoint = current;
    platform::Transform& rig = cameraRig->transform();
    const platform::Vector3 q = rig.position();
    // Vertical finger movement drives x with its sign reversed and horizontal movement drives z.
    // At panSpeed 5, a delta of (2, 3) moves the rig by -15 in x and +10 in z. The hard limits are
    // applied last, so they win over the node bounds.
    float x = Clamp(q.x - delta.y * panSpeed, boundsMinX, boundsMaxX);
    x = Clamp(x, limitMinX, limitMaxX);
    float z = Clamp(q.z + delta.x * panSpeed, boundsMinZ, boundsMaxZ);
    z = Clamp(z, limitMinZ, limitMaxZ);
    rig.setPosition({x, q.y, z});
}

void StoryMapView::OnDragEnd() {
    dragging = false;
}

void StoryMapView::OnScale(float scaleDelta) {
    if (!cameraRig) return;
    platform::Transform& rig = cameraRig->transform();
    const platform::Vector3 q = rig.position();
    // The pan speed also scales the height: a delta of 0.1 at speed 5 raises the rig by 0.5. With
    // equal height limits the height is fixed.
    rig.setPosition({q.x, Clamp(q.y + scaleDelta * panSpeed, limitMinY, limitMaxY), q.z});
}

void StoryMapView::OnPanRecognized(GestureRecognizer& recognizer, platform::GameObject*) {
    // The first report of a pan begins the drag; the later ones move it.
    if (!panning_) {
        // The first report only stores the start point; moving on it would measure the delta from
        // the previous pan's last point.
        panning_ = true;
        OnDragBegin(recognizer.TouchLocation());
        return;
    }
    OnDrag(recognizer.TouchLocation());
}

void StoryMapView::OnPanCompleted(GestureRecognizer&, platform::GameObject*) {
    panning_ = false;
    OnDragEnd();
}

void StoryMapView::OnPinchRecognized(GestureRecognizer& recognizer, platform::GameObject*) {
    if (const auto* pinch = dynamic_cast<const PinchRecognizer*>(&recognizer)) OnScale(pinch->DeltaScale);
}
