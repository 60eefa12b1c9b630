#pragma once
// The animator stand-in: it keeps the state layer 0 plays and hands it out as state information.
// Other layers are not simulated and always report an empty state; nothing is blended or sampled.
#include <string_view>

#include "platform/anim/animator_state_info.h"
#include "platform/core/behaviour.h"

namespace platform {

class Animator final : public Behaviour {
public:
    // The hash of a state name or full path: CRC-32 of its bytes, as a signed 32-bit number.
    static int StringToHash(std::string_view name);

    // Plays a state of layer 0 given by its full path ("Base Layer.Run"); the time starts at 0.
    void Play(std::string_view fullPath);
    // Advances layer 0's normalized time by `seconds` over the state's length (no change without one).
    void Advance(float seconds);
    void SetStateLength(float seconds) { layer0_.length = seconds; }

    // Layer 0's state; any other layer an empty one.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

private:
    AnimatorStateInfo layer0_;
};

}  // namespace platform
