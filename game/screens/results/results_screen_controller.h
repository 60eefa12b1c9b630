#pragma once
// The results screen after a fight. It collects what the finished match delivers (the battle result,
// the reward summary and amounts, the progress before the match and, after a promotion, the new rank)
// and hands each piece to its view once the view reported ready for it; after a match of kind 1 it asks
// the web backend for the player's leaderboard entry. Its home button leaves for the home panel (after a
// dojo fight for the dojo's page).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/transport/api_envelope.h"
#include "game/backend/transport/web_response.h"
#include "game/data/leaderboard_record.h"
#include "game/framework/message_hub.h"
#include "game/ui/bound_view.h"
#include "game/ui/store/store_names.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class BattlePlayerControllers;
class BattleResult;
class ResultsScreenView;
class RewardSummary;
class ServiceScreen;
class ViewStackManager;
class WebRequestClient;

namespace platform {
class TypeRegistry;
}

// What the screen shows: the battle result, its match and the reward summary.
class ResultsScreenModel : public ScreenModel {
public:
    std::shared_ptr<BattleResult> Result;
    std::shared_ptr<BattlePlayerControllers> Match;
    std::shared_ptr<RewardSummary> Summary;

    std::string ToString() const override;
};

class ResultsScreenController : public ViewController {
public:
    static constexpr const char* kPanelName = "ResultsScreen";
    static constexpr const char* kHomePanel = "Home";
    static constexpr const char* kFixedPanel = "BattleHudPanel";
    static constexpr const char* kHeaderPanel = "HeaderPanel";
    static constexpr const char* kServicePanel = "BattleModeScreen";
    static constexpr const char* kModePanel = "BattleModeScreen";
    // Broadcast with 1 on entry: the battle-modes section of the menu.
    static constexpr const char* kMenuSectionEvent = StoreNames::kMenuSectionEvent;
    static constexpr std::int32_t kMenuSection = 1;
    static constexpr std::int32_t kModeScreenMode = 2;
    static constexpr std::int32_t kLeaderboardMatchKind = 1;
    static constexpr std::int32_t kShownSource = 1;
    static constexpr const char* kCueDefault = "se_result";
    static constexpr const char* kCueWin = "se_result_win";
    static constexpr const char* kCueRankUp = "se_rank_up";
    static constexpr const char* kReceivedFormat = "ResultsScreenController: leaderboard answered {0}";
    static constexpr const char* kNoEntries = "ResultsScreenController: the leaderboard answer has no entries";
    static constexpr const char* kStatusError = "ResultsScreenController: the leaderboard request failed";
    static constexpr const char* kTransportError = "the leaderboard could not be reached";
    static constexpr const char* kRewardsFormat = "ResultsScreen: rewards {0}";
    // Payload: the rewards line (std::string) of the result the panel shows.
    static constexpr const char* kRewardsShownEvent = "ResultsScreen.RewardsShown";

    using Currencies = std::map<std::string, std::int32_t>;
    using LeaderboardAnswer = ApiEnvelope<LeaderboardRecord>;

    platform::Ref<platform::Button> HomeButton;

    // "Rewards: 100 SC, 50 XP, chest_wood, potion_health" (or "Rewards: none") as the session log
    // shows them: the amounts, then the items by id.
    static std::string RewardsLine(const Currencies& currencies, const std::vector<std::string>& items);
    // The item ids of a summary's records, in order (none for null).
    static std::vector<std::string> ItemNames(const RewardSummary* summary);
    // The first entry of a leaderboard answer; none when it lists none.
    static std::optional<LeaderboardEntryRecord> FirstEntry(const WebResponse<LeaderboardAnswer>& response);

    const std::shared_ptr<ResultsScreenModel>& get_Model() const { return model_; }
    ResultsScreenView* get_View() const { return view_.get(); }
    bool get_Entered() const { return entered_; }
    bool get_Promoted() const { return promoted_; }

    void OnEnter(bool changed) override;
    void OnExit(bool changed) override;
    void SetResult(std::shared_ptr<RewardSummary> rewardSummary, std::int32_t matchKind,
                   const Currencies& rewardAmounts, std::int32_t progressBefore);
    void SetBattleResult(std::shared_ptr<BattlePlayerControllers> match, std::shared_ptr<BattleResult> result);
    void SetRank(std::int32_t value);
    // The items the fight's result granted besides its own (the server's further grants, source 1):
    // they join the rewards line of the result held.
    void OnRewardsGranted(const std::shared_ptr<RewardSummary>& summary);
    void OnResultViewReady();
    void OnRankViewReady();
    // Only a summary of source 1 replaces the reward list.
    void ShowRewards(const std::shared_ptr<RewardSummary>& rewardSummary, const Currencies& rewardAmounts);
    void ShowStoredRewards();
    void ShowLeaderboardArea(std::int32_t matchKind);
    void RequestLeaderboard();
    void OnLeaderboardReceived(const WebResponse<LeaderboardAnswer>& response);
    void OnLeaderboardStatusError();
    void OnLeaderboardTransportError(std::function<void()> retry);
    // Plays the panels out and leaves once the view's closing time has passed.
    void Close();
    // An open dialog is closed and nothing more; otherwise the battle ends and home shows, or after a
    // dojo fight the battle-mode screen at the dojo's page.
    void Leave();
    void OpenServiceScreen();
    void SelectServiceTab();
    static void OpenModeScreen();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TryShowResult();
    void TryShowRank();
    void OnLevelChanged(const std::int32_t& level);
    void BroadcastRewardsLine() const;
    ServiceScreen* FindServiceScreen();

    platform::Ref<ResultsScreenView> view_;
    std::shared_ptr<ResultsScreenModel> model_;
    platform::Ref<ViewStackManager> viewStack_;
    platform::Ref<ServiceScreen> serviceScreen_;
    Currencies rewardAmounts_;
    std::int32_t progressBefore_ = 0;
    std::int32_t matchKind_ = 0;
    std::shared_ptr<RewardSummary> rewardSummary_;
    std::shared_ptr<RewardSummary> grantedSummary_;
    std::shared_ptr<BattlePlayerControllers> match_;
    std::shared_ptr<BattleResult> battleResult_;
    std::int32_t rankValue_ = 0;
    bool promoted_ = false;
    bool rankViewReady_ = false;
    bool resultViewReady_ = false;
    bool resultPending_ = false;
    bool rewardsShown_ = false;
    bool entered_ = false;
    std::int32_t lastLevel_ = 0;
    MessageCallback<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t> onRewards_;
    MessageCallback<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>> onResult_;
    MessageCallback<std::int32_t> onLevel_;
    MessageCallback<std::shared_ptr<RewardSummary>> onGranted_;
    MessageCallback<> onBack_;
};
