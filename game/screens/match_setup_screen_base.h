#pragma once
// The base of the screens that set up one fight: the player's fighter list, a detail view, the two
// chosen fighters and the match set-up record they fill. A stand-in to grow with the team screens.
#include <functional>
#include <memory>
#include <string>

#include "game/data/battle_player_controllers.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace platform {
class TypeRegistry;
}

class MatchSetupScreenBase : public ViewController {
public:
    static constexpr const char* kNoFighter = "no fighter is chosen for the match";
    static constexpr const char* kNoManager = "MatchSetupScreenBase: no game manager to start the match";

    static constexpr float kRoundTime = 99.0f;
    static constexpr float kEvenComparison = 0.5f;

    platform::Ref<UnitListView> UnitList;
    platform::Ref<UnitDetailView> DetailView;
    platform::Ref<UnitDetailView> OpponentView;
    // Starts the match (StartMatch).
    platform::Ref<platform::Button> StartButton;
    std::shared_ptr<OwnedUnitModel> FirstUnit;
    std::shared_ptr<OwnedUnitModel> SecondUnit;
    std::shared_ptr<BattlePlayerControllers> MatchSetup = std::make_shared<BattlePlayerControllers>();
    int MatchKind = 0;

    void PlayShowAnimation() { ++showAnimations_; }
    // Writes the unit into its entry (0 the player, 1 the opponent) of the set-up record.
    void ApplyUnitToRecord(const std::shared_ptr<OwnedUnitModel>& unit, int index);
    // Both entries from the two fighters facing each other, the stage, round time 99, the story
    // difficulty, the controllers hook, then onBuilt; without a first fighter onError gets kNoFighter.
    virtual void BuildMatchSetup(const std::function<void()>& onBuilt,
                                 const std::function<void(const std::string&)>& onError);
    virtual void OnUnitSelected(UnitListView::Entry& entry) { FirstUnit = entry.Unit; }
    // The start flow: the build, then each fighter's deck and set-up, and the record handed to the
    // game manager, which starts the battle; a failed build shows its error.
    void StartMatch();
    // The stage the build hands over as stage data.
    const std::string& get_StageRef() const { return stageRef_; }
    void set_StageRef(std::string stage) { stageRef_ = std::move(stage); }
    // The comparison bar: the own fighter's share of both fighters' power (0..1).
    float get_Comparison() const { return comparison_; }
    void SetComparison(float value) { comparison_ = value; }
    void ShowComparison();
    // Runs after the build has made the match's entries, before the completion.
    virtual void OnControllersBuilt() {}
    // The open hook; the value is passed through unchanged.
    virtual void OnOpen(int option) { openOption_ = option; }
    void BroadcastRefresh() { ++broadcasts_; }
    virtual void RefreshScreen() {}
    virtual void ApplyStoryDifficulty() {}

    int get_ApplyCount() const { return applyCount_; }
    int get_BroadcastCount() const { return broadcasts_; }
    int get_ShowAnimations() const { return showAnimations_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    // The team list's chosen entries reach OnUnitSelected; the start button starts the match.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTeamEntry(UnitListView::Entry& entry) { OnUnitSelected(entry); }

    platform::Button::ListenerId startListener_{};
    std::string stageRef_;
    float comparison_ = kEvenComparison;
    int openOption_ = 0;
    int showAnimations_ = 0;
    int broadcasts_ = 0;
    int applyCount_ = 0;
};
