#pragma once
// The base of the screens that set up one fight against a known opponent: the player's fighter list,
// the two detail views, the two chosen fighters and the match set-up record they fill, which goes to
// the match host; the team confirmation dialog and the transition into the battle.
#include <functional>
#include <memory>
#include <string>

#include "game/data/battle_player_controllers.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace platform {
class TypeRegistry;
}

class StageDefinition;
class UnitCompareGauge;

class MatchSetupScreenBase : public ViewController {
public:
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string&)>;
    static constexpr const char* kNoManager = "MatchSetupScreenBase: no game manager to start the match";

    static constexpr const char* kNoFighter = "no fighter is chosen for the match";
    static constexpr float kRoundTime = 99.0f;
    static constexpr float kEvenComparison = 0.5f;

    platform::Ref<UnitListView> UnitList;
    platform::Ref<UnitDetailView> PlayerView;
    platform::Ref<UnitDetailView> OpponentView;
    platform::Ref<AnimatedPanelGroup> PanelGroup;
    platform::Ref<UnitCompareGauge> ComparisonView;
    // Active only in development builds.
    platform::Ref<platform::Component> DebugObjectA;
    platform::Ref<platform::Component> DebugObjectB;
    std::shared_ptr<OwnedUnitModel> PlayerUnit;
    std::shared_ptr<OwnedUnitModel> OpponentUnit;
    // The record the last build made (an empty one before the first).
    std::shared_ptr<BattlePlayerControllers> Match = std::make_shared<BattlePlayerControllers>();

    // Starts the match (StartMatch).
    platform::Ref<platform::Button> StartButton;

    const std::string& get_StageRef() const { return stageRef_; }
    void set_StageRef(std::string stage) { stageRef_ = std::move(stage); }
    // A stage of the master data drawn by the located random source (else the shared range); null
    // when there is none.
    static std::shared_ptr<StageDefinition> PickRandomStage();

    void PlayShowAnimation();
    // The list's item event: a fighter that can fight becomes PlayerUnit; the player view shows the
    // item's fighter either way (and is not rebound when it shows it already).
    virtual void OnUnitSelected(UnitListView::Entry& entry);
    // The build, then the team dialog; its fight button starts the transition when the match can start.
    void StartMatch();
    void DebugWin() { DebugFinishMatch(0); }
    void DebugLose() { DebugFinishMatch(1); }
    // Development builds only: a result without a fight for the winner given.
    void DebugFinishMatch(int winnerIndex);
    // Builds the record of the two fighters and stores it with the match host; a player fighter that
    // is unset or cannot fight (or an unset opponent) gets onError and nothing is stored.
    virtual void BuildMatchSetup(const DoneCallback& onDone, const ErrorCallback& onError);
    virtual void ApplyPlayerBattleData();
    // The unit's auto controller gets the opponent's deck and supplies input.
    void ApplyUnitToRecord(const std::shared_ptr<OwnedUnitModel>& unit);
    virtual void OnMatchStored() {}
    bool CanStartMatch();
    void ShowComparison();
    void BroadcastRefresh();
    void StartBattleTransition();

    // The comparison bar of the live-event screen: the own fighter's share of both fighters' power.
    float get_Comparison() const { return comparison_; }
    void SetComparison(float value) { comparison_ = value; }
    // Runs right after OnMatchStored, before the entries are set up.
    virtual void OnControllersBuilt() {}
    // The open hook; the value is passed through unchanged.
    virtual void OnOpen(int option) { openOption_ = option; }
    virtual void RefreshScreen() {}
    // Runs once the match host has been asked to start the battle.
    virtual void OnBattleLaunched() {}

    int get_ApplyCount() const { return applyCount_; }
    int get_BroadcastCount() const { return broadcasts_; }
    int get_ShowAnimations() const { return showAnimations_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    // The list's item event reaches OnUnitSelected; the start button starts the match.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OpenTeamDialog();
    static void ShowMatchError(const std::string& message);
    void FinishDebugMatch(int winnerIndex);
    void SetupVersusPanel(platform::GameObject* panel);
    void LaunchBattle();
    void OnListItem(UnitListView::Entry& entry) { OnUnitSelected(entry); }

    platform::Button::ListenerId startListener_{};
    std::string stageRef_;
    float comparison_ = kEvenComparison;
    int openOption_ = 0;
    int showAnimations_ = 0;
    int broadcasts_ = 0;
    int applyCount_ = 0;
};
