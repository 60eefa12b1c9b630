#pragma once
// The key sources of a versus match. The sender plays the local fighter from the wrapped host
// input; the receiver plays the peer's fighter and, until key packets feed it, presses nothing.
#include <cstdint>
#include <memory>

#include "base/character_input.h"

class NetworkPlayerInputSender final : public BattleCore::CharacterInput {
public:
    explicit NetworkPlayerInputSender(std::shared_ptr<BattleCore::CharacterInput> hostInput);

    void update() override;
    uint32_t getKeyLevel() const override;
    uint32_t getKeyTrigger() const override;
    uint32_t getKeyOffTrigger() const override;
    void setFrame(uint32_t frame) override { frame_ = frame; }
    uint32_t getFrame() const override { return frame_; }
    void setDelay(int32_t frames) override;
    uint32_t getDelay() const override { return delay_; }
    int32_t getInputType() const override { return kTypeExternal; }
    void setFlushEnabled(bool enabled) override { flushEnabled_ = enabled; }

    const std::shared_ptr<BattleCore::CharacterInput>& hostInput() const { return hostInput_; }

private:
    std::shared_ptr<BattleCore::CharacterInput> hostInput_;
    uint32_t frame_ = 0;
    uint32_t delay_ = 0;
    bool flushEnabled_ = true;
};

class NetworkPlayerInputReceiver final : public BattleCore::CharacterInput {
public:
    NetworkPlayerInputReceiver() = default;

    void update() override {}
    uint32_t getKeyLevel() const override { return 0; }
    uint32_t getKeyTrigger() const override { return 0; }
    uint32_t getKeyOffTrigger() const override { return 0; }
    void setFrame(uint32_t frame) override { frame_ = frame; }
    uint32_t getFrame() const override { return frame_; }
    void setDelay(int32_t frames) override;
    uint32_t getDelay() const override { return delay_; }
    int32_t getInputType() const override { return kTypeNetworkReceiver; }

private:
    uint32_t frame_ = 0;
    uint32_t delay_ = 0;
};
