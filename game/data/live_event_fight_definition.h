/*
 * Copies a fight row into a definition that names its event, its opponent and the presets the
 * opponent is built from. As with the event table, neutrally named columns get their meaning from
 * the getters: FloatA is the round time, ValueA the CPU management group and FloatC the CPU action
 * set.
 */
#pragma once

// A fight of a live event (table LiveEventFights).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct LiveEventFightRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    // The Id of the owning LiveEventDefinition; a fight whose value matches no event joins no
    // LiveEventModel.
    std::int32_t eventId = 0;
    float floatA = 0;
    std::int32_t opponentFighterId = 0;
    // The two presets and the HP bonus go to OpponentUnit::Create together with the opponent
    // fighter when the model adds the fight.
    std::int32_t deckPresetId = 0;
    std::int32_t masteryPresetId = 0;
    std::int32_t hpBonus = 0;
    float floatB = 0;
    std::string extra;
    std::int32_t valueA = 0;
    float floatC = 0;
    std::string stageRef;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class LiveEventFightDefinition {
public:
    explicit LiveEventFightDefinition(const LiveEventFightRow& row)
        : Id(row.id),
          EventId(row.eventId),
          FloatA(row.floatA),
          OpponentFighterId(row.opponentFighterId),
          DeckPresetId(row.deckPresetId),
          MasteryPresetId(row.masteryPresetId),
          HpBonus(row.hpBonus),
          FloatB(row.floatB),
          Extra(row.extra),
          ValueA(row.valueA),
          FloatC(row.floatC),
          StageRef(row.stageRef) {}

    float get_RoundTime() const { return FloatA; }
    std::int32_t get_CpuManagementGroup() const { return ValueA; }
    // The column is a float but is used as an integer; the cast cuts toward zero, so 3.0 gives 3
    // and 3.9 gives 3 as well.
    std::int32_t get_CpuActionSet() const { return static_cast<std::int32_t>(FloatC); }
    const std::string& get_StageRef() const { return StageRef; }

    std::int32_t Id;
    std::int32_t EventId;
    float FloatA;
    std::int32_t OpponentFighterId;
    std::int32_t DeckPresetId;
    std::int32_t MasteryPresetId;
    std::int32_t HpBonus;
    float FloatB;
    std::string Extra;
    std::int32_t ValueA;
    float FloatC;
    // The fight's stage when not empty.
    std::string StageRef;
};

// Needs the complete LiveEventFightDefinition, so it follows the class.
inline std::any LiveEventFightRow::ToDefinition() const {
    return std::make_shared<LiveEventFightDefinition>(*this);
}
