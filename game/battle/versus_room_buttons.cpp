/*
 * Handles the two choices after a battle; each acts on the link first and destroys its own object
 * last.
 */
#include "game/battle/versus_room_buttons.h"

#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus_overlay_host.h"
#include "game/framework/debug_log.h"

void VersusRoomButtons::Rematch() {
    DebugLog::Log(kRematchLog);
    BattleCoreNative::NetworkSendRematch();
    // The request has already gone out; without a host only the overlay is missing.
    if (const platform::Ref<VersusOverlayHost> host = VersusOverlayHost::get_Instance())
        host->ShowRematchOverlay();
    Destroy(&gameObject());
}

void VersusRoomButtons::Disconnect() {
    NetworkMatchClient::Disconnect();
    Destroy(&gameObject());
}
