#pragma once
// The battle results screen's widgets: the outcome title and banners, both fighters with the damage each
// took, the battle time, the rank gauge and text, the leaderboard position, the reward list with its
// effects and the rank-up dialog. Its controller hands it each piece of data.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/icon_amount_entry.h"
#include "game/debug/views/icon_amount_list_view.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/bound_view.h"
#include "game/ui/dialog_base.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class BattleResult;
class MainDataService;
class RewardSummary;
struct LeaderboardEntryRecord;

namespace platform {
class Sprite;
class TypeRegistry;
}  // namespace platform

class ResultsScreenView : public BoundView {
public:
    using Amounts = std::map<std::string, std::int32_t>;

    static constexpr const char* kWinTitle = "Victory";
    static constexpr const char* kLossTitle = "Defeat";
    static constexpr const char* kTimeFormat = "{0}m {1}s";
    static constexpr const char* kRankFormat = "Rank {0}";
    static constexpr const char* kLeaderboardFormat = "Position {0}";
    // The amounts' key of the experience the battle gained.
    static constexpr const char* kProgressKey = "XP";
    static constexpr const char* kSpecialCodeA = "hc";
    static constexpr const char* kSpecialCodeB = "sc";
    static constexpr const char* kRankUpDialog = "RankUpDialog";
    static constexpr float kDefaultClosingTime = 0.4f;
    // Color.yellow of the runtime.
    static constexpr platform::Color kOtherColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    platform::Ref<AnimatedPanelGroup> PanelGroup;
    platform::Ref<platform::Component> BannerA;
    platform::Ref<platform::Component> BannerB;
    platform::Ref<platform::Text> TitleText;
    platform::Ref<AnimatedNumberText> OpponentFigure;
    platform::Ref<AnimatedNumberText> PlayerFigure;
    platform::Ref<platform::Text> TimeText;
    platform::Ref<AnimatedNumberText> ThirdFigure;
    platform::Ref<UnitDetailView> PlayerUnitView;
    platform::Ref<UnitDetailView> OpponentUnitView;
    platform::Color Kind0Color{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color BlackColor{0.0f, 0.0f, 0.0f, 1.0f};
    platform::Color Kind1Color{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color WhiteColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Ref<platform::Text> RankText;
    platform::Ref<GaugeBar> ProgressGauge;
    platform::Ref<platform::Image> Portrait;
    platform::Ref<platform::GameObject> LeaderboardArea;
    platform::Ref<platform::Text> LeaderboardText;
    platform::Ref<IconAmountListView> RewardList;
    float ClosingTime = kDefaultClosingTime;
    std::shared_ptr<const void> SpecialValueA;
    std::shared_ptr<const void> SpecialValueB;
    platform::Ref<platform::Component> SpecialPrefabA;
    platform::Ref<platform::Component> SpecialPrefabB;
    platform::Ref<platform::GameObject> LoadingObject;
    platform::Ref<platform::GameObject> ProgressPanel;
    platform::Ref<platform::GameObject> ContentObject;
    // The thresholds and the rank read; the registered service when not set.
    MainDataService* MainData = nullptr;

    // Also finds the panel group.
    void Bind(std::shared_ptr<ScreenModel> model) override;
    void SetLoading(bool loading);
    void SetProgressHidden(bool hidden);
    // Null clears the result widgets.
    void ShowResult(const BattleResult* result);
    void ClearResult();
    // The gain is the amount under the progress key, 0 without it.
    void SetProgress(const Amounts& amounts, std::int32_t progressBefore, bool promoted);
    // Promoted: the gauge spans the previous floor to the current one; otherwise the current floor to
    // the following threshold. It jumps to the start and animates by the gain, capped at the span.
    void UpdateProgress(std::int32_t before, std::int32_t gained, bool promoted);
    void SetRankText(std::int32_t rank);
    void ShowRankUp(std::int32_t rank);
    // Closes and forgets the open dialog; false when none is open.
    bool CloseOpenDialog();
    void SetLeaderboardEntry(const LeaderboardEntryRecord& entry);
    void SetPortrait(const platform::Sprite* sprite);
    void ShowRewardAmounts(const Amounts& amounts);
    void ShowRewardSummary(const RewardSummary& summary);
    void ClearRewards();

    std::int32_t get_ProgressBefore() const { return progressBefore_; }
    std::int32_t get_ProgressGained() const { return progressGained_; }
    const platform::Ref<DialogBase>& get_OpenDialog() const { return openDialog_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    MainDataService* Thresholds() const;
    void Decorate(IconAmountEntry& entry, const std::string& code) const;
    void FillRewards(const std::vector<std::shared_ptr<IconAmountEntry>>& entries);
    void OnRankUpOpened(DialogBase* dialog, std::int32_t rank);

    std::int32_t progressBefore_ = 0;
    std::int32_t progressGained_ = 0;
    platform::Ref<DialogBase> openDialog_;
};
