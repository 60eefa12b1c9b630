/*
 * Builds coloured scene objects for debug shapes and remembers them until they are cleared. The
 * Draw methods convert engine or screen coordinates and hand over to PlaceLine or PlaceShape,
 * which instantiate a prefab, colour it and append it to placed_. Objects stay in the scene until
 * Clear, so a caller that draws every frame has to clear between frames. The single instance lives
 * in this file and exists from Create to Release.
 */
#include "game/battle/battle_debug_draw.h"

#include <cmath>

#include "game/battle/bridge/battle_core_bytes.h"
#include "game/battle/bridge/bridge_texts.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"

namespace {

std::unique_ptr<BattleDebugDraw> instance;

platform::Vector3 toScene(float x, float y, float z) {
    return {-x, y, z};
}

// Materials are reached through the object's renderers, so this has to run before the object
// itself is destroyed.
void destroyMaterials(platform::GameObject& object) {
    for (const auto& renderer : object.GetComponents<platform::Renderer>()) {
        if (renderer && renderer->sharedMaterial()) platform::Object::Destroy(renderer->sharedMaterial());
    }
}

}  // namespace

BattleDebugDraw::BattleDebugDraw(platform::PrimitivePrefab line, platform::PrimitivePrefab sphere,
                                 platform::PrimitivePrefab cylinder, platform::PrimitivePrefab box)
    : line_(std::move(line)),
      sphere_(std::move(sphere)),
      cylinder_(std::move(cylinder)),
      box_(std::move(box)) {}

BattleDebugDraw& BattleDebugDraw::Create(platform::PrimitivePrefab line, platform::PrimitivePrefab sphere,
                                         platform::PrimitivePrefab cylinder, platform::PrimitivePrefab box) {
    // While an instance exists, the prefabs passed in are ignored; new ones take effect only after
    // Release.
    if (!instance)
        instance.reset(
            new BattleDebugDraw(std::move(line), std::move(sphere), std::move(cylinder), std::move(box)));
    return *instance;
}

BattleDebugDraw* BattleDebugDraw::get_Instance() {
    // Null before Create and after Release.
    return instance.get();
}

void BattleDebugDraw::Release() {
    // References from Create and pointers from get_Instance are invalid from here on.
    instance.reset();
}

platform::Color BattleDebugDraw::UnpackColor(int32_t color) {
    // Each byte is scaled from 0..255 to 0..1: 0xFF0000FF has its low and high bytes full, which
    // gives opaque red.
    return {static_cast<float>(BattleCoreBytes::Byte0(color)) / 255.0f,
            static_cast<float>(BattleCoreBytes::Byte1(color)) / 255.0f,
            static_cast<float>(BattleCoreBytes::Byte2(color)) / 255.0f,
            static_cast<float>(BattleCoreBytes::Byte3(color)) / 255.0f};
}

void BattleDebugDraw::Clear() {
    for (const auto& object : placed_) {
        if (!object) continue;
        destroyMaterials(*object);
        platform::Object::Destroy(object);
    }
    placed_.clear();
}

void BattleDebugDraw::PlaceLine(int32_t color, const std::vector<platform::Vector3>& points) {
    platform::Ref<platform::GameObject> object = line_.Instantiate();
    if (!object) return;
    platform::Ref<platform::LineRenderer> line = object->GetComponent<platform::LineRenderer>();
    if (!line) {
        // The object is not in placed_ yet, so Clear would never find it; it has to be destroyed
        // here.
        platform::Object::Destroy(object);
        return;
    }
    const platform::Color unpacked = UnpackColor(color);
    line->SetPositions(points);
    // Both ends get the same colour, so the line shows no gradient.
    line->setStartColor(unpacked);
    line->setEndColor(unpacked);
    placed_.push_back(object);
}

void BattleDebugDraw::PlaceShape(const platform::PrimitivePrefab& prefab, int32_t color,
                                 const platform::Vector3& position, const platform::Vector3& scale) {
    platform::Ref<platform::GameObject> object = prefab.Instantiate();
    if (!object) return;
    object->transform().setPosition(position);
    object->transform().setLocalScale(scale);
    if (platform::Ref<platform::Renderer> renderer = object->GetComponent<platform::Renderer>()) {
        platform::Ref<platform::Material> material = renderer->material();
        // A material without the colour property keeps its own look, and a shape without a
        // renderer is still placed and tracked.
        if (material && material->HasProperty(BridgeTexts::kColorProperty))
            material->SetColor(BridgeTexts::kColorProperty, UnpackColor(color));
    }
    placed_.push_back(object);
}

void BattleDebugDraw::DrawLine(int32_t color, float fromX, float fromY, float fromZ, float toX, float toY,
                               float toZ) {
    PlaceLine(color, {toScene(fromX, fromY, fromZ), toScene(toX, toY, toZ)});
}

void BattleDebugDraw::DrawSphere(int32_t color, float x, float y, float z, float rx, float ry, float rz) {
    // Radii are doubled into full widths, which fits a sphere prefab one unit across: a radius of
    // 1.5 gives a scale of 3.
    PlaceShape(sphere_, color, toScene(x, y, z), {2 * rx, 2 * ry, 2 * rz});
}

void BattleDebugDraw::DrawCylinder(int32_t color, float x, float y, float z, float r1, float height,
                                   float r2) {
    // The height is halved while the radii are doubled, which fits a cylinder prefab two units
    // high and one across: a height of 3 gives a scale of 1.5.
    PlaceShape(cylinder_, color, toScene(x, y, z), {2 * r1, height / 2, 2 * r2});
}

void BattleDebugDraw::DrawBox(const Box& box, int32_t color) {
    // PlaceShape returns nothing, so a grown list is the sign that a box was made. Without this
    // check a failed instantiation would rotate the shape placed before it, or call back() on an
    // empty list.
    const size_t before = placed_.size();
    PlaceShape(box_, color, toScene(box.X, box.Y, box.Z), {2 * box.HalfX, 2 * box.HalfY, 2 * box.HalfZ});
    if (placed_.size() > before)
        placed_.back()->transform().setRotation(
            {box.RotationX, -box.RotationY, -box.RotationZ, box.RotationW});
}

std::vector<platform::Vector3> BattleDebugDraw::ScreenToScene(const std::vector<platform::Vector3>& screen) {
    const platform::Ref<platform::Camera> camera = platform::Camera::main();
    if (!camera) return screen;
    std::vector<platform::Vector3> scene;
    scene.reserve(screen.size());
    // The z of a screen point is its distance from the camera, which is why the callers set it to
    // 1.
    for (const platform::Vector3& point : screen) scene.push_back(camera->ScreenToWorldPoint(point));
    return scene;
}

void BattleDebugDraw::DrawCircle(int32_t color, float centreX, float centreY, float radius) {
    std::vector<platform::Vector3> points;
    constexpr double kStep = 22.5 * 3.14159265358979323846 / 180.0;
    for (int i = 0; i < kCirclePoints; ++i) {
        // Sixteen steps of 22.5 degrees make the full turn. The modulo sends the seventeenth
        // point, index 16, back to angle 0, so it equals the first one exactly and closes the
        // circle without a rounding gap.
        const double angle = (i % (kCirclePoints - 1)) * kStep;
        points.push_back({centreX + radius * static_cast<float>(std::cos(angle)),
                          centreY + radius * static_cast<float>(std::sin(angle)), 1.0f});
    }
    PlaceLine(color, ScreenToScene(points));
}

void BattleDebugDraw::DrawRect(int32_t color, const platform::Rect& rect) {
    // Four corners in order around the rectangle, then the first again to close the outline.
    PlaceLine(color, ScreenToScene({{rect.xMin(), rect.yMin(), 1.0f},
                                    {rect.xMin(), rect.yMax(), 1.0f},
                                    {rect.xMax(), rect.yMax(), 1.0f},
                                    {rect.xMax(), rect.yMin(), 1.0f},
                                    {rect.xMin(), rect.yMin(), 1.0f}}));
}
