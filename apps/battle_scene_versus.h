#pragma once
// One side of an online battle for the battle scene demo: the client steps of the lobby without its
// screens (start the client over a TCP link on 127.0.0.1, the joining side ending the operation,
// wait for the link), then the online match screen's match start routine and the battle in engine
// mode 2, which the scene pumps. When the battle has ended each side sends the peer a free text and
// closes the link once the peer's has come, so neither leaves while the other still needs its keys.
#include <cstdint>
#include <functional>
#include <string_view>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/game_manager.h"
#include "platform/core/object.h"

namespace BattleSceneVersus {

enum class Role { None, Host, Join };

struct Options {
    Role role = Role::None;
    uint16_t port = 0;
    bool digest = false;
};

// "host" or "join"; None otherwise.
Role ParseRole(std::string_view text);

// Plays the side's battle to its end; prints the link's steps, what the HUD shows (as the demo's report
// does), the engine's winner and the handed-over winner, and with the digest the event digest of the
// battle up to the result, without frames (a side counts the steps it waited).
// Exit status: 0 the battle ended and the link closed, 1 time ran out or the link was lost, 2 the port
// could not be used.
int Play(const Options& options, GameManager& manager, const platform::Ref<BattleSceneController>& scene,
         const std::function<void()>& frame);

}  // namespace BattleSceneVersus
