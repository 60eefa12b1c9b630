/*
 * Draws a two-point line on a child object and keeps it stretched between two rectangles. Start
 * creates the child, Update scrolls the texture and then has UpdateLine recompute the ends, and
 * OnDestroy removes the child. All of them share line_, and while it is null the per-frame work is
 * skipped.
 */
#include "game/screens/menu/animated_link_line.h"

#include "game/framework/game_object_util.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/rect_transform.h"

void AnimatedLinkLine::Start() { CreateLine(); }

// Overwrites line_ without looking at it, so an existing line has to be destroyed first, as
// SetWidth does; otherwise the old child would stay with nothing pointing to it.
void AnimatedLinkLine::CreateLine() {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create(kLineName);
    const platform::Ref<platform::RectTransform> rect = object->AddComponent<platform::RectTransform>();
    line_ = object->AddComponent<platform::LineRenderer>();
    line_->setPositionCount(2);
    line_->setUseWorldSpace(false);
    line_->setWidth(width);
    line_->setTexture(texture);
    line_->setTextureScale(1.0f);
    rect->SetParent(&transform(), false);
    rect->setPosition({0.0f, 0.0f, 0.0f});
}

void AnimatedLinkLine::DestroyLine() {
    if (!line_) return;
    platform::Object::Destroy(line_->gameObject());
    line_ = nullptr;
}

void AnimatedLinkLine::OnDestroy() {
    BaseBehaviour::OnDestroy();
    DestroyLine();
}

void AnimatedLinkLine::SetWidth(float w) {
    width = w;
    DestroyLine();
    CreateLine();
}

void AnimatedLinkLine::SetTexture(const platform::Texture* t) {
    if (line_) line_->setTexture(t);
}

void AnimatedLinkLine::Update() {
    // At the default speed of -5, a frame of 0.02 s moves the offset by -0.1.
    if (line_) line_->setTextureOffset(line_->textureOffset() + platform::Time::deltaTime() * scrollSpeed);
    UpdateLine();
}

void AnimatedLinkLine::UpdateLine() {
    if (!line_ || !endA || !endB || !space) return;
    const auto* ownRect = dynamic_cast<const platform::RectTransform*>(&line_->transform());
    if (!ownRect) return;
    const platform::Camera* camera = uiCamera.get();
    const platform::Vector3 o = GameObjectUtil::RectCenterToLocalPoint(*ownRect, *space, camera);
    const platform::Vector3 a = GameObjectUtil::RectCenterToLocalPoint(*endA, *space, camera);
    const platform::Vector3 b = GameObjectUtil::RectCenterToLocalPoint(*endB, *space, camera);
    direction_ = b - a;
    length_ = direction_.magnitude();
    // The renderer uses local space, so each end is taken relative to the line's own centre: with
    // o at (10, 0) and a at (30, 40) the point is (20, 40). Depth is flattened here, but
    // direction_ and length_ keep it.
    line_->SetPosition(0, {a.x - o.x, a.y - o.y, 0.0f});
    line_->SetPosition(1, {b.x - o.x, b.y - o.y, 0.0f});
    line_->Draw();
}

void AnimatedLinkLine::RegisterType(platform::TypeRegistry& registry) {
    registry.add<AnimatedLinkLine>("AnimatedLinkLine")
        .base<BaseBehaviour>()
        .field("width", &AnimatedLinkLine::width)
        .field("scrollSpeed", &AnimatedLinkLine::scrollSpeed)
        .field("uiCamera", &AnimatedLinkLine::uiCamera)
        .field("space", &AnimatedLinkLine::space)
        .field("endA", &AnimatedLinkLine::endA)
        .field("endB", &AnimatedLinkLine::endB);
}
