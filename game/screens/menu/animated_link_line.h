#pragma once
// A textured line between the centres of two interface elements, its texture scrolling along it.
// The line is a child object with a rectangle and a line renderer; every frame the ends follow the
// two elements (in the space rectangle's local points, through the interface camera).
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class LineRenderer;
class RectTransform;
class Texture;
class TypeRegistry;
}  // namespace platform

class AnimatedLinkLine : public BaseBehaviour {
public:
    static constexpr const char* kLineName = "AnimatedLinkLine";

    float width = 10.0f;
    float scrollSpeed = -5.0f;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<platform::RectTransform> space;
    platform::Ref<platform::RectTransform> endA;
    platform::Ref<platform::RectTransform> endB;
    const platform::Texture* texture = nullptr;

    float get_Length() const { return length_; }
    const platform::Vector3& get_Direction() const { return direction_; }
    platform::LineRenderer* get_Line() const { return line_.get(); }

    void CreateLine();
    void DestroyLine();
    // Rebuilds the line: a texture set only through SetTexture is lost.
    void SetWidth(float w);
    // The line's texture only; the field keeps the texture a rebuild uses.
    void SetTexture(const platform::Texture* t);
    void UpdateLine();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::LineRenderer> line_;
    float length_ = 0.0f;
    platform::Vector3 direction_;
};
