/*
 * Turns key records into per-frame level, trigger and release words. The sender's update and flush
 * add records and pass them to the manager, the receiver's update takes them from it, and both
 * updates end in baseUpdate, which fills the rings the getters read. The frame must therefore be
 * set and update run before the getters answer for it.
 */
#include "versus/network_player_input.h"

#include <algorithm>
#include <utility>

uint32_t NetworkPlayerInput::ringAt(const std::array<uint32_t, kRingSize>& ring) const {
    if (!available()) return 0;
    // With delay 3, frame 20 reads the record of frame 17, kept in slot 17 % 17 = 0.
    return ring[(frame_ - delay_) % kRingSize];
}

uint32_t NetworkPlayerInput::getKeyLevel() const {
    return ringAt(level_);
}

uint32_t NetworkPlayerInput::getKeyTrigger() const {
    return ringAt(trigger_);
}

uint32_t NetworkPlayerInput::getKeyOffTrigger() const {
    return ringAt(release_);
}

float NetworkPlayerInput::getDirection() const {
    return (getKeyLevel() & kDirectionMask) != 0 ? 1.0f : 0.0f;
}

float NetworkPlayerInput::getDirectionAmount() const {
    // Unlisted combinations give 0, as does no direction at all; getDirection tells the two apart.
    switch (getKeyLevel() & kDirectionMask) {
        case 2:
            return 0.5f;
        case 4:
            return 0.25f;
        case 5:
            return 0.125f;
        case 6:
            return 0.375f;
        case 8:
            return -0.25f;
        case 9:
            return -0.125f;
        case 10:
            return -0.375f;
        default:
            return 0.0f;
    }
}

void NetworkPlayerInput::setDelay(int32_t frames) {
    delay_ = std::min(static_cast<uint32_t>(frames), kMaxDelay);
}

bool NetworkPlayerInput::isFrameAvailable() const {
    // With delay 3, frames 0 to 2 can be played without a record and read as no keys; frame 3
    // needs record 0.
    if (frame_ < delay_) return true;
    return records_.contains(frame_ - delay_);
}

void NetworkPlayerInput::reset(int32_t startFrame) {
    startFrame_ = startFrame;
    level_.fill(0);
    trigger_.fill(0);
    release_.fill(0);
    records_.clear();
}

NetworkGameManager* NetworkPlayerInput::manager() const {
    return manager_ != nullptr ? manager_ : NetworkGameManager::getInstance();
}

void NetworkPlayerInput::baseUpdate() {
    if (frame_ < delay_) return;
    const uint32_t g = frame_ - delay_;
    const KeyEntry* found = records_.find(g);
    if (found == nullptr) return;
    // Edges come from the previous slot, so frames must be updated in order. From 0110 to 0011 the
    // trigger is 0001 and the release 0100. Repeating a frame gives the same result.
    const uint32_t prev = frame_ > delay_ ? level_[(g - 1) % kRingSize] : 0;
    const uint32_t k = found->keys;
    level_[g % kRingSize] = k;
    trigger_[g % kRingSize] = k & ~prev;
    release_[g % kRingSize] = prev & ~k;
    if (records_.size() >= kTrimAt) records_.dropOldest(kTrimCount);
}

NetworkPlayerInputSender::NetworkPlayerInputSender(std::shared_ptr<BattleCore::CharacterInput> hostInput)
    : hostInput_(std::move(hostInput)) {}

void NetworkPlayerInputSender::setFrame(uint32_t frame) {
    if (hostInput_) hostInput_->setFrame(frame);
    NetworkPlayerInput::setFrame(frame);
}

bool NetworkPlayerInputSender::isAnyKeyTriggered() {
    return hostInput_ && hostInput_->isAnyKeyTriggered();
}

void NetworkPlayerInputSender::reset(int32_t startFrame) {
    NetworkPlayerInput::reset(startFrame);
    lead_ = 0;
}

void NetworkPlayerInputSender::update() {
    if (hostInput_) hostInput_->update();
    const uint32_t t = frame_ + static_cast<uint32_t>(lead_);
    // A recorded frame is never overwritten here, as its keys may already have been sent.
    if (records_.contains(t)) {
        if (lead_ > 0) --lead_;
        baseUpdate();
        return;
    }
    const uint32_t k = hostInput_ ? hostInput_->getKeyLevel() : 0;
    // A skip leaves no gap: at frame 100 with lead 3, t is 103; the lead drops to 2, so frame 101
    // aims at 103 again.
    if (lead_ > 0 && skipTest(t, k)) {
        --lead_;
        baseUpdate();
        return;
    }
    record(t, k);
    baseUpdate();
}

void NetworkPlayerInputSender::flush() {
    const uint32_t t = frame_ + static_cast<uint32_t>(lead_);
    if (!flushEnabled_ || records_.contains(t)) return;
    const uint32_t k = hostInput_ ? hostInput_->getKeyLevel() : 0;
    // The lead check comes first because a successful skipTest also restarts the spacing. The lead
    // thus stops at 16.
    if (lead_ > kMaxLead - 1 || skipTest(t, k)) return;
    record(t, k);
    ++lead_;
}

// True only when the five records before t exist and hold the same keys, so the sample left out
// repeats a held state.
bool NetworkPlayerInputSender::skipTest(uint32_t t, uint32_t keys) {
    if (t < kSkipSpacing) {
        lastSkipFrame_ = 0;
        return false;
    }
    if (t - lastSkipFrame_ < kSkipSpacing) return false;
    for (uint32_t back = 1; back <= kSkipRun; ++back) {
        const KeyEntry* found = records_.find(t - back);
        if (found == nullptr || found->keys != keys) return false;
    }
    lastSkipFrame_ = t;
    return true;
}

// Records the keys of frame t and sends the records of t - 7 to t + 1.
void NetworkPlayerInputSender::record(uint32_t t, uint32_t keys) {
    records_.insert(KeyEntry{t, keys});
    NetworkGameManager* link = manager();
    if (link == nullptr) return;
    std::array<KeyEntry, kWindowBefore + 2> window{};
    int32_t count = 0;
    // Clamped at frame 0: t = 3 covers frames 0 to 4. The 64-bit counter keeps t + 1 from
    // wrapping.
    const uint64_t first = t < kWindowBefore ? 0 : t - kWindowBefore;
    for (uint64_t f = first; f <= uint64_t{t} + 1 && f <= UINT32_MAX; ++f) {
        if (const KeyEntry* found = records_.find(static_cast<uint32_t>(f)))
            window[static_cast<size_t>(count++)] = *found;
    }
    link->SendKeys(window.data(), count);
}

// Only records from the next frame to play up to kMaxAhead frames beyond reach the map.
void NetworkPlayerInputReceiver::update() {
    if (NetworkGameManager* link = manager()) {
        const uint32_t next = frame_ >= delay_ ? frame_ - delay_ : 0;
        std::array<KeyEntry, kReceiveBatch> batch{};
        const int32_t count = link->ReceiveKeys(batch.data(), kReceiveBatch);
        for (int32_t i = 0; i < count; ++i) {
            const KeyEntry& entry = batch[static_cast<size_t>(i)];
            // The first test keeps the subtraction from wrapping. With next = 100, frames 100 to
            // 228 are kept.
            if (entry.frame < next || entry.frame - next > kMaxAhead) continue;
            records_.insert(entry);
        }
    }
    baseUpdate();
}
