/*
 * Picks one material at start and then shifts its texture offset each frame by speed times frame
 * time.
 */
#include "game/debug/effects/material_offset_scroller.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"

void MaterialOffsetScroller::Start() {
    if (const platform::Ref<platform::Graphic> graphic = GetComponent<platform::Graphic>())
        if (graphic->material()) material_ = graphic->material();
    // Looked up second so that it replaces a graphic's material; a renderer without a material
    // leaves the graphic's in place.
    if (const platform::Ref<platform::Renderer> renderer = GetComponent<platform::Renderer>())
        if (const platform::Ref<platform::Material> own = renderer->material()) material_ = own;
}

void MaterialOffsetScroller::Update() {
    if (!material_) return;
    const float dt = platform::Time::deltaTime();
    offset_.x += scrollSpeed.x * dt;
    offset_.y += scrollSpeed.y * dt;
    material_->SetTextureOffset(textureProperty, offset_);
}
