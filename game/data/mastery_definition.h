#pragma once

// A node of the mastery tree (tables Masteries, filled from two tables). The tree service links the
// nodes and attaches the options; the definition only carries the row.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_convert.h"
#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"
#include "game/data/tree_node.h"

struct MasteryRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string name;
    std::string nodeKind;
    std::string target;
    std::vector<std::int32_t> prerequisites;
    std::int32_t cost = 0;
    std::int32_t requiredRarity = 0;
    std::string stat;
    std::string bonusKind;
    float value = 0;
    float value2 = 0;
    std::string iconName;
    std::string description;
    std::string effectText;
    std::string enabled;
    std::int32_t maxCount = 0;
    std::int32_t extra = 0;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class MasteryDefinition : public ITreeNode {
public:
    static constexpr const char* kSignText = "+";
    static constexpr const char* kWrapperFormat = "{0}";
    static constexpr const char* kPercentFormat = "{0}%";
    // The number format: up to two decimals, no trailing zeros.
    static constexpr int kNumberDecimals = 2;

    explicit MasteryDefinition(const MasteryRow& row)
        : Id(row.id),
          Name(row.name),
          NodeKind(MasterDataConvert::Strict<MasteryNodeKind>(row.nodeKind, "nodeKind")),
          Target(MasterDataConvert::Strict<MasteryTarget>(row.target, "target")),
          Prerequisites(row.prerequisites),
          Cost(row.cost),
          RequiredRarity(row.requiredRarity),
          Stat(MasterDataConvert::Strict<StatType>(row.stat, "stat")),
          BonusKind(MasterDataConvert::Strict<::BonusKind>(row.bonusKind, "bonusKind")),
          Value(row.value),
          Value2(row.value2),
          IconName(row.iconName),
          Description(row.description),
          EffectText(row.effectText),
          Enabled(MasterDataConvert::Flag(row.enabled)),
          MaxCount(row.maxCount),
          Extra(row.extra) {}

    // The amount as the bonus kind shows it: a number, a multiplier as a signed percentage, a count.
    std::string FormatValue(float amount) const;
    // The icon sprite, asked of the resource cache once and kept.
    const std::string& GetIcon();

    std::int32_t Id;
    std::string Name;
    MasteryNodeKind NodeKind;
    MasteryTarget Target;
    std::vector<std::int32_t> Prerequisites;
    std::int32_t Cost;
    std::int32_t RequiredRarity;
    StatType Stat;
    ::BonusKind BonusKind;
    float Value;
    float Value2;
    std::string IconName;
    std::string Description;
    std::string EffectText;
    // Written by the tree service; not owned.
    std::vector<MasteryDefinition*> Options;
    bool Enabled;
    std::int32_t MaxCount;
    std::int32_t Extra;

private:
    std::string icon_;
};

inline std::any MasteryRow::ToDefinition() const {
    return std::make_shared<MasteryDefinition>(*this);
}
