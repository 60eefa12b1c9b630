#pragma once
// Keeps a canvas element over a point of the 3-D world, every frame. On a camera canvas the element
// takes the point in its parent's space; on an overlay canvas it sits at the screen point itself. A
// point behind the camera is placed all the same (no culling).
#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

class WorldPointFollower : public platform::Behaviour {
public:
    platform::Vector3 WorldPosition;

    void Start() override;
    void Update() override { UpdatePosition(); }
    // Finds the own and parent rects and the root canvas's camera (Start does it).
    void FindReferences();
    void UpdatePosition();

private:
    platform::RectTransform* own_ = nullptr;
    platform::RectTransform* parent_ = nullptr;
    platform::Camera* canvasCamera_ = nullptr;
};
