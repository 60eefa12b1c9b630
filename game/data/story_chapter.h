#pragma once

// A chapter of a story arc: its fights as a directed graph of story nodes. Init links the graph and gives
// each node definition its depth from the roots.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/data/catalog_item_definition.h"
#include "game/data/chapter_definition.h"
#include "game/data/progress_node.h"
#include "game/data/story_node.h"

class MasterDataStore;

class StoryChapter : public ProgressNode {
public:
    static constexpr const char* kMissingChapter = "StoryChapter: no chapter {0} in the master data";
    static constexpr const char* kNodeCycle =
        "StoryChapter: chapter {0} leads back to node {1}; the path is not followed further";
    static constexpr const char* kTooManyPaths =
        "StoryChapter: chapter {0} has too many paths through its nodes; depths are left as far as walked";
    // Depths are walked once per path; a downloaded graph of many joins must not stall the boot.
    static constexpr long kMaxDepthVisits = 1000000;
    static constexpr const char* kNoRewardItem = "StoryChapter: chapter {0} has no reward item";
    static constexpr const char* kMissingSprite = "StoryChapter: no sprite {0}";
    // A reward item id of this text names no reward.
    static constexpr const char* kNoReward = "none";
    static constexpr const char* kCompletionFormat = "{0}%";

    StoryChapter() = default;
    explicit StoryChapter(std::shared_ptr<ChapterDefinition> definition);

    void Init(const MasterDataStore& store);

    void SetCompleted(bool completed, bool propagate) override;
    void Unlock() override;
    void Lock() override;
    void OnChildCompleted(ProgressNode& child) override;

    // The first node with no next nodes, or null.
    StoryNode* GetEndNode() const;
    std::int32_t GetBossFighterId() const;
    bool IsFinished() const;
    // Cleared nodes over all nodes; 0 for a chapter without nodes.
    float GetCompletion() const;
    // The chapter's fights played so far: its completed nodes.
    int get_PlayCount() const;
    std::string GetCompletionText() const;
    StoryNode* FindNode(std::int32_t nodeId) const;
    // The first end node's first reward item id that is not the no-reward marker; none when there is none.
    const std::string* GetRewardName() const;
    std::shared_ptr<CatalogItemDefinition> GetRewardItem() const;
    std::string GetSprite() const;
    void RefreshOpponents();

    std::int32_t get_ChapterId() const { return ChapterId; }
    const std::vector<std::shared_ptr<StoryNode>>& get_Nodes() const { return Nodes; }
    const std::shared_ptr<ChapterDefinition>& get_Definition() const { return Definition; }
    int get_CurrentStep() const { return CurrentStep; }
    void set_CurrentStep(int step) { CurrentStep = step; }
    int get_MaxDepth() const { return MaxDepth; }

    std::int32_t ChapterId = 0;
    std::vector<std::shared_ptr<StoryNode>> Nodes;
    std::shared_ptr<ChapterDefinition> Definition;
    int CurrentStep = 0;
    int MaxDepth = 0;

private:
    // Depths from one root, depth first; a node already on the current path is not entered again.
    // False once the visit budget is spent.
    bool AssignDepths(ITreeNode& root, long& visitsLeft, std::unordered_set<const ITreeNode*>& reported);
};
