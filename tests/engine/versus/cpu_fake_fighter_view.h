/*
 * Gives the CPU tests a fighter whose answers come from plain fields, a linked pair of such
 * fighters, a predictable seed source and short builders for table records. A test fills the
 * vectors of the tables struct, calls build() to load them into a data resource, and hands that
 * resource and one fighter to the controller or input under test. The getters read the fields at
 * each call, so changing a field between two updates scripts the next frame.
 */
#pragma once
// A scripted fighter for the CPU tests: every value the CPU reads is a plain field the test sets.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_fighter_view.h"
#include "versus/cpu_random_seed.h"

class FakeFighterView final : public CpuFighterView {
public:
    bool hasStatus() const override { return statusPresent; }
    // Without a status the flags are ignored, so a test can turn them all off through
    // statusPresent and leave the set as it is.
    bool checkStatus(uint32_t id) const override { return statusPresent && flags.count(id) != 0; }
    float positionX() const override { return x; }
    float health() const override { return hp; }
    float maxHealth() const override { return maxHp; }
    int32_t specialGauge() const override { return gauge; }
    int32_t specialGaugeMax() const override { return gaugeMax; }
    int32_t skillSlotCount() const override { return static_cast<int32_t>(slots.size()); }
    // An index below zero or past the hand gives a default slot instead of a read outside the
    // vector.
    CpuSkillSlot skillSlot(int32_t index) const override {
        return index >= 0 && index < skillSlotCount() ? slots[static_cast<size_t>(index)] : CpuSkillSlot{};
    }
    int32_t characterId() const override { return character; }
    float wallDistance() const override { return wall; }
    const CpuFighterView* opponent() const override { return other; }

    void set(std::initializer_list<uint32_t> ids) { flags.insert(ids); }
    void clear(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) flags.erase(id);
    }
    // A ready slot of the kind at the end of the hand.
    void addReadySlot(int8_t kind) { slots.push_back(CpuSkillSlot{true, 100, kind, 100}); }
    // The charge of 10 stays below the cost of 100, so the slot is part of the hand but not ready.
    void addChargingSlot(int8_t kind) { slots.push_back(CpuSkillSlot{true, 100, kind, 10}); }

    bool statusPresent = true;
    std::set<uint32_t> flags;
    float x = 0.0f;
    float hp = 100.0f;
    float maxHp = 100.0f;
    int32_t gauge = 0;
    int32_t gaugeMax = 100;
    std::vector<CpuSkillSlot> slots;
    int32_t character = 1;
    float wall = 17.0f;
    // Borrowed, not owned: the fighter it points at must outlive the reads made through
    // opponent().
    const CpuFighterView* other = nullptr;
};

// Two fighters facing each other, each the other's opponent.
struct FakeFighterPair {
    FakeFighterPair() {
        own.other = &opp;
        opp.other = &own;
        opp.x = 1.0f;
    }
    // Each fighter holds the address of the other member, so a copied pair would still point into
    // the pair it was copied from.
    FakeFighterPair(const FakeFighterPair&) = delete;
    FakeFighterPair& operator=(const FakeFighterPair&) = delete;

    FakeFighterView own;
    FakeFighterView opp;
};

// Seeds the CPU from a fixed sequence for the life of the guard, then restores the system device.
class FixedCpuSeeds {
public:
    // The source holds the counter through its own shared_ptr, so the counter lives as long as the
    // source does. It goes up by one per draw: a first value of 5 gives 5, 6, 7.
    explicit FixedCpuSeeds(uint32_t first) : next_(std::make_shared<uint32_t>(first)) {
        auto next = next_;
        CpuRandomSeed::setSource([next]() -> std::optional<uint32_t> { return (*next)++; });
    }
    // The source belongs to the class, not to the guard, so guards must not overlap: the end of an
    // inner one would also drop the source of the outer one.
    ~FixedCpuSeeds() { CpuRandomSeed::setSource({}); }
    FixedCpuSeeds(const FixedCpuSeeds&) = delete;
    FixedCpuSeeds& operator=(const FixedCpuSeeds&) = delete;

private:
    std::shared_ptr<uint32_t> next_;
};

// Table records as the host writes them, with the fields the tests care about.
inline CpuAICommandData command(int32_t id, uint32_t keys,
                                int32_t skillKind = CpuAICommandData::kPlainCommand) {
    return CpuAICommandData{id, keys, skillKind};
}

// The parameters are all int32_t and stand in another order than the record's fields, so two
// swapped arguments still compile.
inline CpuAIActionData actionRecord(int32_t id, int32_t actionId, int32_t commandId, int32_t frames,
                                    int32_t category = 1, int32_t weight = 10, int32_t actionSet = -1,
                                    int32_t character = -1, int32_t guardCancel = 0) {
    return CpuAIActionData{id,          actionSet, category, character, actionId,
                           guardCancel, commandId, frames,   weight};
}

inline CpuAIManagementData managementRecord(int32_t id, int32_t group, int32_t hpPercent,
                                            std::initializer_list<int32_t> weights = {100, 0, 0, 0, 0, 0},
                                            std::initializer_list<int32_t> reactions = {},
                                            int32_t actionSet = 0) {
    // The record starts zeroed, so a list shorter than its array leaves the remaining weights or
    // reactions at 0. Neither list may be longer than the array it fills.
    CpuAIManagementData record{};
    record.id = id;
    record.managementGroupId = group;
    record.hpPercent = hpPercent;
    size_t i = 0;
    for (int32_t weight : weights) record.categoryWeight[i++] = weight;
    record.actionSetId = actionSet;
    i = 0;
    for (int32_t percent : reactions) record.reactionPercent[i++] = percent;
    return record;
}

// Tables filled the way the host fills them.
struct CpuTables {
    std::vector<CpuAICommandData> commands;
    std::vector<CpuAIActionData> actions;
    std::vector<CpuAIManagementData> management;
    CpuAIParameters parameters{2.0f, 0, 0, 0};

    // Each call loads a new resource from the vectors as they stand, so records added afterwards
    // need another build().
    std::shared_ptr<CpuAIDataResource> build() const {
        auto data = std::make_shared<CpuAIDataResource>();
        data->setCommandTable(commands.data(), static_cast<int32_t>(commands.size()));
        data->setActionTable(actions.data(), static_cast<int32_t>(actions.size()));
        data->setManagementTable(management.data(), static_cast<int32_t>(management.size()));
        data->setParameters(&parameters);
        return data;
    }
};
