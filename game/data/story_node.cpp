/*
 * Each node goes through separate steps: construction copies the id, Init refreshes the definition
 * by that id, and LinkFollowing resolves ids against nodes that must already exist. BuildOpponent
 * is also callable by itself, because a fighter id set after Init builds nothing until it runs.
 */
#include "game/data/story_node.h"

#include "game/data/master_data_store.h"
#include "game/data/opponent_unit.h"
#include "game/framework/debug_log.h"

StoryNode::StoryNode(std::shared_ptr<StoryNodeDefinition> definition) : Definition(std::move(definition)) {
    if (Definition) NodeId = Definition->NodeId;
    IsLocked = true;
}

void StoryNode::Init(const MasterDataStore& store, StoryChapter* chapter) {
    Chapter = chapter;
    // A miss keeps the definition given at construction, so BuildOpponent can still work from it.
    if (auto found = store.StoryNodes.TryGet(NodeId)) {
        Definition = std::move(found);
    } else {
        DebugLog::LogError(kMissingNode, NodeId);
    }
    BuildOpponent(store);
}

void StoryNode::LinkFollowing(const std::vector<std::shared_ptr<StoryNode>>& nodes) {
    FollowingNodes.clear();
    if (!Definition) return;
    for (const std::int32_t id : Definition->FollowingNodeIds) {
        if (id == NoNode) continue;
        for (const auto& node : nodes) {
            if (node && node->NodeId == id) {
                FollowingNodes.push_back(node.get());
                break;
            }
        }
    }
}

void StoryNode::BuildOpponent(const MasterDataStore& store) {
    // An existing opponent is kept, so a changed fighter id takes effect only after Opponent is
    // reset.
    if (OpponentFighterId == 0 || Opponent || !Definition) return;
    auto fighter = store.Fighters.TryGet(OpponentFighterId);
    if (!fighter) return;
    Opponent = OpponentUnit::Create(std::move(fighter), Definition->DeckPresetId, Definition->MasteryPresetId,
                                    Definition->HpBonus);
}

void StoryNode::SetCompleted(bool completed, bool propagate) {
    ProgressNode::SetCompleted(completed, propagate);
    // IsCleared latches: SetCompleted(false) leaves it set.
    if (completed) IsCleared = true;
}
