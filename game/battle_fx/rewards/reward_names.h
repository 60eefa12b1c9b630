#pragma once
// The reward reveal's fixed texts: chest paths, cues, music, animator triggers, overlay texts and the
// names of the eleven progress flags the scene's flow graph reads.
#include <array>

namespace reward_names {

// Chest prefabs live below this prefix of the resource root; a catalog chest names its prefab by the
// definition's media name.
inline constexpr const char* kChestPrefix = "Rewards/Chests/";
inline constexpr const char* kChestPathFormat = "{0}{1}";
inline constexpr const char* kDefaultChestPath = "Rewards/Chests/DefaultChest";
inline constexpr const char* kNoChestPath = "RewardRevealController: no chest path, using the default chest";
inline constexpr const char* kUnsafeChestPath = "RewardRevealController: refused chest path outside the resources: ";
inline constexpr const char* kUnknownChestId = "RewardRevealController: the catalog has no chest ";
inline constexpr const char* kNoChestPrefab = "RewardRevealController: no chest prefab at ";
inline constexpr const char* kNoChestSequences = "RewardRevealController: the chest has no ChestSequences: ";
inline constexpr const char* kSpawnFailed = "RewardRevealController: an item could not be brought out, going on";
inline constexpr const char* kNoFlowGraph = "RewardRevealController: no flow graph at ";
inline constexpr const char* kNoOverlay = "RewardRevealController: the host has no overlay";

inline constexpr const char* kRewardMusic = "bgm_reward";
inline constexpr const char* kChestOpenCue = "se_chest_open";
inline constexpr const char* kItemsCue = "se_reward_item";
inline constexpr const char* kItemsIntroCue = "se_reward_intro";
inline constexpr const char* kItemsTrigger = "ShowItems";
inline constexpr const char* kItemsIntroTrigger = "ItemsIntro";
inline constexpr const char* kOpeningText = "Tap to open";

inline constexpr const char* kNoRevealEffect = "RewardProp: no reveal effect for tier {1} on {0}";
inline constexpr const char* kUnknownItemType = "RewardPropSpawner: no prop for the item ";
inline constexpr const char* kFighterRevealBool = "Revealed";
inline constexpr const char* kFighterRevealTrigger = "Reveal";

// Progress flags 1 to 11, by index - 1.
inline constexpr std::array<const char*, 11> kFlagNames = {
    "ChestReady",  "OverlayCleared", "ChestMark3", "ChestMark4",  "ItemsReady", "ChestBurst",
    "NextItem",    "HasFollowUps",   "ItemsShown", "AllRevealed", "Spare"};

// The result screen's reward block.
inline constexpr const char* kChapterTitle = "Chapter reward";
inline constexpr const char* kDojoTitle = "Dojo reward";
inline constexpr const char* kFightTitle = "Fight reward";
inline constexpr const char* kDojoLabel = "Wins / losses";
inline constexpr const char* kFightLabel = "Damage dealt";
inline constexpr const char* kResultSeparator = " / ";
inline constexpr const char* kResultCaption = "You received";
inline constexpr const char* kResultCue = "se_result_reward";
inline constexpr const char* kFallbackIcon = "icon_reward_default";
inline constexpr const char* kNoFightReward = "ResultRewardView: the fight granted no item";
// The outcome a chapter layout names, by the local side: won, lost, neither.
inline constexpr std::array<const char*, 3> kContextNames = {"Victory", "Defeat", "Draw"};

}  // namespace reward_names
