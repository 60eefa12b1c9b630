#pragma once
// What a marker follows on screen: a graphic on a model's object. It fades in when a marker is
// attached and, when set to, hands clicks on its button to the marker.
#include "game/ui/world_marker.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

class WorldMarkerTarget : public platform::Graphic {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr int kFadeEase = 2;  // out quad

    IWorldMarker* get_Marker() const { return marker_.get(); }
    void set_Marker(IWorldMarker* marker) { marker_ = marker; }

    // Set in the scene.
    platform::Ref<platform::Graphic> fadeGraphic;
    bool forwardClicks = false;
    // Found at start when not set.
    platform::Ref<platform::Button> clickSource;

    void OnClicked();
    // From transparent black to opaque white over a second.
    void FadeIn();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    WorldMarkerHandle marker_;
    platform::Button::ListenerId clickListener_{};
    bool listening_ = false;
};
