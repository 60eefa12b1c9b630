#include "versus/network_player_input.h"

#include <algorithm>
#include <utility>

#include "versus/external_player_input.h"

namespace {

// As for the host input: negative and oversized delays both become the largest one.
uint32_t clampedDelay(int32_t frames) {
    const auto delay = static_cast<uint32_t>(frames);
    return std::min(delay, ExternalPlayerInput::kMaxDelay);
}

}  // namespace

NetworkPlayerInputSender::NetworkPlayerInputSender(std::shared_ptr<BattleCore::CharacterInput> hostInput)
    : hostInput_(std::move(hostInput)) {}

void NetworkPlayerInputSender::update() {
    if (!hostInput_) return;
    hostInput_->setFrame(frame_);
    hostInput_->update();
}

uint32_t NetworkPlayerInputSender::getKeyLevel() const {
    return hostInput_ ? hostInput_->getKeyLevel() : 0;
}

uint32_t NetworkPlayerInputSender::getKeyTrigger() const {
    return hostInput_ ? hostInput_->getKeyTrigger() : 0;
}

uint32_t NetworkPlayerInputSender::getKeyOffTrigger() const {
    return hostInput_ ? hostInput_->getKeyOffTrigger() : 0;
}

void NetworkPlayerInputSender::setDelay(int32_t frames) {
    delay_ = clampedDelay(frames);
}

void NetworkPlayerInputReceiver::setDelay(int32_t frames) {
    delay_ = clampedDelay(frames);
}
