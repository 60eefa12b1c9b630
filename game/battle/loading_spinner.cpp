/*
 * Multiplies the step onto the target's local rotation; without a target it does nothing.
 */
#include "game/battle/loading_spinner.h"

#include "platform/math/quaternion.h"

void LoadingSpinner::Update() {
    if (!Target) return;
    Target->setLocalRotation(Target->localRotation() *
                             platform::Quaternion::AngleAxis(kDegreesPerFrame, {0.0f, 0.0f, 1.0f}));
}
