#pragma once
// The CPU opponent's data: three tables the host fills before a battle, each keyed by the record's
// first int32 and kept in key order, plus one parameter block.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One command: a key word held for a while, or a skill key.
struct CpuAICommandData {
    static constexpr int32_t kPlainCommand = -1;

    int32_t id;
    uint32_t keys;
    int32_t skillKind;  // -1: plain command; else the low byte picks the skill kind
};
static_assert(sizeof(CpuAICommandData) == 12);

// One command of an action.
struct CpuAIActionData {
    int32_t id;
    int32_t actionSetId;  // -1: every set
    int32_t category;
    int32_t characterId;  // -1: every character
    int32_t actionId;
    int32_t guardCancel;
    int32_t commandId;
    int32_t frames;  // -1: until the action is dropped
    int32_t weight;
};
static_assert(sizeof(CpuAIActionData) == 36);

// One record of a CPU phase.
struct CpuAIManagementData {
    int32_t id;
    int32_t managementGroupId;
    int32_t hpPercent;
    int32_t categoryWeight[6];
    int32_t actionSetId;  // 0: the battle record's action set
    int32_t reserved;
    int32_t reactionPercent[10];
};
static_assert(sizeof(CpuAIManagementData) == 84);

struct CpuAIParameters {
    float distance;
    int32_t minReactionDelay;
    int32_t maxReactionDelay;
    int32_t roomReactionPercent;
};
static_assert(sizeof(CpuAIParameters) == 16);

class CpuAIDataResource {
public:
    // Receives the resource's warnings; the default writes them to stderr.
    using WarningHandler = std::function<void(const std::string& text)>;

    CpuAIDataResource();

    // Each fill empties its table, then stores the records in array order under their first int32,
    // so a later record with a key already present wins. Null records or a count <= 0 leave the
    // table empty.
    void setCommandTable(const void* records, int32_t count);
    void setActionTable(const void* records, int32_t count);
    void setManagementTable(const void* records, int32_t count);
    // Copies the 16-byte block whole; null keeps the block as it was.
    void setParameters(const void* block);

    // Management records of the group, in key order.
    std::vector<const CpuAIManagementData*> findByManagementGroup(int32_t group) const;
    // Action records listed for the set or for every set (-1), in key order.
    std::vector<const CpuAIActionData*> findByActionSet(int32_t actionSet) const;
    // The commands of one action for a character: records of the action that name the character or
    // every character (-1), whatever their set, in key order.
    std::vector<const CpuAIActionData*> findByAction(int32_t actionId, int32_t characterId) const;
    // Null when the table has no such command; the table is never changed by a lookup.
    const CpuAICommandData* findCommand(int32_t id) const;
    // The command an action runs: the record, or for a missing id a plain command that presses no
    // keys (one warning per missing id until the table is filled again).
    CpuAICommandData commandForAction(int32_t commandId, int32_t actionId) const;

    void setWarningHandler(WarningHandler handler) { warn_ = std::move(handler); }

    const std::map<int32_t, CpuAICommandData>& commandTable() const { return commands_; }
    const std::map<int32_t, CpuAIActionData>& actionTable() const { return actions_; }
    const std::map<int32_t, CpuAIManagementData>& managementTable() const { return management_; }
    const CpuAIParameters& parameters() const { return parameters_; }

private:
    std::map<int32_t, CpuAICommandData> commands_;
    std::map<int32_t, CpuAIActionData> actions_;
    std::map<int32_t, CpuAIManagementData> management_;
    CpuAIParameters parameters_{};
    WarningHandler warn_;
    mutable std::set<int32_t> warnedCommands_;
};
