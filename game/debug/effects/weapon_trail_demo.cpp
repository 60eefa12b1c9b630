/*
 * Drives the trails from a GUI callback that Start requests and OnDestroy cancels. Start also
 * initialises the trails, so the buttons act on built pools. Showing the single trail or the group
 * first switches the other off and plays the animation.
 */
#include "game/debug/effects/weapon_trail_demo.h"

#include "platform/math/rect.h"
#include "platform/ui/immediate_gui.h"

namespace {

constexpr float kButtonWidth = 150.0f;
constexpr float kButtonHeight = 30.0f;
// The buttons' rows; the gap after the third leaves the group's buttons apart.
constexpr std::array<float, 6> kButtonY = {0.0f, 30.0f, 60.0f, 120.0f, 150.0f, 180.0f};

}  // namespace

void WeaponTrailDemo::Start() {
    ForGroup([](WeaponTrail& trail) { trail.Init(); });
    if (singleTrail) singleTrail->Init();
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void WeaponTrailDemo::OnDestroy() {
    // The callback captures this, so it must not outlive the component; -1 means none was
    // requested.
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
}

// Empty slots are skipped, so a scene may fill fewer than three.
template <class Action>
void WeaponTrailDemo::ForGroup(Action action) const {
    for (const platform::Ref<WeaponTrail>& trail : groupTrails)
        if (trail) action(*trail);
}

void WeaponTrailDemo::PlayAnimation() const {
    if (animation && animation->clip()) animation->Play(animation->clip()->name());
}

void WeaponTrailDemo::OnGUI() {
    // One index picks both row and caption, so the two arrays must keep the same order: 3 is
    // "Group trails" at y = 120.
    auto pressed = [](int button) {
        return platform::GUI::Button(platform::Rect(0.0f, kButtonY[static_cast<std::size_t>(button)], kButtonWidth,
                                                    kButtonHeight),
                                     kCaptions[static_cast<std::size_t>(button)]);
    };
    if (pressed(0)) {
        ForGroup([](WeaponTrail& trail) { trail.Deactivate(); });
        PlayAnimation();
        if (singleTrail) singleTrail->Activate();
    }
    if (pressed(1) && singleTrail) singleTrail->Deactivate();
    // A fade requested on a trail that is off has no lasting effect, since Activate clears it.
    if (pressed(2) && singleTrail) singleTrail->StopSmoothly(kFadeSeconds);
    if (pressed(3)) {
        if (singleTrail) singleTrail->Deactivate();
        PlayAnimation();
        ForGroup([](WeaponTrail& trail) { trail.Activate(); });
    }
    if (pressed(4)) ForGroup([](WeaponTrail& trail) { trail.Deactivate(); });
    if (pressed(5)) ForGroup([](WeaponTrail& trail) { trail.StopSmoothly(kFadeSeconds); });
}
