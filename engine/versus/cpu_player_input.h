#pragma once
// The key source of a CPU-controlled fighter: it runs the fighter's CPU phases and presses what the
// current phase decides. The host can switch the CPU off (the wrapped host input then drives the
// fighter) and change the AI during a battle.
#include <cstdint>
#include <memory>

#include "base/character_input.h"

class CpuAIController;
class CpuAIDataResource;
class CpuFighterView;
class PlayerCharacter;

// What a CPU input is built from: the AI to run, the fighter it plays and the host input it wraps.
struct CPU_PLAYER_INPUT_CREATE_DESC {
    int32_t managementGroup = 0;         // CPU_MANAGEMENT_GROUP_ID
    int32_t actionSet = 0;               // CPU_ACTION_SET_ID
    PlayerCharacter* fighter = nullptr;  // the owner of the input
    std::shared_ptr<BattleCore::CharacterInput> hostInput;
};

class CpuPlayerInput final : public BattleCore::CharacterInput {
public:
    static constexpr int32_t kNoId = -1;

    // Over the description's fighter, with the CPU tables of the common resource set (none: the
    // CPU has no phases and presses nothing).
    explicit CpuPlayerInput(CPU_PLAYER_INPUT_CREATE_DESC desc);
    // Over any view of the fighter and the given tables (null: no phases).
    CpuPlayerInput(CPU_PLAYER_INPUT_CREATE_DESC desc, std::shared_ptr<const CpuFighterView> view,
                   std::shared_ptr<const CpuAIDataResource> data);
    ~CpuPlayerInput() override;

    // Samples the host input, then takes the CPU's keys (or the host's while the CPU is off).
    void update() override;
    uint32_t getKeyLevel() const override { return keyLevel_; }
    uint32_t getKeyTrigger() const override { return keyTrigger_; }
    uint32_t getKeyOffTrigger() const override { return keyOffTrigger_; }
    int32_t getInputType() const override { return kTypeCpu; }

    // Switching on from off restarts the current phase's action choice.
    void setCpuControl(bool on);
    bool isCpuControl() const { return cpuControl_; }
    // A new controller for the group and set, over the same fighter and host input; the control
    // flag stays.
    void changeCpuAi(int32_t managementGroup, int32_t actionSet);

    // The names the fighter side uses for the same operations.
    void setEnabled(bool on) { setCpuControl(on); }
    bool isEnabled() const { return isCpuControl(); }
    void changeAi(int32_t managementGroup, int32_t actionSet) { changeCpuAi(managementGroup, actionSet); }

    // The current phase's action id; -1 without a phase or an action.
    int32_t getActionId() const;
    // The current command of that action; -1 without one.
    int32_t getCommandId() const;
    // The management group of the current phase, the condition under which it runs; -1 without.
    int32_t getConditionId() const;
    // Whether the current phase runs an action.
    bool isBusy() const;

    const CPU_PLAYER_INPUT_CREATE_DESC& desc() const { return desc_; }
    const CpuAIController& controller() const { return *controller_; }

private:
    void buildController();

    CPU_PLAYER_INPUT_CREATE_DESC desc_;
    // Declared before the controller, whose phases refer to it.
    std::shared_ptr<const CpuFighterView> view_;
    std::shared_ptr<const CpuAIDataResource> data_;
    std::shared_ptr<CpuAIController> controller_;
    bool cpuControl_;
    uint32_t keyLevel_ = 0;
    uint32_t keyOffTrigger_ = 0;
    uint32_t keyTrigger_ = 0;
};
