#pragma once
// The key source of a CPU-controlled fighter. Until the CPU AI drives it, it presses nothing and
// answers no action.
#include <cstdint>
#include <memory>

#include "versus/character_input.h"

class PlayerCharacter;

// What a CPU input is built from: the AI to run, the fighter it plays and the host input it wraps.
struct CPU_PLAYER_INPUT_CREATE_DESC {
    int32_t managementGroup = 0;
    int32_t actionSet = 0;
    PlayerCharacter* fighter = nullptr;  // the owner of the input
    std::shared_ptr<BattleCore::CharacterInput> hostInput;
};

class CpuPlayerInput final : public BattleCore::CharacterInput {
public:
    static constexpr int32_t kNoId = -1;

    explicit CpuPlayerInput(CPU_PLAYER_INPUT_CREATE_DESC desc);

    void update() override {}
    uint32_t getKeyLevel() const override { return keyLevel_; }
    uint32_t getKeyTrigger() const override { return keyTrigger_; }
    uint32_t getKeyOffTrigger() const override { return keyOffTrigger_; }
    int32_t getInputType() const override { return kTypeCpu; }

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // Keeps the fighter and the wrapped input; the CPU-control flag stays.
    void changeAi(int32_t managementGroup, int32_t actionSet);

    int32_t getActionId() const { return kNoId; }
    int32_t getCommandId() const { return kNoId; }
    int32_t getConditionId() const { return kNoId; }
    bool isBusy() const { return false; }

    const CPU_PLAYER_INPUT_CREATE_DESC& desc() const { return desc_; }

private:
    CPU_PLAYER_INPUT_CREATE_DESC desc_;
    bool enabled_ = true;
    uint32_t keyLevel_ = 0;
    uint32_t keyOffTrigger_ = 0;
    uint32_t keyTrigger_ = 0;
};
