#pragma once
// The achievements panel: lists the achievements whose reward is not yet claimed, by type, and claims
// the reward of a completed one.
#include <cstdint>
#include <memory>

#include "game/data/achievements_state.h"
#include "game/ui/view_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class AchievementListItemView;
class AchievementListView;
class ViewStackManager;

class AchievementsScreen : public ViewController {
public:
    // The server's claim rule for achievement rewards.
    static constexpr int kClaimKind = 7;

    // Set by the panel's prefab or its owner before Awake.
    platform::Ref<platform::GameObject> HeaderObject;
    platform::Ref<AchievementListView> ListView;
    int ListPosition = 0;

    const std::shared_ptr<AchievementsState>& get_State() const { return state_; }
    void set_State(std::shared_ptr<AchievementsState> state) { state_ = std::move(state); }
    ViewStackManager* get_ViewStack() const { return viewStack_.get(); }

    void OnEnter(bool changed) override;
    void RefreshList();
    void OnItemClicked(AchievementListItemView& item);
    void OnBack();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AchievementsState> state_;
    platform::Ref<ViewStackManager> viewStack_;
};
