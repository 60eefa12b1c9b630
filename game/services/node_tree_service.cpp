/*
 * Builds a linked tree from the enabled mastery definitions and sends mastery purchases to the
 * server. Build sorts and splits the definitions, links them in both directions, then walks down
 * from the roots to set depths. The links are raw pointers into definitions that held_ owns, so
 * the two must be replaced together. BuyMastery does not use the tree: it sends the ids, writes
 * the returned stats to the fighter and hands the returned mastery ids to its caller.
 */
#include "game/services/node_tree_service.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "game/data/inventory_item.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_mastery.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/services/mastery_purchase_answer.h"

namespace {

platform::Ref<NodeTreeService>& CachedInstance() {
    static platform::Ref<NodeTreeService> instance;
    return instance;
}

bool Follows(const MasteryDefinition& node, int id) {
    return std::find(node.Prerequisites.begin(), node.Prerequisites.end(), id) != node.Prerequisites.end();
}

}  // namespace

NodeTreeService& NodeTreeService::get_Instance() {
    // Taken by reference, so the assignment below fills the static itself and later calls skip the
    // locator.
    platform::Ref<NodeTreeService>& cached = CachedInstance();
    if (!cached) cached = platform::Ref<NodeTreeService>(&ServiceLocator::Get<NodeTreeService>());
    return *cached;
}

void NodeTreeService::Init() {
    Build(MasterDataStore::Instance().Masteries.Values(), &ServiceLocator::Get<CloudScriptCaller>());
}

void NodeTreeService::Build(const std::vector<std::shared_ptr<MasteryDefinition>>& definitions,
                            CloudScriptCaller* caller) {
    Caller = caller;
    held_.clear();
    for (const auto& definition : definitions) {
        if (definition && definition->Enabled) held_.push_back(definition);
    }
    // The id order carries over to TreeNodes, Children and Options, since each is filled by
    // walking a list already in this order. Equal ids keep their master data order.
    std::stable_sort(held_.begin(), held_.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    TreeNodes.clear();
    std::vector<MasteryDefinition*> options;
    for (const auto& node : held_) {
        (node->Target == MasteryTarget::Main ? TreeNodes : options).push_back(node.get());
    }
    // After the sort the last entry has the highest id, whether it is a main-tree node or an
    // option.
    LastNodeRequiredRarity = held_.empty() ? 0 : held_.back()->RequiredRarity;

    for (MasteryDefinition* node : TreeNodes) {
        node->Children.clear();
        node->Options.clear();
        for (MasteryDefinition* other : TreeNodes) {
            // A node listing prerequisites 1 and 2 becomes a child of both, and gains both as
            // parents below.
            if (Follows(*other, node->Id)) node->Children.push_back(other);
        }
        for (MasteryDefinition* option : options) {
            if (Follows(*option, node->Id)) node->Options.push_back(option);
        }
        for (ITreeNode* child : node->Children) child->Parents.push_back(node);
        for (MasteryDefinition* option : node->Options) option->Parents.push_back(node);
    }
    // Paths multiply through joins: the walk is bounded, and the depths of the rest stay as they are.
    long visitsLeft = kMaxDepthVisits;
    // A second pass, because a node is known to have no parents only after every node has been
    // linked. All roots draw on the same visit budget, so once it runs out the remaining roots are
    // not walked.
    for (MasteryDefinition* node : TreeNodes) {
        if (node->Parents.empty() && !AssignDepths(*node, visitsLeft)) {
            DebugLog::LogError(kTooManyPaths);
            break;
        }
    }
}

bool NodeTreeService::AssignDepths(MasteryDefinition& root, long& visitsLeft) {
    // A looping node can be met again along other paths; the set limits the error to one per
    // mastery for each root.
    std::unordered_set<const ITreeNode*> reported;
    return TreeDepths::Assign(root, visitsLeft, [&](ITreeNode& child) {
        if (reported.insert(&child).second) {
            DebugLog::LogError(kNodeCycle, static_cast<const MasteryDefinition&>(child).Id);
        }
    });
}

std::shared_ptr<OwnedMastery> NodeTreeService::GetUnitNode(int masteryId, const OwnedUnitModel& unit) const {
    return unit.FindMastery(masteryId);
}

void NodeTreeService::BuyMastery(int nodeId, int optionNodeId, const std::shared_ptr<OwnedUnitModel>& unit,
                                 MasteryIdsCallback onSuccess, ErrorCallback onError) {
    if (!unit || !unit->get_Data()) {
        DebugLog::LogError(kNoFighterItem);
        if (onError) onError(kNoFighterItem);
        return;
    }
    nlohmann::ordered_json parameter;
    parameter[kUnitInstanceKey] = unit->get_Data()->InstanceId;
    parameter[kMasteryKey] = std::to_string(nodeId);
    parameter[kOptionKey] = std::to_string(optionNodeId);
    // With no caller the error callback runs before this method returns, not later as a server
    // error would.
    if (!Caller) {
        if (onError) onError(CloudScriptCaller::kNotAMessage);
        return;
    }
    // The pending request does not keep the fighter alive. If it is gone when the answer comes,
    // its stats are dropped, but the mastery ids are still handed on.
    std::weak_ptr<OwnedUnitModel> target = unit;
    Caller->Send(
        ApiMessage(kPurchaseFunction, std::move(parameter)),
        [target, onSuccess = std::move(onSuccess)](const nlohmann::ordered_json& result) {
            const MasteryPurchaseAnswer answer = MasteryPurchaseAnswer::Parse(result);
            if (const auto fighter = target.lock(); fighter && answer.Unit) {
                fighter->set_MaxHp(answer.Unit->MaxHp);
                fighter->set_RegenRate(answer.Unit->RegenRate);
                fighter->set_SkillPoints(answer.Unit->SkillPoints);
            }
            // Runs for an empty list too, but not when the answer holds no list. Applying the ids
            // to the fighter is left to the callback.
            if (answer.MasteryIds && onSuccess) onSuccess(*answer.MasteryIds);
        },
        [onError](const ApiError& error) {
            if (onError) onError(error.get_Message());
        },
        ModelDialogs::ServerErrorPolicy());
}

void NodeTreeService::OnDestroy() {
    // Only the cached instance clears the cache; destroying another one leaves it in place. The
    // next get_Instance then asks the locator again.
    if (CachedInstance().get() == this) CachedInstance() = {};
    BaseBehaviour::OnDestroy();
}
