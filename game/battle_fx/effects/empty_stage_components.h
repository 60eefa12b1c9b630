#pragma once
// Two components the stage prefabs carry without behaviour of their own: both messages are empty.
#include "platform/core/behaviour.h"

namespace platform {
class TypeRegistry;
}

class EmptyStageComponent : public platform::Behaviour {
public:
    static void RegisterTypes(platform::TypeRegistry& registry);

protected:
    void Start() override {}
    void Update() override {}
};

class EmptyEffectComponent : public platform::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};
