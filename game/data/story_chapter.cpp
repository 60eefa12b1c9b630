/*
 * Runs a chapter as a graph of story nodes. The constructor picks the chapter's nodes from the
 * global master data; Init must follow, as it sets the owners, links the node definitions both
 * ways and assigns depths from the roots. Completing a node unlocks its successors through
 * OnChildCompleted, and a node without successors completes the chapter. The remaining queries
 * read the nodes' flags and definitions, with the end node deciding the boss and whether the
 * chapter is finished.
 */
#include "game/data/story_chapter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"

StoryChapter::StoryChapter(std::shared_ptr<ChapterDefinition> definition)
    : Definition(std::move(definition)) {
    IsCompleted = false;
    IsLocked = true;
    // Without a definition the chapter stays locked, with ChapterId 0 and no nodes.
    if (!Definition) return;
    ChapterId = Definition->Id;
    for (const auto& [key, node] : MasterDataStore::Instance().StoryNodes) {
        (void)key;
        if (node && node->ChapterId == ChapterId) Nodes.push_back(std::make_shared<StoryNode>(node));
    }
}

void StoryChapter::Init(const MasterDataStore& store) {
    if (auto found = store.Chapters.TryGet(ChapterId)) {
        Definition = std::move(found);
    } else {
        // The previous definition, possibly null, is kept.
        DebugLog::LogError(kMissingChapter, ChapterId);
    }
    for (const auto& node : Nodes) {
        node->Owner = this;
        node->Init(store, this);
        node->LinkFollowing(Nodes);
        // Every parent list has to be empty before the next loop starts filling them. Clearing
        // inside that loop would drop links already added by earlier nodes, and not clearing would
        // double them when Init runs again.
        if (node->Definition) node->Definition->Parents.clear();
    }
    for (const auto& node : Nodes) {
        StoryNodeDefinition* definition = node->Definition.get();
        if (!definition) continue;
        definition->Children.clear();
        for (const auto& candidate : Nodes) {
            if (!candidate->Definition) continue;
            const auto& next = definition->FollowingNodeIds;
            // Children follow the order of Nodes, not of the id list, and an id listed twice still
            // gives one child per matching node.
            if (std::find(next.begin(), next.end(), candidate->NodeId) != next.end())
                definition->Children.push_back(candidate->Definition.get());
        }
        // Parents and children are plain pointers that own nothing; the nodes' shared definitions
        // keep the targets alive.
        for (ITreeNode* child : definition->Children) child->Parents.push_back(definition);
    }
    // The budget and the set of reported nodes are shared by all roots, so many small walks count
    // together and a node is logged once per Init.
    long visitsLeft = kMaxDepthVisits;
    std::unordered_set<const ITreeNode*> reported;
    for (const auto& node : Nodes) {
        // Only nodes without parents start a walk. If A leads to B and B back to A, neither is a
        // root and no walk reaches them.
        if (!node->Definition || !node->Definition->Parents.empty()) continue;
        if (!AssignDepths(*node->Definition, visitsLeft, reported)) {
            DebugLog::LogError(kTooManyPaths, ChapterId);
            break;
        }
    }
}

bool StoryChapter::AssignDepths(ITreeNode& root, long& visitsLeft,
                                std::unordered_set<const ITreeNode*>& reported) {
    return TreeDepths::Assign(
        root, visitsLeft,
        [&](ITreeNode& child) {
            // insert reports true only the first time a node is added, which keeps repeated paths
            // into the same cycle from flooding the log.
            if (reported.insert(&child).second) {
                const auto* definition = dynamic_cast<const StoryNodeDefinition*>(&child);
                DebugLog::LogError(kNodeCycle, ChapterId, definition ? definition->NodeId : -1);
            }
        },
        &MaxDepth);
}

void StoryChapter::SetCompleted(bool completed, bool propagate) {
    ProgressNode::SetCompleted(completed, propagate);
    if (!propagate) return;
    for (const auto& node : Nodes) node->SetCompleted(completed, true);
}

void StoryChapter::Unlock() {
    ProgressNode::Unlock();
    // Only the first node opens; the others open as the nodes before them are completed.
    if (!Nodes.empty()) Nodes.front()->Unlock();
}

void StoryChapter::Lock() {
    ProgressNode::Lock();
    // Unlike Unlock, this reaches every node.
    for (const auto& node : Nodes) node->Lock();
}

void StoryChapter::OnChildCompleted(ProgressNode& child) {
    auto* node = dynamic_cast<StoryNode*>(&child);
    if (!node) return;
    // All successors open at once, so a fork offers each of its branches.
    for (StoryNode* following : node->FollowingNodes) following->Unlock();
    if (node->FollowingNodes.empty()) {
        // Does not propagate, so nodes on branches not taken are not marked as completed.
        SetCompleted(true, false);
    } else {
        // Finishing a node of depth 2 moves the step to 3; a missing definition counts as depth 0.
        CurrentStep = (node->Definition ? node->Definition->Depth : 0) + 1;
    }
}

StoryNode* StoryChapter::GetEndNode() const {
    for (const auto& node : Nodes) {
        if (node->get_IsEndNode()) return node.get();
    }
    return nullptr;
}

std::int32_t StoryChapter::GetBossFighterId() const {
    const StoryNode* end = GetEndNode();
    // The result is 0 when there is no end node or it has no definition.
    return end && end->Definition ? end->Definition->OpponentFighterId : 0;
}

bool StoryChapter::IsFinished() const {
    const StoryNode* end = GetEndNode();
    // Either flag on the first end node is enough, whatever the other nodes' state. A chapter
    // without an end node never finishes.
    return end && (end->IsCompleted || end->IsCleared);
}

int StoryChapter::get_PlayCount() const {
    int played = 0;
    for (const std::shared_ptr<StoryNode>& node : Nodes) {
        // Counts completed nodes, while GetCompletion counts cleared ones, so the two can differ.
        if (node && node->get_IsCompleted()) ++played;
    }
    return played;
}

float StoryChapter::GetCompletion() const {
    if (Nodes.empty()) return 0.0f;
    const auto cleared =
        std::count_if(Nodes.begin(), Nodes.end(), [](const auto& n) { return n->IsCleared; });
    return static_cast<float>(cleared) / static_cast<float>(Nodes.size());
}

std::string StoryChapter::GetCompletionText() const {
    // Rounds down, so 2 of 3 nodes cleared shows 66%, and 100% needs every node cleared.
    return platform::Format(kCompletionFormat, {static_cast<int>(std::floor(GetCompletion() * 100.0f))});
}

StoryNode* StoryChapter::FindNode(std::int32_t nodeId) const {
    for (const auto& node : Nodes) {
        if (node->NodeId == nodeId) return node.get();
    }
    return nullptr;
}

const std::string* StoryChapter::GetRewardName() const {
    for (const auto& node : Nodes) {
        // An end node without rewards is passed over and the search goes on to the next one.
        if (!node->get_IsEndNode() || !node->Definition || node->Definition->RewardItemIds.empty()) continue;
        const std::string& first = node->Definition->RewardItemIds.front();
        // Only the front id of each end node is considered. The pointer refers into the
        // definition's own list and is valid only while that list is unchanged.
        if (first != kNoReward) return &first;
    }
    return nullptr;
}

std::shared_ptr<CatalogItemDefinition> StoryChapter::GetRewardItem() const {
    if (const std::string* name = GetRewardName()) {
        for (const auto& [key, item] : MasterDataStore::Instance().CatalogItems) {
            (void)key;
            // Matches the item's ItemId, not the key it is stored under.
            if (item && item->ItemId == *name) return item;
        }
    }
    // Reached both when no reward is named and when the named item is not in the catalog.
    DebugLog::LogError(kNoRewardItem, ChapterId);
    return nullptr;
}

std::string StoryChapter::GetSprite() const {
    const std::string name = Definition ? Definition->SpriteName : std::string();
    std::string sprite = ResourceCache::GetSprite(name);
    if (sprite.empty()) DebugLog::LogWarning(kMissingSprite, name);
    return sprite;
}

void StoryChapter::RefreshOpponents() {
    const MasterDataStore& store = MasterDataStore::Instance();
    for (const auto& node : Nodes) {
        // Existing opponents are kept, so repeated calls fill in only the nodes that still lack
        // one.
        if (node->Opponent || !node->Definition) continue;
        node->OpponentFighterId = node->Definition->OpponentFighterId;
        node->BuildOpponent(store);
    }
}
