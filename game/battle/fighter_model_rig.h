#pragma once
// The character-model component on every fighter model: the player it shows, set by the host after
// instancing, and the copy of that player's engine bones onto the model's bone children (engine to
// scene handedness: x negated, rotation y and z negated). The battle presentation builds on it; here
// it is the least the host needs.
#include <cstdint>

#include "platform/core/behaviour.h"

namespace platform {
class TypeRegistry;
}

class FighterModelRig : public platform::Behaviour {
public:
    int32_t PlayerIndex = -1;

    // Marks the rig as listening for its engine events; a second call does nothing.
    void SubscribeEngineEvents() { subscribed_ = true; }
    bool IsSubscribed() const { return subscribed_; }
    // Copies the player's current bone records (from the battle scene) onto the bone children of the
    // same names; bones without a child are skipped. The host passes 0.
    void CopyBoneTransforms(float blend);
    int CopyCount() const { return copies_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    bool subscribed_ = false;
    int copies_ = 0;
};
