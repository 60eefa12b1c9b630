#pragma once
// Fixed texts and panel names of the dojo screens (opponent list, team pickers, screen controller).
#include "game/screens/match/match_names.h"
#include "game/ui/home/home_names.h"

struct DojoNames {
    // The panel the opponent list and the screen controller link to, and the inventory panel the claim
    // and the result lead to.
    static constexpr const char* kLinkedPanel = "DojoRankingView";
    static constexpr const char* kInventoryPanel = HomeNames::kPanel3;

    // A failed opponent reload offers the store, with the team dialog's low-balance texts.
    static constexpr const char* kReloadTitle = "Opponents unavailable";
    static constexpr const char* kStorePanel = MatchNames::kStoreView;
    static constexpr const char* kStoreMessage = MatchNames::kStoreMessage;
    static constexpr const char* kStoreYesLabel = MatchNames::kYesLabel;
    static constexpr const char* kStoreNoLabel = MatchNames::kNoLabel;
    static constexpr int kStoreHeaderState = MatchNames::kStoreHeaderState;
    static constexpr const char* kReloadFailedLog = "DojoOpponentListView: the opponents did not load: {0}";

    // The team pickers.
    static constexpr const char* kConfirmLabel = "OK";
    static constexpr const char* kCancelLabel = "Cancel";
    static constexpr const char* kBorrowRefusedTitle = "Fighter unavailable";
    static constexpr const char* kBorrowRefusedMessage = "A borrowed fighter of this team is still resting.";
    static constexpr const char* kReplaceTitle = "Replace defending team";
    static constexpr const char* kReplaceMessage = "Your defence progress will be lost. Replace the team?";
    static constexpr const char* kClaimedTitle = "Reward claimed";
    static constexpr const char* kClaimedMessage = "Your reward is in the inventory. Open it now?";
    static constexpr const char* kStatsFailedLog = "DojoAttackTeamPicker: no defence statistics: {0}";
    static constexpr const char* kNoFacade = "DojoAttackTeamPicker: no request facade to check the team";
    static constexpr int kAttackMode = 1;

    // The fight set-up: fight n of m, and what the opponent's entry of every dojo match carries.
    static constexpr const char* kFightCountFormat = "Fight {0} of {1}";
    static constexpr float kOpponentFactor = 0.5f;
    static constexpr int kOpponentActionSet = 29;
    static constexpr int kOpponentManagementGroup = 15;
    static constexpr const char* kNoStage = "DojoFightSetupScreen: the master data has no stage";

    // The screen controller: the backdrops shown in the dojo and on leaving its home.
    static constexpr int kDojoBackdrop = 2;
    static constexpr int kLeaveBackdrop = 1;
    static constexpr const char* kNoChallengeService = "DojoScreenController: no challenge service";
};
