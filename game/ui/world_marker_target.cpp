/*
 * Connects a marker target to its button and fades its graphic in. Start subscribes to the button
 * and OnDestroy unsubscribes; the marker is looked up at each click, so it can be set or swapped
 * in between without subscribing again.
 */
#include "game/ui/world_marker_target.h"

#include "platform/math/color.h"
#include "platform/tween/tween.h"

void WorldMarkerTarget::Start() {
    Graphic::Start();
    if (!forwardClicks) return;
    const platform::Ref<platform::Graphic> source =
        fadeGraphic ? fadeGraphic : platform::Ref<platform::Graphic>(this);
    if (!clickSource) {
        clickSource = source->GetComponent<platform::Button>();
        // The graphic's own button comes first; the children are searched only when it has none.
        if (!clickSource) clickSource = source->gameObject().GetComponentInChildren<platform::Button>();
    }
    if (!clickSource) return;
    const platform::Ref<WorldMarkerTarget> self(this);
    clickListener_ = clickSource->AddListener([self] {
        if (self) self->OnClicked();
    });
    listening_ = true;
}

void WorldMarkerTarget::OnDestroy() {
    Graphic::OnDestroy();
    if (listening_ && clickSource) clickSource->RemoveListener(clickListener_);
    listening_ = false;
}

void WorldMarkerTarget::OnClicked() {
    if (IWorldMarker* const marker = marker_.get()) marker->OnTargetClicked();
}

void WorldMarkerTarget::FadeIn() {
    if (!fadeGraphic) return;
    fadeGraphic->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    const platform::Ref<platform::Graphic> graphic = fadeGraphic;
    platform::Tween::Value(fadeGraphic->gameObject(), 0.0f, 1.0f, kFadeSeconds)
        .setEase(kFadeEase)
        .setOnUpdate([graphic](float alpha) {
            // Only the starting colour is black: the first update switches to white, and just the
            // alpha is tweened.
            if (graphic) graphic->setColor({1.0f, 1.0f, 1.0f, alpha});
        });
}
