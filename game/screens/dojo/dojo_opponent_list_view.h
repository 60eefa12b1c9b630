#pragma once
// The dojo's opponent list: one item per opponent of the dojo state, with the player's attack team, its
// power and the reward preview of the player's own defence. Tapping an opponent hands it to the fight
// set-up screen.
#include <functional>
#include <memory>
#include <vector>

#include "game/screens/dojo/dojo_opponent_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

class DojoFightSetupScreen;
class DojoOpponentModel;
class DojoRewardPreview;
class TeamPowerView;
class UnitListView;
namespace platform {
class TypeRegistry;
}

class DojoOpponentListView : public UIListView<DojoOpponentItemView> {
public:
    using Opponents = std::vector<std::shared_ptr<DojoOpponentModel>>;
    using Action = std::function<void()>;

    platform::Ref<UnitListView> TeamList;
    platform::Ref<DojoFightSetupScreen> FightSetup;
    platform::Ref<TeamPowerView> TeamPower;
    platform::Ref<DojoRewardPreview> RewardPreview;

    // Run after an opponent was handed to the fight set-up screen.
    const Action& get_OpponentChosen() const { return opponentChosen_; }
    void set_OpponentChosen(Action action) { opponentChosen_ = std::move(action); }

    // The attack team with its power and the defence reward preview, the dojo state's opponents, and
    // the fight set-up hidden; nothing without an attack team.
    void Refresh();
    // Loads the opponents again; a failure offers the store.
    void ReloadOpponents();
    // Nothing for null.
    void ShowOpponents(const Opponents* list);
    void OnItemEvent(ListItemView& item) override;
    void OpenOpponent(const std::shared_ptr<DojoOpponentModel>& opponent);
    // Every item's state (item and resume buttons).
    void RefreshItems() override;
    void HideFightSetup();
    // Hides the fight set-up when it is shown: true; false when it was not (back navigation).
    bool CloseFightSetup();
    static void ShowLinkedPanel();

    static void RegisterType(platform::TypeRegistry& registry);

private:
    void SetOpponents(const Opponents& opponents, DoneCallback onDone);

    Action opponentChosen_;
    // The items' data, kept while the items show it.
    std::vector<std::unique_ptr<DojoOpponentData>> bound_;
};
