#pragma once
// The host's touch input of one player: one key word per frame from the host's input callback,
// kept in a short ring so the keys can be read a fixed number of frames late.
#include <array>
#include <cstdint>
#include <functional>

#include "base/character_input.h"

class ExternalPlayerInput final : public BattleCore::CharacterInput {
public:
    using KeyReader = std::function<uint32_t()>;

    // The versus inputs share these bounds. At the largest delay the ring still holds the delayed
    // word and the one before it next to the newest word, so triggers and releases stay exact.
    static constexpr uint32_t kMaxDelay = 16;
    static constexpr uint32_t kRingSize = kMaxDelay + 2;

    // An empty reader reads as no keys.
    ExternalPlayerInput(int playerIndex, KeyReader keyReader);

    void update() override;
    uint32_t getKeyLevel() const override;
    uint32_t getKeyTrigger() const override;
    uint32_t getKeyOffTrigger() const override;
    // Looks at the newest word, ignoring the delay, and reports each press once.
    bool isAnyKeyTriggered() override;
    void setFrame(uint32_t frame) override { frame_ = frame; }
    uint32_t getFrame() const override { return frame_; }
    // Negative and oversized delays both become the largest one.
    void setDelay(int32_t frames) override;
    uint32_t getDelay() const override { return delay_; }
    int32_t getInputType() const override { return kTypeExternal; }

    // The host player whose keys this reads (getPlayerIndex answers -1, as for every local source).
    int playerIndex() const { return playerIndex_; }

private:
    uint32_t wordAt(uint32_t frame) const { return ring_[frame % kRingSize]; }
    // The word of the frame before the delayed one. Frame 0 has none and compares with its own
    // level, so nothing counts as pressed or released there.
    uint32_t wordBeforeDelayed() const;

    int playerIndex_;
    KeyReader keyReader_;
    uint32_t currentFrame_ = 0;
    uint32_t frame_ = 0;
    uint32_t delay_ = 0;
    std::array<uint32_t, kRingSize> ring_{};
    uint32_t lastSeenWord_ = 0;
};
