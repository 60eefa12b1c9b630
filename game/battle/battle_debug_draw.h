#pragma once
// Simple scene objects that show the engine's collision shapes and lines, for debug code. Engine
// positions become scene positions with x negated, rotations with y and z negated; colours come
// packed red low, alpha high. One instance, made by the battle's host object.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"
#include "platform/render/primitive_prefab.h"

class BattleDebugDraw {
public:
    // A box as the engine describes it: position, a spare float, rotation (x, y, z, w), half extents.
    struct Box {
        float X = 0.0f, Y = 0.0f, Z = 0.0f, Spare = 0.0f;
        float RotationX = 0.0f, RotationY = 0.0f, RotationZ = 0.0f, RotationW = 1.0f;
        float HalfX = 0.0f, HalfY = 0.0f, HalfZ = 0.0f;
    };

    static constexpr int kCirclePoints = 17;

    // Makes the instance unless one exists: prefabs of a line, a sphere, a cylinder and a box.
    static BattleDebugDraw& Create(platform::PrimitivePrefab line, platform::PrimitivePrefab sphere,
                                   platform::PrimitivePrefab cylinder, platform::PrimitivePrefab box);
    static BattleDebugDraw* get_Instance();
    static void Release();

    static platform::Color UnpackColor(int32_t color);

    // Destroys every placed object, its materials first.
    void Clear();
    void DrawLine(int32_t color, float fromX, float fromY, float fromZ, float toX, float toY, float toZ);
    void DrawSphere(int32_t color, float x, float y, float z, float rx, float ry, float rz);
    void DrawCylinder(int32_t color, float x, float y, float z, float r1, float height, float r2);
    void DrawBox(const Box& box, int32_t color);
    // In screen pixels, turned into scene points at depth 1 by the main camera (used as they are
    // without one).
    void DrawCircle(int32_t color, float centreX, float centreY, float radius);
    void DrawRect(int32_t color, const platform::Rect& rect);

    const std::vector<platform::Ref<platform::GameObject>>& Placed() const { return placed_; }

private:
    BattleDebugDraw(platform::PrimitivePrefab line, platform::PrimitivePrefab sphere,
                    platform::PrimitivePrefab cylinder, platform::PrimitivePrefab box);
    void PlaceLine(int32_t color, const std::vector<platform::Vector3>& points);
    void PlaceShape(const platform::PrimitivePrefab& prefab, int32_t color, const platform::Vector3& position,
                    const platform::Vector3& scale);
    static std::vector<platform::Vector3> ScreenToScene(const std::vector<platform::Vector3>& screen);

    platform::PrimitivePrefab line_, sphere_, cylinder_, box_;
    std::vector<platform::Ref<platform::GameObject>> placed_;
};
