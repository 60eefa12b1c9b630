/*
 * Runs the story screen as a state machine in which SetState shows, hides and refreshes the
 * panels. The usual path leads from the chapter list to the chapter panel, team choice, map and
 * node detail, and from there into a battle; HandleBack retraces it. OnEnter chooses the opening
 * view: the map for a running chapter, pending rewards if there are any, otherwise the list. After
 * a battle, set_BattleResult has to come before set_LastRewards, which decides at once from the
 * stored result whether the rewards move on to the follow-up panel.
 */
#include "game/screens/story/story_chapter_screen.h"

#include <cmath>
#include <string>

#include "game/backend/analytics_reports.h"
#include "game/backend/services/story_service.h"
#include "game/data/battle_result.h"
#include "game/data/chapter_definition.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "game/screens/live_events/result_follow_up_panel.h"
#include "game/screens/story/story_chapter_binder.h"
#include "game/screens/story/story_chapter_page.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_item_view.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_team_picker.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/global_overlay.h"
#include "game/battle_fx/rewards/result_reward_view.h"
#include "game/ui/system_dialog.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

void StoryChapterScreen::SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void StoryChapterScreen::StateChanged() const {
    if (stateChanged_) stateChanged_(true);
}

void StoryChapterScreen::RegisterType(platform::TypeRegistry& registry) {
    registry.add<StoryChapterScreen>("StoryChapterScreen")
        .base<BaseBehaviour>()
        .field("teamPanel", &StoryChapterScreen::teamPanel)
        .field("mapBinder", &StoryChapterScreen::mapBinder)
        .field("followUpPanel", &StoryChapterScreen::followUpPanel)
        .field("nodeDetail", &StoryChapterScreen::nodeDetail)
        .field("chapterPanel", &StoryChapterScreen::chapterPanel)
        .field("chapterListGroup", &StoryChapterScreen::chapterListGroup)
        .field("activeListGroup", &StoryChapterScreen::activeListGroup)
        .field("fadeDuration", &StoryChapterScreen::fadeDuration)
        .field("fadeEase", &StoryChapterScreen::fadeEase)
        .field("rewardView", &StoryChapterScreen::rewardView)
        .field("saveTeamButton", &StoryChapterScreen::saveTeamButton)
        .field("fightButton", &StoryChapterScreen::fightButton);
}

void StoryChapterScreen::Start() {
    state_ = kChapterList;
    // Keeps a repeated Start from adding second listeners, and tells OnDestroy that the listener
    // ids are real.
    if (!buttonsHooked_) {
        buttonsHooked_ = true;
        if (saveTeamButton)
            saveListener_ = saveTeamButton->AddListener(WhileAlive(*this, [this] { SaveTeam(); }));
        if (fightButton)
            fightListener_ = fightButton->AddListener(WhileAlive(*this, [this] { StartDetailBattle(); }));
    }
    if (chapterPanel) {
        chapterPanel->set_ArcSelected(WhileAlive(*this, [this](StoryArcItemView&) { OnChapterChosen(); }));
        chapterPanel->set_SlotClicked(
            WhileAlive(*this, [this](StoryNodeItemView& item) { OnChapterItemSelected(item); }));
    }
    if (mapBinder)
        mapBinder->set_NodeClicked(
            WhileAlive(*this, [this](StoryNodeView* node) { OnMapNodeClicked(node); }));
    // Only these four states can have an animated group; the chapter list is shown by FadeGroup
    // alone.
    if (activeListGroup) RegisterGroup(kChapterPanel, &activeListGroup->gameObject());
    if (teamPanel) RegisterGroup(kTeamChoice, &teamPanel->gameObject());
    if (mapBinder) RegisterGroup(kChapterMap, &mapBinder->gameObject());
    RegisterGroup(kNodeDetail, nodeDetail.get());
}

void StoryChapterScreen::OnDestroy() {
    if (buttonsHooked_ && saveTeamButton) saveTeamButton->RemoveListener(saveListener_);
    if (buttonsHooked_ && fightButton) fightButton->RemoveListener(fightListener_);
    BaseBehaviour::OnDestroy();
}

void StoryChapterScreen::RunPageAction(DoneCallback onSuccess, ErrorCallback onError) {
    if (!teamPanel) return;
    teamPanel->StartChapter(WhileAlive(*this,
                                       [this, onSuccess] {
                                           // Runs first, so the chapter's map is already up when
                                           // the caller's callback is called.
                                           OnTeamSaved();
                                           if (onSuccess) onSuccess();
                                       }),
                            onError);
}

void StoryChapterScreen::StartDetailBattle() {
    const StoryNode* shown = detailNode_ ? detailNode_->GetStoryNode() : nullptr;
    // Mixing the getter with nullptr makes the conditional yield a temporary shared_ptr. The
    // reference extends its life, so the chapter stays valid through the loop.
    const std::shared_ptr<StoryChapter>& chapter = mapBinder ? mapBinder->get_Chapter() : nullptr;
    if (!shown || !chapter) return;
    // The view gives only a plain pointer while StartBattle needs shared ownership, so the node is
    // matched by address. A node outside the bound chapter starts nothing.
    for (const std::shared_ptr<StoryNode>& node : chapter->get_Nodes()) {
        if (node.get() != shown) continue;
        // Once the callback has set kNoViews, going back leads to the chapter panel instead of the
        // node detail.
        StartBattle(WhileAlive(*this, [this] { SetState(kNoViews); }), node);
        return;
    }
}

void StoryChapterScreen::RegisterGroup(int state, platform::GameObject* object) {
    // The first group registered for a state stays. Objects without an AnimatedPanelGroup add no
    // entry, and SetState passes over them.
    if (!object || panelGroups_.contains(state)) return;
    if (const platform::Ref<AnimatedPanelGroup> group = object->GetComponent<AnimatedPanelGroup>())
        panelGroups_[state] = group;
}

// Switches the panels, stores the state, then plays the groups and updates the overlay. A state
// with no case, such as kNoViews, leaves the panels to the groups but is still stored.
void StoryChapterScreen::SetState(int state) {
    switch (state) {
        case kChapterList:
            StateChanged();
            if (chapterPanel) chapterPanel->RefreshArcs();
            if (teamPanel) SetShown(&teamPanel->gameObject(), false);
            FadeGroup(chapterListGroup.get(), true);
            FadeGroup(activeListGroup.get(), false);
            SetShown(nodeDetail.get(), false);
            break;
        case kChapterPanel:
            StateChanged();
            if (rewardView) SetShown(&rewardView->gameObject(), false);
            if (followUpPanel) SetShown(&followUpPanel->gameObject(), false);
            if (teamPanel) SetShown(&teamPanel->gameObject(), false);
            if (mapBinder) SetShown(&mapBinder->gameObject(), false);
            SetShown(nodeDetail.get(), false);
            FadeGroup(activeListGroup.get(), true);
            FadeGroup(chapterListGroup.get(), false);
            // The slots are filled again on each entry, so they show the progress as it is now.
            if (chapterPanel) chapterPanel->RefreshActiveArc();
            break;
        case kTeamChoice:
            StateChanged();
            // Nothing else is hidden here, so the chapter panel stays behind the team choice.
            if (teamPanel) SetShown(&teamPanel->gameObject(), true);
            break;
        case kChapterMap:
            StateChanged();
            // Refreshed while still hidden, so that the map does not appear with old node states.
            if (mapBinder) mapBinder->Refresh();
            FadeGroup(chapterListGroup.get(), false);
            FadeGroup(activeListGroup.get(), false);
            if (teamPanel) SetShown(&teamPanel->gameObject(), false);
            if (mapBinder) SetShown(&mapBinder->gameObject(), true);
            SetShown(nodeDetail.get(), false);
            break;
        case kNodeDetail:
            StateChanged();
            if (mapBinder) SetShown(&mapBinder->gameObject(), false);
            SetShown(nodeDetail.get(), true);
            break;
        default:
            break;
    }
    state_ = state;
    // Each registered group is told whether it is outside the new state: for kTeamChoice its own
    // group gets false and the others get true. The loop relies on the state values running
    // without gaps from kChapterList to kNodeDetail, and find avoids inserting empty entries.
    for (int s = kChapterList; s <= kNodeDetail; ++s) {
        const auto found = panelGroups_.find(s);
        if (found != panelGroups_.end() && found->second) found->second->PlayAll(s != state, nullptr);
    }
    if (const platform::Ref<GlobalOverlay> overlay = GlobalOverlay::get_Instance())
        overlay->SetPanelVisible(state != kChapterMap);
}

// Returns true when the request was used up here and false when the caller should handle it.
bool StoryChapterScreen::HandleBack() {
    switch (state_) {
        case kChapterPanel:
            SetState(kChapterList);
            return true;
        case kTeamChoice:
            // The team panel may have a step of its own to undo, so it is asked before the state
            // changes.
            if (teamPanel && teamPanel->Back()) return true;
            SetState(kChapterPanel);
            return true;
        // Entering the map hid the overlay panel. No SetState follows on this path, so it is shown
        // again here.
        case kChapterMap:
            // The view stack takes the request on.
            if (const platform::Ref<GlobalOverlay> overlay = GlobalOverlay::get_Instance())
                overlay->SetPanelVisible(true);
            return false;
        case kNoViews:
            SetState(kChapterPanel);
            return true;
        case kNodeDetail:
            SetState(kChapterMap);
            return true;
        default:
            return false;
    }
}

void StoryChapterScreen::OnEnter() {
    MessageHub::Broadcast<bool>(StoryNames::kStoryPageEvent, true);
    if (followUpPanel) SetShown(&followUpPanel->gameObject(), false);
    if (rewardView) SetShown(&rewardView->gameObject(), false);
    if (teamPanel) SetShown(&teamPanel->gameObject(), false);
    if (mapBinder) SetShown(&mapBinder->gameObject(), false);
    StateChanged();
    const StoryService* story = StoryService::Instance();
    // A run in progress shows its chapter's map again.
    if (const std::shared_ptr<StoryChapter> running = story ? story->GetCurrentChapterIfTeamed() : nullptr) {
        // Bound before the state change, because entering kChapterMap refreshes the map from the
        // bound chapter.
        BindChapterToMap(running);
        SetState(kChapterMap);
        return;
    }
    if (!followUpPanel || !followUpPanel->get_PendingData()) {
        SetState(kChapterList);
        return;
    }
    ShowRewards();
}

void StoryChapterScreen::ShowRewards() {
    if (mapBinder) SetShown(&mapBinder->gameObject(), false);
    // With nothing pending this goes on to the chapter panel, so it can be called without checking
    // first.
    if (!followUpPanel || !followUpPanel->get_PendingData()) {
        OnChapterChosen();
        return;
    }
    if (!rewardView) return;
    // Filled before it is made visible, so the view does not open with earlier contents.
    rewardView->Show(battleResult_, followUpPanel->get_PendingData());
    SetShown(&rewardView->gameObject(), true);
}

void StoryChapterScreen::RunFollowUp() {
    if (!followUpPanel) return;
    // The panel is not hidden here: the change to kChapterPanel at the end of the run does that.
    followUpPanel->Run(WhileAlive(*this, [this] { SetState(kChapterPanel); }));
    SetShown(&followUpPanel->gameObject(), true);
}

// Opens the chapter panel on the current chapter's tier. The tier is turned on before SetState,
// whose refresh sets the arc again from the tier then selected. Without a current chapter the
// panel still opens, but no tier is chosen and no message is sent.
void StoryChapterScreen::OnChapterChosen() {
    const StoryService* story = StoryService::Instance();
    const std::shared_ptr<StoryChapter> chapter = story ? story->get_CurrentChapter() : nullptr;
    if (chapterPanel) {
        if (chapter && chapter->get_Definition()) chapterPanel->ShowTier(chapter->get_Definition()->Tier);
        chapterPanel->RefreshSlotItems();
    }
    SetState(kChapterPanel);
    if (chapter)
        MessageHub::Broadcast<std::string>(StoryNames::kChapterChosenEvent,
                                           std::to_string(chapter->get_ChapterId()));
}

void StoryChapterScreen::OnChapterItemSelected(StoryNodeItemView& item) {
    StateChanged();
    if (teamPanel) {
        // The panel keeps the tapped item, and ShowSelectedChapterOnMap reads it back once the
        // team is saved.
        teamPanel->set_Chapter(item.get_Chapter());
        teamPanel->set_Node(platform::Ref<StoryNodeItemView>(&item));
    }
    SetState(kTeamChoice);
    // The qualified call below runs UnitPickerPanel's own Open, even if the panel's class has
    // another version of it.
    if (!teamPanel) return;
    // The story parameter is the team's minimum size.
    teamPanel->UnitPickerPanel::Open(GetTeam(), StoryProgress::GetParameterValue(), false);
    // The fighters to put in its slots.
    teamPanel->LoadBorrowCandidates();
}

void StoryChapterScreen::BindChapterToMap(const std::shared_ptr<StoryChapter>& chapter) {
    if (mapBinder) mapBinder->SetChapter(chapter);
}

void StoryChapterScreen::ShowChapterOnMap(StoryNodeItemView& item) {
    BindChapterToMap(item.get_Chapter());
    SetState(kChapterMap);
}

void StoryChapterScreen::ShowSelectedChapterOnMap() {
    if (teamPanel && teamPanel->get_Node()) ShowChapterOnMap(*teamPanel->get_Node());
}

void StoryChapterScreen::OnTeamSaved() {
    ShowSelectedChapterOnMap();
    AnalyticsReports::ReportTeamForMode(StoryService::kStoryMode);
}

namespace {

// One failure handler for every save, made on first use.
const std::function<void(const std::string&)>& SaveFailed() {
    // Captures nothing and lives until the program ends, so it needs no WhileAlive and the
    // returned reference stays valid.
    static const std::function<void(const std::string&)> handler = [](const std::string& error) {
        SystemDialog::ShowError(error);
    };
    return handler;
}

}  // namespace

void StoryChapterScreen::SaveTeam() {
    if (teamPanel) teamPanel->StartChapter(WhileAlive(*this, [this] { OnTeamSaved(); }), SaveFailed());
}

StoryChapterScreen::Members StoryChapterScreen::GetTeam() {
    const StoryService* story = StoryService::Instance();
    return story ? story->GetTeam() : Members{};
}

// Also true when there is no story service, because GetTeam then returns an empty list.
bool StoryChapterScreen::HasNoTeam() {
    return GetTeam().empty();
}

void StoryChapterScreen::StartBattle(std::function<void()> done, std::shared_ptr<StoryNode> node) {
    StoryService* story = StoryService::Instance();
    if (!story) return;
    // The wrapper reports the mode event before the caller's callback and does not capture the
    // screen. A caller whose callback uses the screen has to guard it, as StartDetailBattle does.
    story->StartBattle(
        [done = std::move(done)] {
            AnalyticsReports::ReportModeEvent(StoryService::kStoryMode, true);
            if (done) done();
        },
        std::move(node));
}

void StoryChapterScreen::OnMapNodeClicked(StoryNodeView* node) {
    // While a node's detail is open further clicks are ignored, so the node that StartDetailBattle
    // will start cannot change underneath it.
    if (state_ == kNodeDetail || !node) return;
    detailNode_ = platform::Ref<StoryNodeView>(node);
    SetState(kNodeDetail);
}

void StoryChapterScreen::RefreshMapInDetail() {
    // In other states the call can be dropped, since entering kChapterMap does a full refresh
    // anyway.
    if (state_ == kChapterMap && mapBinder) mapBinder->NotifyMap();
}

void StoryChapterScreen::set_BattleResult(std::shared_ptr<BattleResult> result,
                                          std::shared_ptr<StoryNode> node) {
    battleResult_ = std::move(result);
    battleNode_ = std::move(node);
}

void StoryChapterScreen::set_LastRewards(std::shared_ptr<RewardSummary> rewards) {
    lastRewards_ = std::move(rewards);
    // Null just clears the stored rewards and leaves the follow-up panel's pending data alone.
    if (lastRewards_) PassRewards();
}

void StoryChapterScreen::PassRewards() {
    // Only a won end node hands its rewards on; the others stay with the screen.
    if (!battleNode_ || !battleNode_->get_IsEndNode() || !battleResult_ || battleResult_->get_Winner() != 0)
        return;
    // Without a panel the rewards stay in lastRewards_. With one they are handed over and then
    // cleared here, so the same summary is not passed on twice.
    if (!followUpPanel) return;
    followUpPanel->set_PendingData(lastRewards_);
    lastRewards_ = nullptr;
}

// Fades a group in or out from the opposite end: hiding one at alpha 0.4 jumps to 1 and runs down
// to 0.
void StoryChapterScreen::FadeGroup(platform::CanvasGroup* group, bool show) const {
    if (!group) return;
    const float target = show ? 1.0f : 0.0f;
    // A group already at its target must not restart; showing one at alpha 1 would otherwise drop
    // it to 0 and fade it in again.
    if (std::fabs(group->alpha - target) <= kAlphaTolerance) return;
    // Switched at the start of the fade, so a group on its way out takes no more taps.
    group->blocksRaycasts = show;
    // Tweens on the object and on the group are both stopped, so that an earlier fade does not go
    // on writing alpha against the new one.
    platform::Tween::Cancel(group->gameObject());
    platform::Tween::Cancel(*group);
    group->alpha = 1.0f - target;
    group->TweenAlpha(target, fadeDuration).setEase(fadeEase);
}
