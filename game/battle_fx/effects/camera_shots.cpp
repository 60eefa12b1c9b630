/*
 * Stores what each shot is to show and then starts it through the shared BeginShot, which switches
 * the presentation behaviour off. Nothing here switches it on again or clears the active mark.
 */
#include "game/battle_fx/effects/camera_shots.h"

#include "game/services/mode_behaviour_switch.h"

void CameraShotBase::BeginShot() {
    if (!presentationLookedUp_) {
        // Set before the result is known, so an empty lookup is remembered too and not repeated.
        presentationLookedUp_ = true;
        presentation_ = ModeBehaviourSwitch::get_Instance()->Get(kPresentationKind);
    }
    if (presentation_) presentation_->setEnabled(false);
    active_ = true;
}

void PairCameraShot::Set(const platform::Ref<platform::GameObject>& first,
                         const platform::Ref<platform::GameObject>& second) {
    first_ = first;
    second_ = second;
}

void FighterCameraShot::Begin(int player) {
    player_ = player;
    BeginShot();
}

void ConfiguredCameraShot::Begin(int player, int secondPlayer) {
    player_ = player;
    secondPlayer_ = secondPlayer;
    alternate_ = false;
    BeginShot();
}

void ConfiguredCameraShot::BeginAlternate(int player, int secondPlayer) {
    player_ = player;
    secondPlayer_ = secondPlayer;
    alternate_ = true;
    BeginShot();
}
