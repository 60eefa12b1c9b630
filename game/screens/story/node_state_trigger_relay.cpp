#include "game/screens/story/node_state_trigger_relay.h"

#include "platform/core/game_object.h"

void NodeStateTriggerRelay::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                         int) {
    item_ = animator.gameObject().GetComponent<StoryNodeItemView>();
}

void NodeStateTriggerRelay::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                          int) {
    if (!item_ || !item_->get_StatePending()) return;
    animator.SetTrigger(StoryNodeItemView::StateName(item_->get_State()));
    item_->ClearStatePending();
}
