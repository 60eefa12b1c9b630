/*
 * Carries one table row from its loaded form to the form that is shared. The row reports its id as
 * key and builds the definition by copying its fields, so the definition does not depend on the
 * row afterwards.
 */
#pragma once

// A timed event offer (table SpecialEvents).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct SpecialEventRow : IMasterDataRow {
    // Stays with the row; the definition has no counterpart for it.
    std::string note;
    std::int32_t id = 0;
    std::string textA;
    std::string textB;
    std::string storeKey;
    std::int32_t valueA = 0;
    std::string textC;
    std::string textD;
    std::int32_t fighterId = 0;
    std::string textE;
    std::int32_t parameter = 0;
    std::int32_t flag = 0;
    std::int32_t valueB = 0;

    MasterKey GetKey() const override { return id; }
    // The std::any holds a std::shared_ptr to SpecialEventDefinition, and std::any_cast must name
    // exactly that type.
    std::any ToDefinition() const override;
};

class SpecialEventDefinition {
public:
    // FighterId of an offer without a fighter.
    static constexpr std::int32_t kNoFighter = -1;

    explicit SpecialEventDefinition(const SpecialEventRow& row)
        : Id(row.id),
          TextA(row.textA),
          TextB(row.textB),
          StoreKey(row.storeKey),
          ValueA(row.valueA),
          TextC(row.textC),
          TextD(row.textD),
          FighterId(row.fighterId),
          TextE(row.textE),
          Parameter(row.parameter),
          Flag(row.flag),
          ValueB(row.valueB) {}

    std::int32_t Id;
    std::string TextA;
    std::string TextB;
    std::string StoreKey;
    std::int32_t ValueA;
    std::string TextC;
    std::string TextD;
    std::int32_t FighterId;
    std::string TextE;
    std::int32_t Parameter;
    std::int32_t Flag;
    std::int32_t ValueB;
};

// Defined below the class because make_shared needs SpecialEventDefinition to be complete.
inline std::any SpecialEventRow::ToDefinition() const {
    return std::make_shared<SpecialEventDefinition>(*this);
}
