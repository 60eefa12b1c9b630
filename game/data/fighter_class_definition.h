#pragma once

// A fighter class (table FighterClasses, keyed by the class's number): four stat shares and two icons.

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/data/master_data_convert.h"
#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

class FighterDefinition;

struct FighterClassRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string name;
    float statA = 0;
    float statB = 0;
    float statC = 0;
    float statD = 0;
    std::string iconName;
    std::string secondIconName;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class FighterClassDefinition {
public:
    // The names of the four stats, by index; the mastery screens show them.
    static const std::map<int, std::string>& StatNames();

    explicit FighterClassDefinition(const FighterClassRow& row)
        : Id(row.id),
          Name(row.name),
          ClassValue(MasterDataConvert::Strict<FighterClass>(row.name, "name")),
          Stats{MasterDataConvert::Percent(row.statA), MasterDataConvert::Percent(row.statB),
                MasterDataConvert::Percent(row.statC), MasterDataConvert::Percent(row.statD)},
          IconName(row.iconName),
          SecondIconName(row.secondIconName) {}

    // Stats[index] as a percentage; std::out_of_range outside 0..3.
    float GetStatPercent(int index) const;
    std::string GetIcon() const;
    std::string GetSecondIcon() const;
    // The icons of the fighter's class; std::out_of_range when the store has no such class.
    static std::string GetIconForFighter(const FighterDefinition& fighter);
    static std::string GetSecondIconForFighter(const FighterDefinition& fighter);
    // The key of the class's level-up resource among the player's counters; empty for no class.
    static std::string ResourceCounterKey(FighterClass fighterClass);

    std::int32_t Id;
    std::string Name;
    std::int32_t Aux = 0;
    FighterClass ClassValue;
    std::array<float, 4> Stats;
    std::string IconName;
    std::string SecondIconName;
};

inline std::any FighterClassRow::ToDefinition() const {
    return std::make_shared<FighterClassDefinition>(*this);
}
