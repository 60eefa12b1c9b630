#include "versus/cpu_player_input.h"

#include <utility>

CpuPlayerInput::CpuPlayerInput(CPU_PLAYER_INPUT_CREATE_DESC desc) : desc_(std::move(desc)) {}

void CpuPlayerInput::changeAi(int32_t managementGroup, int32_t actionSet) {
    desc_.managementGroup = managementGroup;
    desc_.actionSet = actionSet;
}
