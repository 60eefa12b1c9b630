/*
 * Passes the toggle's switch-on to Selected; repeated Setup calls add no second listener.
 */
#include "game/screens/story/tier_toggle.h"

void TierToggle::Setup() {
    if (setUp_ || !Toggle) return;
    setUp_ = true;
    Toggle->AddListener([this](bool on) {
        if (on && Selected) Selected(*this);
    });
}

void TierToggle::SetOn(bool on) {
    if (Toggle) Toggle->setIsOn(on);
}
