#pragma once
// Plays a chapter slot's state: while the animator's state runs, a pending state change of the slot on
// the animator's object fires the trigger of the state's name, once.
#include "game/screens/story/story_node_item_view.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_state_behaviour.h"
#include "platform/core/object.h"

class NodeStateTriggerRelay : public platform::AnimatorStateBehaviour {
public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;

private:
    platform::Ref<StoryNodeItemView> item_;
};
