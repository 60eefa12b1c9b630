#pragma once
// The mastery tree over the master data's mastery definitions: the enabled main-tree nodes in id order,
// their follow-up and option links, each main-tree node's depth below a root, and the purchase of a
// mastery for a fighter.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/backend/title_contract.h"

class CloudScriptCaller;
class MasteryDefinition;
class OwnedMastery;
class OwnedUnitModel;

class NodeTreeService : public BaseBehaviour {
public:
    static constexpr const char* kPurchaseFunction =
        platform::backend::title_contract::fighter_items::kBuyMasteryFunction;
    static constexpr const char* kUnitInstanceKey =
        platform::backend::title_contract::fighter_items::kBuyMasteryFighter;
    static constexpr const char* kMasteryKey =
        platform::backend::title_contract::fighter_items::kBuyMasteryGroup;
    static constexpr const char* kOptionKey =
        platform::backend::title_contract::fighter_items::kBuyMasteryOption;
    static constexpr const char* kNodeCycle =
        "NodeTreeService: the mastery {0} follows itself; its loop is cut";
    static constexpr const char* kTooManyPaths =
        "NodeTreeService: the mastery tree has too many paths; the depths are left incomplete";
    static constexpr long kMaxDepthVisits = 1'000'000;
    static constexpr const char* kNoFighterItem = "NodeTreeService: the fighter has no inventory item";

    using MasteryIdsCallback = std::function<void(const std::vector<std::string>& masteryIds)>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    static NodeTreeService& get_Instance();

    const std::vector<MasteryDefinition*>& get_TreeNodes() const { return TreeNodes; }
    int get_LastNodeRequiredRarity() const { return LastNodeRequiredRarity; }

    // Builds and links the tree from the master data; the cloud-script caller from the locator.
    void Init();
    // The same over given definitions, with the given caller (null: purchases fail to their error path).
    void Build(const std::vector<std::shared_ptr<MasteryDefinition>>& definitions, CloudScriptCaller* caller);

    std::shared_ptr<OwnedMastery> GetUnitNode(int masteryId, const OwnedUnitModel& unit) const;
    void BuyMastery(int nodeId, int optionNodeId, const std::shared_ptr<OwnedUnitModel>& unit,
                    MasteryIdsCallback onSuccess, ErrorCallback onError);

protected:
    void OnDestroy() override;

private:
    bool AssignDepths(MasteryDefinition& root, long& visitsLeft);

    // Master data without an enabled mastery leaves it 0.
    int LastNodeRequiredRarity = 0;
    std::vector<MasteryDefinition*> TreeNodes;
    CloudScriptCaller* Caller = nullptr;
    // The definitions the links point into, kept alive with the tree.
    std::vector<std::shared_ptr<MasteryDefinition>> held_;
};
