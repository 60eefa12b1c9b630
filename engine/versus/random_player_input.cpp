#include "versus/random_player_input.h"

#include <utility>

RandomPlayerInput::RandomPlayerInput(std::shared_ptr<BattleCore::CharacterInput> hostInput)
    : hostInput_(std::move(hostInput)) {}
