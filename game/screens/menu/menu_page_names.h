#pragma once
// The menu pages' fixed texts: the leaderboard's endpoints, body keys, board selectors and labels, the
// inbox's and the opponent page's formats and dialogs, the chest page's panels.
#include "game/ui/home/home_names.h"
#include "platform/backend/title_contract.h"

namespace MenuPageNames {

namespace board = platform::backend::title_contract::leaderboard;

// The leaderboard request: the prefix joined to an endpoint picked by the statistic kind (2 is the
// player's own entry).
inline constexpr const char* kRoutePrefix = board::kRoutePrefix;
inline constexpr const char* kEndpoints[] = {board::kTopEndpoint, "top_wins", board::kOwnEndpoint};
inline constexpr int kOwnKind = 2;
inline constexpr const char* kBoardKey = board::kBoardKey;
inline constexpr const char* kCountKey = board::kCountKey;
inline constexpr const char* kStartKey = board::kStartKey;
inline constexpr const char* kBoardSelectors[] = {board::kWeeklyBoard, "alltime"};
inline constexpr const char* kBoardLabels[] = {"Weekly", "All time"};
inline constexpr const char* kStatLabels[] = {"Experience", "Wins", "My rank"};
inline constexpr int kTopCount = 100;
inline constexpr const char* kReceivedFormat = "LeaderboardScreen: answer {0}";
inline constexpr const char* kRequestFailed = "LeaderboardScreen: the leaderboard request failed";
inline constexpr const char* kServerError = "The leaderboard could not be loaded.";
inline constexpr const char* kTagFormat = "LeaderboardView: tag {0}";
inline constexpr const char* kCountdownFormat = "{0}d {1}h {2}m {3}s";
// Shown by the leaderboard's and the chest page's home button.
inline constexpr const char* kHomePanel = HomeNames::kPanel4;

// The inbox.
inline constexpr const char* kUnknownAttachmentFormat = "InboxMessageView: no attachment view for item type {0} of {1}";
inline constexpr const char* kUnknownPayloadFormat = "InboxReader: the catalog has no item {0} of message {1}";
inline constexpr const char* kNoItemCode = "ITEM";

// The opponent page's refusals.
inline constexpr const char* kOpponentFullTitle = "Opponents";
inline constexpr const char* kOpponentFullMessage = "Your opponent list is full. Free a slot or buy one more.";
inline constexpr const char* kSlotRefusedTitle = "Opponent slot";
inline constexpr const char* kSlotRefusedMessage = "You cannot buy another opponent slot now.";

}  // namespace MenuPageNames
