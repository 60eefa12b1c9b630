#pragma once
// A CPU action: commands run one after the other, and the conditions under which it may start.
#include <cstdint>
#include <memory>
#include <vector>

#include "versus/cpu_ai_command.h"
#include "versus/cpu_ai_condition.h"
#include "versus/cpu_ai_object.h"

class CpuAIDataResource;
class CpuFighterView;

class CpuAIAction final : public CpuAIObject {
public:
    static constexpr int32_t kNoCommand = -1;
    // Categories whose actions are meant for a far opponent, and those that need a full gauge.
    static constexpr int32_t kFirstFarCategory = 7;
    static constexpr int32_t kLastFarCategory = 12;
    static constexpr int32_t kSpecialCategoryA = 5;
    static constexpr int32_t kSpecialCategoryB = 11;

    CpuAIAction(int32_t actionId, const CpuFighterView& owner) : actionId(actionId), owner_(owner) {}

    // The action's commands from the action records of the id for the owner's character (whatever
    // their action set), then its conditions: the ready slots each skill kind needs, a full gauge
    // for the special categories, and the range. No records: no commands, and it never starts.
    static std::shared_ptr<CpuAIAction> build(int32_t actionId, int32_t category, const CpuFighterView& owner,
                                              const CpuAIDataResource& data);

    // Runs the current command; a finished command hands over to the next, which starts afresh.
    void update() override;
    uint32_t getKeys() override;
    // Past the last command, or the current command gives way to the opponent's guard.
    bool isFinished() const override;
    void reset() override;

    // Has commands and every condition holds.
    bool canStart() const;
    // The id of the command at the index; -1 past the last one.
    int32_t currentCommandId() const;

    const std::vector<std::shared_ptr<CpuAICommand>>& commands() const { return commands_; }
    const std::vector<CpuAICondition>& conditions() const { return conditions_; }
    uint32_t commandIndex() const { return index_; }

    int32_t actionId;
    int32_t weight = 0;

private:
    void wrapIndex();

    std::vector<std::shared_ptr<CpuAICommand>> commands_;
    std::vector<CpuAICondition> conditions_;
    uint32_t index_ = 0;
    const CpuFighterView& owner_;
};
