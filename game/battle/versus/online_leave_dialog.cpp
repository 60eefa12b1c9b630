/*
 * Ends online play from a dialog button that Awake connects to Leave.
 */
#include "game/battle/versus/online_leave_dialog.h"

#include "game/battle/versus/network_match_client.h"
#include "platform/core/game_object.h"

void OnlineLeaveDialog::Awake() {
    if (LeaveButton) LeaveButton->AddListener([this] { Leave(); });
}

void OnlineLeaveDialog::Leave() {
    // The session is stopped while the native manager still exists, because Close deletes it. The
    // dialog's own object goes last.
    NetworkMatchClient::Disconnect();
    NetworkMatchClient::Close();
    platform::Object::Destroy(&gameObject());
}

void OnlineLeaveDialog::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlineLeaveDialog>()) return;
    registry.add<OnlineLeaveDialog>("OnlineLeaveDialog")
        .base<DialogBase>()
        .field("LeaveButton", &OnlineLeaveDialog::LeaveButton);
}
