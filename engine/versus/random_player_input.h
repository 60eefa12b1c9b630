#pragma once
// The key source of a CPU-controlled fighter whose AI the CPU tables do not hold. Until it draws
// random keys, it presses nothing.
#include <cstdint>
#include <memory>

#include "versus/character_input.h"

class RandomPlayerInput final : public BattleCore::CharacterInput {
public:
    explicit RandomPlayerInput(std::shared_ptr<BattleCore::CharacterInput> hostInput);

    void update() override {}
    uint32_t getKeyLevel() const override { return keyLevel_; }
    uint32_t getKeyTrigger() const override { return keyTrigger_; }
    uint32_t getKeyOffTrigger() const override { return keyOffTrigger_; }
    int32_t getInputType() const override { return kTypeRandom; }

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    const std::shared_ptr<BattleCore::CharacterInput>& hostInput() const { return hostInput_; }

private:
    std::shared_ptr<BattleCore::CharacterInput> hostInput_;
    bool enabled_ = true;
    uint32_t keyLevel_ = 0;
    uint32_t keyOffTrigger_ = 0;
    uint32_t keyTrigger_ = 0;
};
