/*
 * Begins the operation through the client first, so it begins even when no Screen is assigned.
 */
#include "game/battle/versus_operation_button.h"

#include "game/battle/versus/network_match_client.h"

void VersusOperationButton::Use() {
    NetworkMatchClient::BeginOperation(OperationCode);
    if (Screen) Screen->SetState(VersusMatchScreen::kOperation);
}
