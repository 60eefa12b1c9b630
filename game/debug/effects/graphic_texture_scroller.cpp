/*
 * Writes an offset computed from the absolute time into either the graphic's own material or a
 * copy made on enable, so nothing accumulates between frames.
 */
#include "game/debug/effects/graphic_texture_scroller.h"

#include "game/debug/effects/effect_names.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/ui/graphic.h"

void GraphicTextureScroller::OnEnable() {
    graphic_ = GetComponent<platform::Graphic>();
    base_ = graphic_ ? graphic_->material() : nullptr;
    if (!usePrivateCopy || !base_) return;
    copy_ = platform::Material::Create(*base_);
    copy_->setName(base_->name() + effect_names::kGraphicCopySuffix);
    copy_->setHideFlags(platform::kDontSave);
    graphic_->setMaterial(copy_);
}

void GraphicTextureScroller::Update() {
    const platform::Ref<platform::Material> material = copy_ ? copy_ : base_;
    // With neither a material nor a main texture there is nothing to scroll.
    if (!material || !material->GetTexture(effect_names::kFirstTexture)) return;
    const auto t = static_cast<float>(platform::Time::time());
    material->SetTextureOffset(effect_names::kFirstTexture, {scrollSpeed.x * t, scrollSpeed.y * t});
}

void GraphicTextureScroller::OnDisable() {
    if (copy_) {
        // The graphic gets its original material back before the copy is destroyed, so it is not
        // left using a destroyed one.
        if (graphic_) graphic_->setMaterial(base_);
        platform::Object::Destroy(copy_);
    }
    copy_ = nullptr;
    base_ = nullptr;
}
