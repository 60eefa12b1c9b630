#pragma once
// Moves the game between the menus and a battle. Screens fill a BattlePlayerControllers with the
// match, hand it over and call StartBattle: the manager sends the CPU tables to the engine, loads the
// battle scene when it is not loaded, starts the battle in it and switches the menu behaviours off
// and the battle ones on. When the scene's result is ready the manager waits a configured time,
// submits it (to the server, or as a hub broadcast for an offline match) and uploads the first
// fighter's auto-play record; EndBattle brings the menus back. Every state change is broadcast.
// A scene component registered in the service locator. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/battle/battle_scene_controller.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/host_text_event_args.h"
#include "game/framework/base_behaviour.h"
#include "game/services/match_host.h"
#include "platform/core/object.h"

class FighterAutoController;
class OwnedUnitModel;

class GameManager : public BaseBehaviour, public IMatchHost {
public:
    enum GameManagerState : int32_t { Idle = 0, InBattle = 1, Ending = 2 };

    // Broadcast with the new state (int32_t) at every set.
    static constexpr const char* kStateChangedEvent = "GameManager.StateChanged";
    // (controllers, result): a submitted result is ready for the result screens.
    static constexpr const char* kBattleResultEvent = "GameManager.BattleResult";
    static constexpr const char* kStateLog = "GameManager: state ";
    static constexpr const char* kResultDelayParameter = "BattleResultDelay";
    static constexpr const char* kMenuBgm = "bgm_menu";
    // The panel that stays while a mode-2 match hides the others.
    static constexpr const char* kBattlePanel = "BattleHudPanel";
    static constexpr const char* kExtraPanel = "BattleExtraPanel";
    static constexpr const char* kMenuPanel = "HomePanel";
    static constexpr const char* kOnlineConnectedPanel = "OnlineMatchPanel";
    static constexpr const char* kOnlineLostPanel = "OnlineLobbyPanel";
    static constexpr const char* kNoEndpoint = "GameManager: no battle-result endpoint to submit to";

    using Callback = IMatchHost::Callback;
    using ErrorCallback = std::function<void(const std::string& message)>;
    // The server's battle-result call: answers through exactly one of the two callbacks.
    using ResultEndpoint = std::function<void(const std::shared_ptr<BattleResult>& result, Callback onSuccess,
                                              ErrorCallback onError)>;
    // Sends a fighter's auto-play record; errors are the uploader's. It holds the record for as long as
    // the sending takes.
    using RecordUploader = std::function<void(const std::shared_ptr<FighterAutoController>& record,
                                              const std::shared_ptr<OwnedUnitModel>& fighter)>;

    // The cached manager, else the registered one; null when there is none.
    static GameManager* get_Instance();
    static bool get_Exists() { return get_Instance() != nullptr; }

    int32_t get_State() const { return state_; }
    void set_State(int32_t state);
    const std::shared_ptr<BattlePlayerControllers>& get_PlayerControllers() const override {
        return controllers_;
    }
    void set_PlayerControllers(std::shared_ptr<BattlePlayerControllers> controllers) override {
        controllers_ = std::move(controllers);
    }
    const std::shared_ptr<BattleResult>& get_PendingResult() const { return pendingResult_; }
    void set_PendingResult(std::shared_ptr<BattleResult> result) { pendingResult_ = std::move(result); }
    const platform::Ref<BattleSceneController>& get_BattleScene() const { return battleScene_; }
    void set_BattleScene(const platform::Ref<BattleSceneController>& scene) { battleScene_ = scene; }

    // The backend's battle-result call and the auto-play upload (the auto-play service by default).
    void set_ResultEndpoint(ResultEndpoint endpoint) { endpoint_ = std::move(endpoint); }
    void set_RecordUploader(RecordUploader uploader) { uploader_ = std::move(uploader); }

    // The first match at start-up: a mode-3 match started at once.
    void Boot();
    // Ends a running battle, then starts the current match; the callback runs once the battle began
    // (at once with the battle scene loaded, else after its load). The second flag has no effect.
    void StartBattle(bool hideViews, bool unused, Callback callback) override;
    // The menus back; the callback runs in every case. The second flag has no effect.
    void EndBattle(bool playMenu, bool unused, Callback callback) override;
    // Keeps the result and submits it after the configured delay (game time).
    void StartTimeLimit(std::shared_ptr<BattleResult> result);
    void SubmitBattleResult();
    void OnBattleResult(const std::shared_ptr<BattlePlayerControllers>& controllers,
                        const std::shared_ptr<BattleResult>& result);
    void OnPlayerMessage(const HostTextEventArgs& message);
    // Lets the online screen and the battle view follow a scene in state 2.
    static void RefreshBattleViews();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BeginBattle(bool hideViews);
    void AttachScene(const platform::Ref<BattleSceneController>& scene);
    void UploadRecord();
    void ReportFightStart() const;
    int32_t MatchMode() const { return controllers_ ? controllers_->get_MatchMode() : 0; }

    int32_t state_ = Idle;
    std::shared_ptr<BattlePlayerControllers> controllers_;
    std::shared_ptr<BattleResult> pendingResult_;
    platform::Ref<BattleSceneController> battleScene_;
    ResultEndpoint endpoint_;
    RecordUploader uploader_;
};
