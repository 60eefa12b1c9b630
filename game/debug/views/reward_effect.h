#pragma once
// The effect a reward item spawns from its entry's effect prefab: it takes the entry's effect value and
// plays with its children.
#include <memory>

#include "game/framework/base_behaviour.h"

class RewardEffect : public BaseBehaviour {
public:
    std::shared_ptr<const void> Value;

    bool get_Playing() const { return playing_; }
    // Shows the effect's object and its children.
    void Play();

private:
    bool playing_ = false;
};
