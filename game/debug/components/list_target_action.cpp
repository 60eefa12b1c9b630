#include "game/debug/components/list_target_action.h"

#include "game/ui/animated_panel.h"
#include "platform/bt/blackboard.h"

void ListTargetAction::OnExecute() {
    if (!blackboard) return;
    for (const auto& [name, playIn] : targets) {
        // A name without a panel behind it is skipped.
        if (const platform::Ref<AnimatedPanel> panel = blackboard->GetObject(name).as<AnimatedPanel>())
            panel->Play(!playIn);
    }
}
