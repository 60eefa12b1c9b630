#include "versus/random_player_input.h"

#include <utility>

#include "versus/cpu_random_seed.h"

RandomPlayerInput::RandomPlayerInput(std::shared_ptr<BattleCore::CharacterInput> hostInput)
    : hostInput_(std::move(hostInput)) {
    random_.seed(CpuRandomSeed::draw());
}

uint32_t RandomPlayerInput::wordOfDraw(int32_t draw) {
    // draw x 2^-31 x 2^32 is exactly twice the draw; taken in floats, the largest draws round up
    // to 2^32, which no 32-bit word holds.
    return static_cast<uint32_t>(draw) << 1;
}

void RandomPlayerInput::update() {
    if (hostInput_) hostInput_->update();
    uint32_t keys = 0;
    if (enabled_) {
        if (holdCounter_ != 0) {
            keys = keyLevel_;
            --holdCounter_;
        } else {
            keys = wordOfDraw(random_.next());
            holdCounter_ = kHoldFrames;
        }
    } else if (hostInput_) {
        keys = hostInput_->getKeyLevel();
    }
    keyOffTrigger_ = keyLevel_ & ~keys;
    keyTrigger_ = keys & ~keyLevel_;
    keyLevel_ = keys;
}
