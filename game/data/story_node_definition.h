#pragma once

// A fight node of the story (table StoryNodes); the story models link the nodes into a tree.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"
#include "game/data/tree_node.h"

struct StoryNodeRow : IMasterDataRow {
    std::string note;
    std::int32_t nodeId = 0;
    std::int32_t chapterId = 0;
    std::vector<std::int32_t> followingNodeIds;
    std::string refA;
    std::string refB;
    std::string refC;
    std::int32_t opponentFighterId = 0;
    std::int32_t deckPresetId = 0;
    std::int32_t masteryPresetId = 0;
    std::int32_t hpBonus = 0;
    float nodeValue = 0;
    std::vector<std::string> rewardItemIds;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    std::int32_t valueD = 0;
    std::int32_t valueE = 0;
    std::string extra;
    // Where the node sits on the chapter map: first and second coordinate, height.
    float mapU = 0;
    float mapV = 0;
    float mapHeight = 0;

    MasterKey GetKey() const override { return nodeId; }
    std::any ToDefinition() const override;
};

class StoryNodeDefinition : public ITreeNode {
public:
    // No node: an entry of FollowingNodeIds that names none.
    static constexpr std::int32_t kNoNode = -1;

    explicit StoryNodeDefinition(const StoryNodeRow& row)
        : NodeId(row.nodeId),
          ChapterId(row.chapterId),
          FollowingNodeIds(row.followingNodeIds),
          RefA(row.refA),
          RefC(row.refC),
          RefB(row.refB),
          OpponentFighterId(row.opponentFighterId),
          DeckPresetId(row.deckPresetId),
          MasteryPresetId(row.masteryPresetId),
          HpBonus(row.hpBonus),
          NodeValue(row.nodeValue),
          RewardItemIds(row.rewardItemIds),
          ValueA(row.valueA),
          ValueB(row.valueB),
          ValueC(row.valueC),
          ValueD(row.valueD),
          ValueE(row.valueE),
          Extra(row.extra),
          MapU(row.mapU),
          MapV(row.mapV),
          MapHeight(row.mapHeight) {}

    std::int32_t NodeId;
    std::int32_t ChapterId;
    std::vector<std::int32_t> FollowingNodeIds;
    std::string RefA;
    // The row's seventh column is kept before its sixth.
    std::string RefC;
    std::string RefB;
    std::int32_t OpponentFighterId;
    std::int32_t DeckPresetId;
    std::int32_t MasteryPresetId;
    std::int32_t HpBonus;
    float NodeValue;
    std::vector<std::string> RewardItemIds;
    std::int32_t ValueA;
    std::int32_t ValueB;
    std::int32_t ValueC;
    std::int32_t ValueD;
    std::int32_t ValueE;
    std::string Extra;
    // The node's place on the chapter map: normalized (u, v) and a height.
    float MapU = 0.0f;
    float MapV = 0.0f;
    float MapHeight = 0.0f;

    // The ids of the nodes this one follows and leads to; a next id may name a node the chapter lacks.
    std::vector<std::int32_t> get_PreviousLinks() const;
    const std::vector<std::int32_t>& get_NextLinks() const { return FollowingNodeIds; }
};

inline std::vector<std::int32_t> StoryNodeDefinition::get_PreviousLinks() const {
    std::vector<std::int32_t> ids;
    ids.reserve(Parents.size());
    for (const ITreeNode* parent : Parents) {
        if (const auto* node = dynamic_cast<const StoryNodeDefinition*>(parent)) ids.push_back(node->NodeId);
    }
    return ids;
}

inline std::any StoryNodeRow::ToDefinition() const {
    return std::make_shared<StoryNodeDefinition>(*this);
}
