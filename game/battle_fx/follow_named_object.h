#pragma once
// Keeps this object at the world position of an object found by name.
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class FollowNamedObject : public BaseBehaviour {
public:
    std::string TargetName;
    platform::Ref<platform::GameObject> Target;

protected:
    void Start() override;
    void Update() override;
};
