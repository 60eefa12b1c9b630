#pragma once
// Destroys this object, or its whole hierarchy from the root, a while after it starts.
#include "game/framework/base_behaviour.h"

class DestroyAfterDelay : public BaseBehaviour {
public:
    float Delay = 1.5f;  // seconds of scaled time
    bool DestroyRoot = false;

protected:
    void Start() override;
};
