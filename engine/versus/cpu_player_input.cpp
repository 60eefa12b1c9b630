/*
 * Each update() picks the CPU's keys or the host's and derives presses and releases from the
 * previous level. The CPU side is a controller built over the view and tables held here, and a
 * change of AI replaces it whole, so its phases start from the first again. A controller exists
 * even without tables, so the getters need to check only for a phase.
 */
#include "versus/cpu_player_input.h"

#include <utility>

#include "fighter/common_resource_set.h"
#include "versus/cpu_ai.h"
#include "versus/cpu_ai_controller.h"
#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_fighter_view_player.h"

namespace {

std::shared_ptr<const CpuAIDataResource> commonTables() {
    const CommonResourceSet* set = CommonResourceSet::getInstance();
    return set ? set->cpuAiData : nullptr;
}

}  // namespace

CpuPlayerInput::CpuPlayerInput(CPU_PLAYER_INPUT_CREATE_DESC desc)
    : CpuPlayerInput(desc, std::make_shared<CpuFighterViewPlayer>(desc.fighter), commonTables()) {}

// A management group of 0 starts with the CPU off, and changeCpuAi() does not alter that.
CpuPlayerInput::CpuPlayerInput(CPU_PLAYER_INPUT_CREATE_DESC desc, std::shared_ptr<const CpuFighterView> view,
                               std::shared_ptr<const CpuAIDataResource> data)
    : desc_(std::move(desc)),
      view_(view ? std::move(view) : std::make_shared<CpuFighterViewPlayer>(nullptr)),
      data_(std::move(data)),
      cpuControl_(desc_.managementGroup != 0) {
    buildController();
}

CpuPlayerInput::~CpuPlayerInput() = default;

void CpuPlayerInput::buildController() {
    auto controller = std::make_shared<CpuAIController>();
    if (data_) controller->init(desc_.managementGroup, desc_.actionSet, *view_, *data_);
    controller_ = std::move(controller);
}

void CpuPlayerInput::update() {
    // Sampled even while the CPU plays, so the host input is current when control passes back to
    // it.
    if (desc_.hostInput) desc_.hostInput->update();
    uint32_t keys = 0;
    if (cpuControl_) {
        controller_->update();
        keys = controller_->getKeys();
    } else if (desc_.hostInput) {
        keys = desc_.hostInput->getKeyLevel();
    }
    // Both edges need the old level, so keyLevel_ is written last. Going from 0b0110 to 0b0011
    // releases 0b0100 and presses 0b0001.
    keyOffTrigger_ = keyLevel_ & ~keys;
    keyTrigger_ = keys & ~keyLevel_;
    keyLevel_ = keys;
}

void CpuPlayerInput::setCpuControl(bool on) {
    // Only a change from off to on resets; repeating the call while on leaves the running action
    // alone.
    if (on && !cpuControl_) controller_->reset();
    cpuControl_ = on;
}

void CpuPlayerInput::changeCpuAi(int32_t managementGroup, int32_t actionSet) {
    desc_.managementGroup = managementGroup;
    desc_.actionSet = actionSet;
    buildController();
}

int32_t CpuPlayerInput::getActionId() const {
    const CpuAI* phase = controller_->currentPhase();
    return phase ? phase->currentActionId() : kNoId;
}

int32_t CpuPlayerInput::getCommandId() const {
    const CpuAI* phase = controller_->currentPhase();
    return phase ? phase->currentCommandId() : kNoId;
}

int32_t CpuPlayerInput::getConditionId() const {
    const CpuAI* phase = controller_->currentPhase();
    return phase ? phase->managementGroupId() : kNoId;
}

bool CpuPlayerInput::isBusy() const {
    const CpuAI* phase = controller_->currentPhase();
    return phase && phase->hasAction();
}
