#pragma once
// The controller of the scene battles are launched from: at most one additively loaded sub-scene, a
// small step machine that runs one step per frame, a battle started from a launch record and the
// record applied to the battle scene once it runs, and the way back afterwards (to the online match
// screen when a rematch is pending, else to the chosen sub-scene). The debug launcher's members stay:
// the reference screen size, the exit flag, and Store/Apply of the settings across scene loads.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/battle/battle_launch_setup.h"
#include "game/ui/versus_view.h"
#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BattleSceneController;

class BattleSubSceneLoader : public platform::Behaviour {
public:
    static constexpr const char* kFixedScene = "DebugBattleStage";
    static constexpr const char* kDefaultScene = "";
    static constexpr const char* kEntryScene = "BattleLaunchEntry";
    static constexpr const char* kVersusView = IVersusView::kViewName;
    static constexpr const char* kMenuView = "Home";
    static constexpr const char* kSwitchLog = "BattleSubSceneLoader: switching to ";
    static constexpr int kDefaultUnitId = 204;
    static constexpr int kLaunchLevel = 400;

    // The steps; A, B and C are the idle steps after the fixed (or selected), entry and return switches.
    enum class Step { None, ReturnPoll, Wait, AfterBattle, Launch, A, B, C };
    using Callback = std::function<void()>;

    int ReferenceWidth = 1280;
    int ReferenceHeight = 720;
    uint8_t ExitFlag = 0;

    int unitIdA = 0;
    int unitIdB = 0;
    bool useFixedScene = false;
    platform::Ref<platform::GameObject> root;

    // Keeps the settings and the start callback; the callback runs once the settings are applied.
    void Store(const BattleLaunchSetup& setup, std::function<void()> startCallback = {});
    const std::optional<BattleLaunchSetup>& get_SavedSetup() const { return saved_; }
    bool get_ApplyPending() const { return pending_; }
    // Player options, damage-number switches, engine mode, card list mode, the round time (message 6)
    // and the stage list's debug switch.
    static void Apply(const BattleLaunchSetup& setup, BattleSceneController& scene);

    void SetUp();
    void LoadFixedScene();
    void LoadSelectedScene();
    void LoadEntryScene();
    // The same name as the current scene is ignored; the default scene switches at once.
    void SwitchScene(const std::string& name, Step following, Callback callback = {});
    // Keeps the record and starts the battle with it on the next frame.
    void StartBattleWith(const BattleLaunchSetup& setup);
    void LaunchFromSetup();
    void StartBattle(const BattleLaunchSetup& setup);
    void RequestReturn() { returnRequested_ = true; }
    void SetRootActive(bool active) {
        if (root) root->SetActive(active);
    }
    std::pair<int, int> GetScreenSize() const { return {screenWidth_, screenHeight_}; }
    const BattleLaunchSetup& GetSetup() const { return setup_; }
    void EnterAfterBattle() { state_ = Step::AfterBattle; }

    Step get_State() const { return state_; }
    const std::string& get_CurrentScene() const { return currentScene_; }

protected:
    void Start() override { SetUp(); }
    void Update() override;

private:
    void RunStep();
    void ReturnPoll();
    void WaitForLoad();
    void AfterBattle();
    void CompleteTransition();
    void OnBattleStarted(const BattleLaunchSetup& setup);

    std::optional<BattleLaunchSetup> saved_;
    std::function<void()> startCallback_;
    bool pending_ = false;

    Step state_ = Step::None;
    Step followingState_ = Step::None;
    Callback onTransitionDone_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    bool returnRequested_ = false;
    std::string currentScene_;
    // The entry scene's switch forgets the current one: the same name then loads again.
    bool forgotten_ = false;
    platform::AsyncOperation pendingLoad_;
    BattleLaunchSetup setup_;
};
