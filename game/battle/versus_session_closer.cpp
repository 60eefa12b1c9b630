/*
 * Resets the client's screen state once, with a flag to ignore further calls before the object is
 * gone.
 */
#include "game/battle/versus_session_closer.h"

#include "game/battle/versus/network_match_client.h"

void VersusSessionCloser::Close() {
    if (closed_) return;
    closed_ = true;
    NetworkMatchClient::ResetScreenState();
    Destroy(&gameObject());
}
