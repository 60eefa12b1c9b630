#pragma once

// Alpha, interactivity and raycast blocking for an object and everything below it.

#include "platform/core/behaviour.h"

namespace platform {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace platform
