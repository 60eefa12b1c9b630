#pragma once
// The story page of the menu: a state machine over the chapter list (0), the active chapter's panel
// (1), the team choice (2), the chapter map (3), a state without views (4) and a map node's detail
// (5). Each state shows its sub-views, fades the chapter panel's two lists and plays the animated
// groups registered for the states in or out; the overlay's panel is hidden while the map shows.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/builder_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class AnimatedPanelGroup;
class BattleResult;
class OwnedUnitModel;
class ResultFollowUpPanel;
class ResultRewardView;
class RewardSummary;
class StoryChapter;
class StoryChapterBinder;
class StoryChapterPage;
class StoryNode;
class StoryNodeItemView;
class StoryNodeView;
class StoryTeamPicker;
namespace platform {
class CanvasGroup;
class TypeRegistry;
}

// The battle-mode screen's story page.
class StoryChapterScreen : public BaseBehaviour, public BuilderView {
public:
    static constexpr int kChapterList = 0;
    static constexpr int kChapterPanel = 1;
    static constexpr int kTeamChoice = 2;
    static constexpr int kChapterMap = 3;
    static constexpr int kNoViews = 4;
    static constexpr int kNodeDetail = 5;
    static constexpr float kAlphaTolerance = 0.0001f;
    static constexpr int kEaseOutCirc = 21;

    using StateCallback = std::function<void(bool)>;
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;

    platform::Ref<StoryTeamPicker> teamPanel;
    platform::Ref<StoryChapterBinder> mapBinder;
    platform::Ref<ResultFollowUpPanel> followUpPanel;
    platform::Ref<platform::GameObject> nodeDetail;
    platform::Ref<StoryChapterPage> chapterPanel;
    // The chapter panel's two lists: the chapter list and the active chapter's list.
    platform::Ref<platform::CanvasGroup> chapterListGroup;
    platform::Ref<platform::CanvasGroup> activeListGroup;
    float fadeDuration = 0.65f;
    int fadeEase = kEaseOutCirc;
    platform::Ref<ResultRewardView> rewardView;
    // Saves the team panel's team (SaveTeam).
    platform::Ref<platform::Button> saveTeamButton;
    // The node detail's fight (StartDetailBattle).
    platform::Ref<platform::Button> fightButton;

    const std::shared_ptr<void>& get_SharedContext() const { return sharedContext_; }
    void SetSharedContext(std::shared_ptr<void> context) { sharedContext_ = std::move(context); }
    const StateCallback& get_StateChanged() const { return stateChanged_; }
    void set_StateChanged(StateCallback callback) { stateChanged_ = std::move(callback); }
    std::int32_t get_State() const { return state_; }
    const std::shared_ptr<BattleResult>& get_BattleResult() const { return battleResult_; }
    // The last story battle and the node it was fought on.
    void set_BattleResult(std::shared_ptr<BattleResult> result, std::shared_ptr<StoryNode> node);
    const std::shared_ptr<RewardSummary>& get_LastRewards() const { return lastRewards_; }
    void set_LastRewards(std::shared_ptr<RewardSummary> rewards);
    // The node whose detail shows (state 5).
    StoryNodeView* get_DetailNode() const { return detailNode_.get(); }

    void RegisterGroup(int state, platform::GameObject* object);
    void SetState(int state);
    bool HandleBack();
    void OnEnter();
    void ShowRewards();
    void RunFollowUp();
    void OnChapterChosen();
    void OnChapterItemSelected(StoryNodeItemView& item);
    void ShowChapterOnMap(StoryNodeItemView& item);
    void ShowSelectedChapterOnMap();
    void OnTeamSaved();
    // The team panel saves the chosen team; a failure shows the error dialog.
    void SaveTeam();
    void OnMapNodeClicked(StoryNodeView* node);
    void RefreshMapInDetail();
    void ShowChapterPanel() { SetState(kChapterPanel); }
    void PassRewards();
    void FadeGroup(platform::CanvasGroup* group, bool show) const;
    // The detail node's story battle; the page has no views of its own while it runs.
    void StartDetailBattle();

    // The builder page: shown means entered, back is the screen's own.
    void SetVisibilityCallback(VisibilityCallback callback) override { visibility_ = std::move(callback); }
    void Prepare() override {}
    void Activate() override { OnEnter(); }
    ActionItems GetActionItems() override { return GetTeam(); }
    void RunPageAction(DoneCallback onSuccess, ErrorCallback onError) override;
    bool Back() override { return HandleBack(); }

    static void RegisterType(platform::TypeRegistry& registry);

    // The story service's team (empty without the service).
    static Members GetTeam();
    static bool HasNoTeam();
    // The node's story battle through the story service; the mode event is reported before done runs.
    static void StartBattle(std::function<void()> done, std::shared_ptr<StoryNode> node);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StateChanged() const;
    void BindChapterToMap(const std::shared_ptr<StoryChapter>& chapter);
    static void SetShown(platform::GameObject* object, bool shown);

    std::shared_ptr<void> sharedContext_;
    StateCallback stateChanged_;
    std::int32_t state_ = kChapterList;
    std::shared_ptr<RewardSummary> lastRewards_;
    std::shared_ptr<BattleResult> battleResult_;
    std::shared_ptr<StoryNode> battleNode_;
    std::map<int, platform::Ref<AnimatedPanelGroup>> panelGroups_;
    platform::Ref<StoryNodeView> detailNode_;
    VisibilityCallback visibility_;
    platform::Button::ListenerId saveListener_{};
    platform::Button::ListenerId fightListener_{};
    bool buttonsHooked_ = false;
};
