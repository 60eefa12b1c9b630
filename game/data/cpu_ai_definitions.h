#pragma once

// The three CPU AI tables that the battle engine gets through its CPU table entry points. Member names
// are the field names of the bridge's records, in their order, so the tables written as JSON read back as
// those records. Master table names follow the engine's entry points, whose names do not follow the
// record kinds: the management entry takes the nine-word record, the action entry the long one (without
// its reserved word, which the data does not carry).

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct CpuAiManagementRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::int32_t actionSetId = 0;
    std::int32_t category = 0;
    std::int32_t characterId = 0;
    std::int32_t actionId = 0;
    std::int32_t guardCancel = 0;
    std::int32_t commandId = 0;
    std::int32_t frames = 0;
    std::int32_t weight = 0;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class CpuAiManagementDefinition {
public:
    explicit CpuAiManagementDefinition(const CpuAiManagementRow& row)
        : id(row.id),
          actionSetId(row.actionSetId),
          category(row.category),
          characterId(row.characterId),
          actionId(row.actionId),
          guardCancel(row.guardCancel),
          commandId(row.commandId),
          frames(row.frames),
          weight(row.weight) {}

    std::int32_t id;
    std::int32_t actionSetId;
    std::int32_t category;
    std::int32_t characterId;
    std::int32_t actionId;
    std::int32_t guardCancel;
    std::int32_t commandId;
    std::int32_t frames;
    std::int32_t weight;
};

struct CpuAiRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::int32_t keys = 0;
    std::int32_t skillKind = 0;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class CpuAiDefinition {
public:
    explicit CpuAiDefinition(const CpuAiRow& row) : id(row.id), keys(row.keys), skillKind(row.skillKind) {}

    std::int32_t id;
    std::int32_t keys;
    std::int32_t skillKind;
};

struct CpuAiActionRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::int32_t managementGroupId = 0;
    std::int32_t hpPercent = 0;
    std::int32_t categoryWeight0 = 0;
    std::int32_t categoryWeight1 = 0;
    std::int32_t categoryWeight2 = 0;
    std::int32_t categoryWeight3 = 0;
    std::int32_t categoryWeight4 = 0;
    std::int32_t categoryWeight5 = 0;
    std::int32_t actionSetId = 0;
    std::int32_t reactionPercent0 = 0;
    std::int32_t reactionPercent1 = 0;
    std::int32_t reactionPercent2 = 0;
    std::int32_t reactionPercent3 = 0;
    std::int32_t reactionPercent4 = 0;
    std::int32_t reactionPercent5 = 0;
    std::int32_t reactionPercent6 = 0;
    std::int32_t reactionPercent7 = 0;
    std::int32_t reactionPercent8 = 0;
    std::int32_t reactionPercent9 = 0;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class CpuAiActionDefinition {
public:
    explicit CpuAiActionDefinition(const CpuAiActionRow& row)
        : id(row.id),
          managementGroupId(row.managementGroupId),
          hpPercent(row.hpPercent),
          categoryWeight{row.categoryWeight0, row.categoryWeight1, row.categoryWeight2,
                         row.categoryWeight3, row.categoryWeight4, row.categoryWeight5},
          actionSetId(row.actionSetId),
          reactionPercent{row.reactionPercent0, row.reactionPercent1, row.reactionPercent2,
                          row.reactionPercent3, row.reactionPercent4, row.reactionPercent5,
                          row.reactionPercent6, row.reactionPercent7, row.reactionPercent8,
                          row.reactionPercent9} {}

    std::int32_t id;
    std::int32_t managementGroupId;
    std::int32_t hpPercent;
    std::array<std::int32_t, 6> categoryWeight;
    std::int32_t actionSetId;
    std::array<std::int32_t, 10> reactionPercent;
};

inline std::any CpuAiManagementRow::ToDefinition() const {
    return std::make_shared<CpuAiManagementDefinition>(*this);
}
inline std::any CpuAiRow::ToDefinition() const {
    return std::make_shared<CpuAiDefinition>(*this);
}
inline std::any CpuAiActionRow::ToDefinition() const {
    return std::make_shared<CpuAiActionDefinition>(*this);
}
