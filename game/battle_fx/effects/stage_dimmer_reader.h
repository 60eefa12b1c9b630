#pragma once
// Reads the stage dimmer's value for an effect: found on the stage root by its fixed name, looked up
// again while missing; 1.0 without one.
#include "game/battle_fx/effects/stage_dimmer.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class StageDimmerReader : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    float GetValue();

protected:
    void Start() override { Find(); }

private:
    void Find();

    platform::Ref<StageDimmer> dimmer_;
};
