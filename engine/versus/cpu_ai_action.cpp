/*
 * Builds an action from its data records and plays its commands in order. index_ is the shared
 * position: update moves it on as commands finish, getKeys reads the command it points to, and an
 * index past the end means the action is over. Call reset before a run, since commands keep their
 * elapsed frames from the last one.
 */
#include "versus/cpu_ai_action.h"

#include <map>

#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_fighter_view.h"

namespace {

// Opponent flags at which a guard-cancel command gives way.
constexpr uint32_t kGuardCancelFlagA = 16;
constexpr uint32_t kGuardCancelFlagB = 11;

// Debug traces print nothing in this build; the text is kept as it is issued.
constexpr const char* kGuardCancelTrace = "GUARD_CANCEL";
void debugTrace(const char* text) {
    (void)text;
}

}  // namespace

std::shared_ptr<CpuAIAction> CpuAIAction::build(int32_t actionId, int32_t category,
                                                const CpuFighterView& owner, const CpuAIDataResource& data) {
    auto action = std::make_shared<CpuAIAction>(actionId, owner);
    const std::vector<const CpuAIActionData*> records = data.findByAction(actionId, owner.characterId());
    // An action without records keeps weight 0 and has no commands, which is what makes canStart
    // refuse it.
    if (records.empty()) return action;

    action->weight = records.front()->weight;
    std::map<int8_t, int32_t> kindUses;
    for (const CpuAIActionData* record : records) {
        const CpuAICommandData command = data.commandForAction(record->commandId, actionId);
        const bool guardCancel = record->guardCancel == 1;
        if (command.skillKind == CpuAICommandData::kPlainCommand) {
            action->commands_.push_back(
                std::make_shared<CpuAICommand>(command.id, command.keys, record->frames, guardCancel));
        } else {
            const auto kind = static_cast<int8_t>(command.skillKind & 0xFF);
            action->commands_.push_back(
                std::make_shared<CpuAISkillCommand>(command.id, record->frames, guardCancel, owner, kind));
            ++kindUses[kind];
        }
    }

    // One condition per kind carries the number of uses: an action with two commands of kind 1
    // asks for a count of 2, not twice for 1.
    for (const auto& [kind, uses] : kindUses) {
        action->conditions_.emplace_back(owner, CpuAICondition::kReadySlotsOfKind, CpuAICondition::kEqualInt,
                                         static_cast<float>(uses), static_cast<float>(kind));
    }
    if (category == kSpecialCategoryA || category == kSpecialCategoryB) {
        action->conditions_.emplace_back(owner, CpuAICondition::kGaugeFull, CpuAICondition::kEqualInt, 1.0f,
                                         0.0f);
    }
    // Category 11 is both special and far, so it gets the gauge condition and the greater-than
    // distance.
    const bool far = category >= kFirstFarCategory && category <= kLastFarCategory;
    action->conditions_.emplace_back(owner, CpuAICondition::kDistance,
                                     far ? CpuAICondition::kGreater : CpuAICondition::kLessOrEqual,
                                     data.parameters().distance, 0.0f);
    return action;
}

void CpuAIAction::wrapIndex() {
    // After the last command the index equals the size; a further update or getKeys starts over at
    // the first command instead of reading past the end.
    if (index_ >= commands_.size()) index_ = 0;
}

void CpuAIAction::update() {
    if (commands_.empty()) return;
    wrapIndex();
    CpuAICommand& command = *commands_[index_];
    command.update();
    if (!command.isFinished()) return;
    ++index_;
    // Only the next command is rewound here; the finished one keeps its count until reset.
    if (index_ < commands_.size()) commands_[index_]->reset();
}

uint32_t CpuAIAction::getKeys() {
    if (commands_.empty()) return 0;
    wrapIndex();
    return commands_[index_]->getKeys();
}

bool CpuAIAction::isFinished() const {
    if (index_ >= commands_.size()) return true;
    // Only the current command's flag matters, and this is also how an endless command can let the
    // action end.
    if (!commands_[index_]->guardCancel) return false;
    const CpuFighterView& opp = owner_.opponentOrAbsent();
    if (!opp.checkStatus(kGuardCancelFlagA) && !opp.checkStatus(kGuardCancelFlagB)) return false;
    debugTrace(kGuardCancelTrace);
    return true;
}

void CpuAIAction::reset() {
    index_ = 0;
    for (const auto& command : commands_) command->reset();
}

bool CpuAIAction::canStart() const {
    if (commands_.empty()) return false;
    for (const CpuAICondition& condition : conditions_) {
        if (!condition.evaluate()) return false;
    }
    return true;
}

int32_t CpuAIAction::currentCommandId() const {
    return index_ < commands_.size() ? commands_[index_]->id : kNoCommand;
}
