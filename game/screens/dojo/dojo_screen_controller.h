#pragma once
// The dojo screen: six states (home, attack team, defence team, opponent list, fight set-up, result
// reward), each showing its parts and playing its panel group in while the others play out. Entering
// lands on the reward of a finished fight, the set-up of a fight in progress, or the home; back walks
// towards the home. It is the challenge page of the battle-mode screen: showing the page enters the
// dojo, and the screen's back goes through Back. The result and reward of a dojo fight are kept as the
// finished fight hands them to the screens (its reward and result events), so the page shows them when
// the player comes back to it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/builder_view.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class AnimatedPanelGroup;
class OwnedUnitModel;
class BattlePlayerControllers;
class BattleResult;
class DojoFightSetupScreen;
class DojoOpponentListView;
class DojoTeamPickerHost;
class ResultRewardView;
class RewardSummary;
namespace platform {
class Component;
class GameObject;
class TypeRegistry;
}  // namespace platform

class DojoScreenController : public BaseBehaviour, public BuilderView {
public:
    using StateAction = std::function<void(bool)>;
    using Team = std::vector<std::shared_ptr<OwnedUnitModel>>;
    using Currencies = std::map<std::string, std::int32_t>;

    static constexpr int kHome = 0;
    static constexpr int kAttackTeam = 1;
    static constexpr int kDefenceTeam = 2;
    static constexpr int kOpponents = 3;
    static constexpr int kFightSetup = 4;
    static constexpr int kResultReward = 5;
    static constexpr int kStateCount = 6;
    // The message the result container gets the reward with (one std::shared_ptr<RewardSummary>).
    static constexpr const char* kRewardMessage = "SetReward";

    // Run with true after every state change; a state change without one is skipped.
    const StateAction& get_StateChanged() const { return stateChanged_; }
    void set_StateChanged(StateAction action) { stateChanged_ = std::move(action); }

    platform::Ref<platform::Component> ResultContainer;
    platform::Ref<DojoTeamPickerHost> PickerHost;
    platform::Ref<DojoOpponentListView> OpponentList;
    platform::Ref<ResultRewardView> ResultReward;
    std::map<int, platform::Ref<AnimatedPanelGroup>> StatePanels;
    // The home's two buttons: OpenAttack and OpenDefence.
    platform::Ref<platform::Button> AttackButton;
    platform::Ref<platform::Button> DefenceButton;

    int get_State() const { return state_; }
    const std::shared_ptr<BattleResult>& get_Result() const { return result_; }
    void SetResult(std::shared_ptr<BattleResult> result);
    const std::shared_ptr<RewardSummary>& get_Reward() const { return reward_; }
    void SetReward(std::shared_ptr<RewardSummary> reward);

    void RegisterPanel(int state, platform::GameObject* object);
    void SetState(int state);
    void ShowHome() { SetState(kHome); }
    void OpenDefence() { SetState(kDefenceTeam); }
    void ShowOpponents() { SetState(kOpponents); }
    void ShowFightSetup() { SetState(kFightSetup); }
    // The opponent list with a full attack team, else the attack picker.
    void OpenAttack();
    bool Enter();
    // True when handled here; false from the home (the caller leaves the dojo) or an unknown state.
    bool Back() override;
    void ShowResultReward();
    void HideResult();
    void HideFightSetup();
    void CloseResultToInventory();
    static void OpenInventory();
    static void ShowLinkedPanel();
    // The attacking team, null when there is none.
    static const Team* GetTeam();
    static void LoadTeam(std::function<void()> onLoaded, std::function<void(const std::string&)> onError);

    // The finished fight's events: only a dojo fight's are kept.
    void OnFightRewards(const std::shared_ptr<RewardSummary>& summary, const std::int32_t& matchType,
                        const Currencies& currencies, const std::int32_t& experience);
    void OnBattleResult(const std::shared_ptr<BattlePlayerControllers>& match,
                        const std::shared_ptr<BattleResult>& result);

    static void RegisterType(platform::TypeRegistry& registry);

    // The battle-mode screen's page. Its state changes hide the screen's header (the tab buttons would
    // lie over the page's parts); leaving for the mode choice shows it again.
    void SetVisibilityCallback(VisibilityCallback callback) override { stateChanged_ = std::move(callback); }
    void Prepare() override {}
    void Activate() override { Enter(); }
    ActionItems GetActionItems() override { return {}; }
    void RunPageAction(DoneCallback onSuccess, ErrorCallback onError) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    DojoFightSetupScreen* FightSetup() const;
    void ApplyResult();
    void ShowParts(int state);

    StateAction stateChanged_;
    std::shared_ptr<BattleResult> result_;
    std::shared_ptr<RewardSummary> reward_;
    int state_ = kHome;
    platform::Button::ListenerId attackListener_{};
    platform::Button::ListenerId defenceListener_{};
    bool wired_ = false;
};
