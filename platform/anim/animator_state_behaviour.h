#pragma once
// A script attached to an animator's states: told when a state of its layer is entered and on every
// animator update while the state plays, with the animator (and so its object) at hand.
#include "platform/anim/animator_state_info.h"

namespace platform {

class Animator;

class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace platform
