#include "game/battle/versus_connection_watcher.h"

#include "game/battle/versus/network_match_client.h"

void VersusConnectionWatcher::Update() {
    // The object goes at the end of the frame: disconnect once.
    if (done_ || NetworkMatchClient::IsConnected()) return;
    done_ = true;
    NetworkMatchClient::Disconnect();
    Destroy(&gameObject());
}
