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

class MatchSetupScreenBase : public ViewController {
public:
    static constexpr const char* kNoFighter = "no fighter is chosen for the match";

    platform::Ref<UnitListView> UnitList;
    platform::Ref<UnitDetailView> DetailView;
    std::shared_ptr<OwnedUnitModel> FirstUnit;
    std::shared_ptr<OwnedUnitModel> SecondUnit;
    std::shared_ptr<BattlePlayerControllers> MatchSetup = std::make_shared<BattlePlayerControllers>();
    int MatchKind = 0;

    void PlayShowAnimation() { ++showAnimations_; }
    // Writes the unit into its entry (0 the player, 1 the opponent) of the set-up record.
    void ApplyUnitToRecord(const std::shared_ptr<OwnedUnitModel>& unit, int index);
    // Both entries from the two fighters, the story difficulty, then onBuilt; without a first fighter
    // onError gets kNoFighter.
    void BuildMatchSetup(const std::function<void()>& onBuilt,
                         const std::function<void(const std::string&)>& onError);
    void OnUnitSelected(UnitListView::Entry& entry) { FirstUnit = entry.Unit; }
    void BroadcastRefresh() { ++broadcasts_; }
    virtual void RefreshScreen() {}
    virtual void ApplyStoryDifficulty() {}

    int get_ApplyCount() const { return applyCount_; }
    int get_BroadcastCount() const { return broadcasts_; }

private:
    int showAnimations_ = 0;
    int broadcasts_ = 0;
    int applyCount_ = 0;
};
