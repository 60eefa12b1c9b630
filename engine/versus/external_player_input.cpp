/*
 * Turns the host's key words into level, press and release answers that can lag by a set number of
 * frames. setFrame chooses the frame, update stores its word in the ring, and the getters then
 * read relative to the frame last updated. A frame that update skips leaves an old word in its
 * slot.
 */
#include "versus/external_player_input.h"

#include <utility>

ExternalPlayerInput::ExternalPlayerInput(int playerIndex, KeyReader keyReader)
    : playerIndex_(playerIndex), keyReader_(std::move(keyReader)) {}

void ExternalPlayerInput::update() {
    ring_[frame_ % kRingSize] = keyReader_ ? keyReader_() : 0;
    currentFrame_ = frame_;
}

uint32_t ExternalPlayerInput::getKeyLevel() const {
    if (currentFrame_ < delay_) return 0;
    return wordAt(currentFrame_ - delay_);
}

// The frame-before tests are unsigned on purpose: at frame 0 the difference wraps and the branch
// that compares with the frame before is taken.
uint32_t ExternalPlayerInput::getKeyTrigger() const {
    const uint32_t level = getKeyLevel();
    // With delay 3 at frame 3 the delayed word is frame 0's, with none before it, so every held
    // key counts as pressed.
    if (currentFrame_ - 1 < delay_) return level;
    return level & ~wordBeforeDelayed();
}

uint32_t ExternalPlayerInput::getKeyOffTrigger() const {
    const uint32_t level = getKeyLevel();
    if (currentFrame_ - 1 < delay_) return 0;
    return wordBeforeDelayed() & ~level;
}

uint32_t ExternalPlayerInput::wordBeforeDelayed() const {
    if (currentFrame_ == 0) return getKeyLevel();
    return wordAt(currentFrame_ - delay_ - 1);
}

bool ExternalPlayerInput::isAnyKeyTriggered() {
    const uint32_t word = wordAt(currentFrame_);
    const bool pressed = (word & ~lastSeenWord_) != 0;
    // Overwritten on each call, so a second call in the same frame answers false.
    lastSeenWord_ = word;
    return pressed;
}

void ExternalPlayerInput::setDelay(int32_t frames) {
    // -1 becomes 4294967295 here, which the next line cuts to 16.
    const uint32_t asUnsigned = static_cast<uint32_t>(frames);
    delay_ = asUnsigned > kMaxDelay ? kMaxDelay : asUnsigned;
}
