/*
 * Run stores the completion callback and opens the pending reward, and both the dialog and the
 * close button end in Complete, which calls that callback.
 */
#include "game/screens/live_events/result_follow_up_panel.h"

#include "game/screens/live_events/live_event_names.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/service_screen.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

void ResultFollowUpPanel::Run(std::function<void()> callback) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    platform::GameObject* panel = stack ? stack->FindPanel(LiveEventNames::kBattleModePanel) : nullptr;
    serviceScreen_ = panel ? panel->GetComponent<ServiceScreen>() : nullptr;
    onDone_ = std::move(callback);
    if (!pendingData_) return;
    const platform::Ref<ResultFollowUpPanel> self(this);
    // Taken out of the member before the dialog opens, so one reward is shown once; a later Run
    // without new data only stores its callback.
    const std::shared_ptr<RewardSummary> pending = std::move(pendingData_);
    pendingData_.reset();
    // The dialog may outlive this panel, hence the check of self before Complete.
    MenuSceneBehaviour::OpenDialog(pending, [self] {
        if (self) self->Complete();
    });
}

void ResultFollowUpPanel::Complete() {
    if (onDone_) onDone_();
}

void ResultFollowUpPanel::Awake() {
    BaseBehaviour::Awake();
    const platform::Ref<ResultFollowUpPanel> self(this);
    if (CloseButton)
        closeListener_ = CloseButton->AddListener([self] {
            if (self) self->Complete();
        });
}

void ResultFollowUpPanel::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (CloseButton) CloseButton->RemoveListener(closeListener_);
}
