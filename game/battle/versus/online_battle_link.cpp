#include "game/battle/versus/online_battle_link.h"

#include <cstdint>

#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_screen.h"

void OnlineBattleLink::Begin() {
    if (!OnlineMatchScreen::get_Instance()) return;
    // Looked up at each status: the screen may go while the battle runs.
    NetworkMatchClient::set_OnStatus([](int32_t status) {
        if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance())
            screen->OnLinkStatus(status);
    });
}

void OnlineBattleLink::Pump() {
    NetworkMatchClient::Update();
}
