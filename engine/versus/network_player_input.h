#pragma once
// The key sources of a versus match. Both turn key records (one word per frame) into the key
// rings with a fixed delay: at frame f they answer the record of frame f - delay, and say the
// frame is not available while that record is missing. The sender records the wrapped host input
// a few frames ahead and sends the recent records to the peer; the receiver takes the peer's
// records from the network game manager. The records sit in a ring taken when the input is made.
#include <array>
#include <cstdint>
#include <memory>

#include "base/character_input.h"
#include "versus/key_records.h"
#include "versus/network_game_manager.h"

class NetworkPlayerInput : public BattleCore::CharacterInput {
public:
    static constexpr uint32_t kMaxDelay = 16;
    static constexpr uint32_t kRingSize = kMaxDelay + 1;
    // At this many records the oldest half goes.
    static constexpr size_t kTrimAt = 7201;
    static constexpr size_t kTrimCount = 3600;

    uint32_t getKeyLevel() const override;
    uint32_t getKeyTrigger() const override;
    uint32_t getKeyOffTrigger() const override;
    float getDirection() const override;
    float getDirectionAmount() const override;
    void setCommandValue(const int32_t& value) override { commandValue_ = value; }
    int32_t getCommandValue() const override { return available() ? commandValue_ : 0; }
    void setFrame(uint32_t frame) override { frame_ = frame; }
    uint32_t getFrame() const override { return frame_; }
    // Larger values, and negative ones read as unsigned, become kMaxDelay.
    void setDelay(int32_t frames) override;
    uint32_t getDelay() const override { return delay_; }
    bool isFrameAvailable() const override;
    void reset(int32_t startFrame) override;
    int32_t getStartFrame() const override { return startFrame_; }

    // The manager keys go through; null (the default) means the process-wide one.
    void setManager(NetworkGameManager* manager) { manager_ = manager; }
    size_t recordCount() const { return records_.size(); }
    bool hasRecord(uint32_t frame) const { return records_.contains(frame); }

protected:
    NetworkPlayerInput() = default;

    // Ends every update: takes the record of frame - delay into the rings, then trims.
    void baseUpdate();
    bool available() const { return frame_ >= delay_ && isFrameAvailable(); }
    uint32_t ringAt(const std::array<uint32_t, kRingSize>& ring) const;
    NetworkGameManager* manager() const;

    int32_t indexValue_ = 0;
    uint32_t frame_ = 0;
    uint32_t delay_ = 0;
    int32_t startFrame_ = 0;
    int32_t commandValue_ = 0;
    std::array<uint32_t, kRingSize> level_{};
    std::array<uint32_t, kRingSize> trigger_{};
    std::array<uint32_t, kRingSize> release_{};
    KeyRecords records_;

private:
    NetworkGameManager* manager_ = nullptr;
};

class NetworkPlayerInputSender final : public NetworkPlayerInput {
public:
    static constexpr int32_t kMaxLead = 16;
    // A record is left out at most once in this many frames.
    static constexpr uint32_t kSkipSpacing = 60;
    static constexpr uint32_t kSkipRun = 5;
    // Records sent with each new one: this many before it and the one after it.
    static constexpr uint32_t kWindowBefore = 7;

    explicit NetworkPlayerInputSender(std::shared_ptr<BattleCore::CharacterInput> hostInput);

    int32_t getPlayerIndex() const override { return 0; }
    void update() override;
    bool isAnyKeyTriggered() override;
    void setViewAngle(const float& turns) override { viewAngle_ = turns; }
    void setFrame(uint32_t frame) override;
    void flush() override;
    void reset(int32_t startFrame) override;
    int32_t getInputType() const override { return kTypeExternal; }
    void enableSending() override { sending_ = true; }
    void disableSending() override { sending_ = false; }
    void setFlushEnabled(bool enabled) override { flushEnabled_ = enabled; }

    const std::shared_ptr<BattleCore::CharacterInput>& hostInput() const { return hostInput_; }
    int32_t lead() const { return lead_; }

private:
    bool skipTest(uint32_t t, uint32_t keys);
    void record(uint32_t t, uint32_t keys);

    float viewAngle_ = 0.0f;
    int32_t lead_ = 0;
    uint32_t lastSkipFrame_ = 0;
    bool sending_ = false;
    std::shared_ptr<BattleCore::CharacterInput> hostInput_;
    bool flushEnabled_ = true;
};

class NetworkPlayerInputReceiver final : public NetworkPlayerInput {
public:
    // Peer records further ahead of the next frame to play than this are dropped.
    static constexpr uint32_t kMaxAhead = 128;
    static constexpr int32_t kReceiveBatch = 8;

    NetworkPlayerInputReceiver() = default;

    int32_t getPlayerIndex() const override { return -1; }
    void update() override;
    void flush() override { update(); }
    int32_t getInputType() const override { return kTypeNetworkReceiver; }
};
