/*
 * Enters its object in the container's timed lists at start and, when following, turns it towards
 * each trigger's point. Without a container above it, the member stays as it is and subscribes to
 * nothing.
 */
#include "game/battle_fx/timed_effect_member.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void TimedEffectMember::FindContainer() {
    container_ = TimedEffectScript::NearestAbove(transform());
}

void TimedEffectMember::Start() {
    FindContainer();
    if (!container_) return;
    const platform::Ref<platform::GameObject> self(&gameObject());
    // A hidden member is switched on by the trigger's B steps, a visible one off by its A steps.
    if (HiddenAtStart) {
        // Registered before it is hidden; the container is given the reference that its step later
        // switches on.
        container_->AddB(self, Delay);
        gameObject().SetActive(false);
    } else {
        container_->AddA(self, Delay);
    }
    if (FollowTrigger) container_->add_Triggered(TimedEffectScript::TriggeredHandler(this, &TimedEffectMember::OnTriggered));
}

void TimedEffectMember::OnTriggered(TimedEffectScript& sender, const TimedEffectEventArgs& args) {
    (void)sender;
    if (!container_) return;
    const platform::Vector3 centre = container_->transform().position();
    // The offset is relative: a centre at x 3 and an offset of 2 look towards x 5.
    transform().LookAt(platform::Vector3{centre.x + args.offset.x, centre.y + args.offset.y, centre.z + args.offset.z});
}

void TimedEffectMember::OnDestroy() {
    if (container_ && FollowTrigger)
        container_->remove_Triggered(TimedEffectScript::TriggeredHandler(this, &TimedEffectMember::OnTriggered));
    BaseBehaviour::OnDestroy();
}
