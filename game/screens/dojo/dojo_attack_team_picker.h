#pragma once
// The dojo's attack team picker: while picking it lists the rank reward tiers the team's power reaches
// and previews the defence reward; a confirmed team is validated, checked for resting borrowed fighters
// and saved.
#include <functional>

#include "game/ui/unit_picker_panel.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class DojoRewardPreview;
class RewardTierListView;
namespace platform {
class TypeRegistry;
}

class DojoAttackTeamPicker : public UnitPickerPanel {
public:
    using Action = std::function<void()>;
    // The base's request form stays callable beside the dojo's own Open.
    using UnitPickerPanel::Open;

    platform::Ref<RewardTierListView> RewardTierList;
    platform::Ref<DojoRewardPreview> RewardPreview;
    // Shown when the player has no saved attack team, and when there is one.
    platform::Ref<platform::Component> NoTeamObject;
    platform::Ref<platform::Component> TeamObject;
    // The panel's confirm: its tap confirms the team (may be unset).
    platform::Ref<platform::Button> ConfirmButton;

    // Run after the team was saved.
    const Action& get_Saved() const { return saved_; }
    void set_Saved(Action action) { saved_ = std::move(action); }

    // The base Open, the tiers and preview of the units, and the team objects by whether the player has
    // an attack team.
    void Open(const Members& units, int count, bool borrowDisabled);
    void ShowRankRewards(const Members& units);
    // The panel's result callback: the team list's units are validated, checked and saved.
    void OnTeamConfirmed();
    void SetTeamObjects(bool hasTeam);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Action saved_;
    platform::Button::ListenerId confirmListener_{};
    bool confirmWired_ = false;
};
