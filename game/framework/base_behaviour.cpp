#include "game/framework/base_behaviour.h"

void BaseBehaviour::OnActivated() {
    // No component of the game draws immediate-mode GUI; skip its layout pass.
    setUseGUILayout(false);
}

void BaseBehaviour::OnDestroy() {
    if (onDestroyed_) onDestroyed_(*this);
}
