#pragma once
// The CPU AI tables in the engine's table layout, as the game hands them over: one record type per
// table, plain 32-bit words. Their JSON members are named after the fields.
#include <array>
#include <cstdint>
#include <vector>

// A command of the CPU AI table: the keys it presses, or a skill of a kind (-1: plain keys).
struct CpuAiRecord {
    int32_t id = 0;
    uint32_t keys = 0;
    int32_t skillKind = -1;
};
static_assert(sizeof(CpuAiRecord) == 12);

struct CpuAiActionRecord {
    int32_t id = 0;
    int32_t actionSetId = -1;
    int32_t category = 1;
    int32_t characterId = -1;
    int32_t actionId = 0;
    int32_t guardCancel = 0;
    int32_t commandId = 0;
    int32_t frames = -1;
    int32_t weight = 0;
};
static_assert(sizeof(CpuAiActionRecord) == 36);

struct CpuAiManagementRecord {
    int32_t id = 0;
    int32_t managementGroupId = 0;
    int32_t hpPercent = 100;
    std::array<int32_t, 6> categoryWeight{};
    int32_t actionSetId = 0;
    int32_t reserved = 0;
    std::array<int32_t, 10> reactionPercent{};
};
static_assert(sizeof(CpuAiManagementRecord) == 84);

// The parameter asset's 16-byte block, in the engine's order.
struct CpuAiParameterBlock {
    float distance = 0.0f;
    int32_t minReactionDelay = 0;
    int32_t maxReactionDelay = 0;
    int32_t roomReactionPercent = 0;
};
static_assert(sizeof(CpuAiParameterBlock) == 16);

// The containers of the three table resources.
struct CpuAiTableData {
    std::vector<CpuAiRecord> records;
};
struct CpuAiManagementTableData {
    std::vector<CpuAiManagementRecord> records;
};
struct CpuAiActionTableData {
    std::vector<CpuAiActionRecord> records;
};
