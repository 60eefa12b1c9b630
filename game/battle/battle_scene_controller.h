#pragma once
// The component that owns one battle scene: it creates the host object and the engine (through the C
// entry points only), sends the screen size, runs the scene's current state once a frame and tears
// everything down in a fixed order when the scene goes. The states carry a battle from set-up through
// loading, rounds and the result (or the character viewer, or the initialisation run) to closing;
// the scene's engine-event handlers drive the HUD, the lights, the music and the special-move effect.
// A per-scene singleton; main thread only. Any presentation object it drives (HUD, light driver,
// screen effect, music player, view stack) may be missing: each operation skips what is not there.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle_core_messages.h"
#include "game/battle/bridge/battle_player_setup.h"
#include "game/data/battle_card_store.h"
#include "game/data/bone_transform_record.h"
#include "game/framework/delegate.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/render/primitive_prefab.h"

class BattleHudController;
class BattleNativeBridge;
class BattlePlayerControllers;
class BattlePlayerProxy;
class CardDeck;
class LightingPresetLibrary;
class OwnedUnitModel;

class BattleSceneController : public platform::Behaviour {
public:
    using State = void (BattleSceneController::*)();
    using DamageEventHandler = Delegate<int, int>;
    // Told of every state entered ("Setup", "WaitPlayers", ...) and of each tear-down step.
    using TraceHandler = std::function<void(std::string_view)>;

    static constexpr int32_t kNoRoundEnd = 99;
    static constexpr int kOptionCount = 17;
    static constexpr int kDeckWidth = BattleCardStore::kDeckWidth;
    static constexpr int kSubscriptionCount = 18;
    static constexpr int32_t kSpecialCard = 99;
    static constexpr int kDesignWidth = 1280;
    static constexpr int kTargetFrameRate = 60;
    static constexpr const char* kAwakeLog = "BattleSceneController: awake on ";
    static constexpr const char* kModeLog = "BattleSceneController: request engine mode ";
    static constexpr const char* kDestroyLog = "BattleSceneController: destroyed, tearing down";
    static constexpr const char* kNoHostLog = "BattleSceneController: no host object after its creation";
    static constexpr const char* kDeckSizeMissingLog =
        "BattleSceneController: no default deck size parameter, the deck gets no cards";

    // The per-fighter card table: row 0 battle card ids, row 1 card types.
    using CardTable = BattleCardStore::CardTable;

    // Set in the scene: handed to the host's creation for the collision debug drawer.
    platform::PrimitivePrefab DebugLine = platform::PrimitivePrefab::Line();
    platform::PrimitivePrefab DebugSphere = platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Sphere);
    platform::PrimitivePrefab DebugCylinder =
        platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cylinder);
    platform::PrimitivePrefab DebugBox = platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cube);
    // Set in the scene: the light driver, advanced every battle step; and the voice table.
    platform::Ref<LightingPresetLibrary> EffectDriver;
    platform::Ref<platform::Object> VoiceTable;

    // The loaded controller, or null outside battle.
    static platform::Ref<BattleSceneController> get_Instance();
    static BattleNativeBridge* GetHost();
    static void set_Trace(TraceHandler handler);

    // A fighter model for a fighter nobody owns: built from the first master fighter of that character
    // and variant (id 0 and an empty key when none), kind Preview, rarity grade - 1.
    static std::shared_ptr<OwnedUnitModel> CreateUnitModel(int characterId, int baseHp, int grade, int variant);
    // A deck for a character: its rarity-0 master cards the first time, else the cards its row of the
    // card table names (synthetic ones for a character without master cards).
    static std::shared_ptr<CardDeck> BuildFighterDeck(int characterId);
    // The card table's row of a character, or none.
    static std::optional<CardTable> GetCardTable(int characterId);
    static void ResetCardTable();
    // Stores a character's row (the card selection screen's save).
    static void SetCardTable(int characterId, const CardTable& row);
    static std::map<std::string, platform::Ref<platform::Object>>& get_CardPictureCache();
    static std::map<int, platform::Ref<platform::Object>>& get_PortraitCache();

    // Engine modes and the flow.
    void RequestEngineMode(int32_t mode);
    int32_t get_EngineMode() const { return engineMode_; }
    void StartMode();
    void BeginSetup();
    void Close();
    void CloseNow() { Close(); }
    // The game manager's start and end of a battle in this scene: the set-up, and the close.
    void StartBattle();
    void EndBattle();
    bool get_BattleRunning() const { return battleRunning_; }
    int get_BattlesStarted() const { return battlesStarted_; }
    int get_BattlesEnded() const { return battlesEnded_; }
    // The last mode asked of the engine (also by the online start); -1 none.
    int32_t get_RequestedEngineMode() const { return engineMode_; }
    // The online screen's step code (2 while an online match waits for its screen's next step).
    int32_t get_State() const { return stepCode_; }
    void set_State(int32_t state) { stepCode_ = state; }
    // The scene state running, and its name ("" before the first set-up).
    State get_CurrentState() const { return state_; }
    const char* get_StateName() const { return stateName_; }
    // In the states that wait for the engine's loader threads (set-up, initialisation, players, loads).
    bool get_IsLoading() const;

    // The battle step and the states.
    void BattleStep();
    void BattleStep(float deltaSeconds);
    void SetupState();
    void WaitPlayersState();
    void WaitLoadState();
    void ReadyState();
    void RoundStartState();
    void BattleState();
    void RoundEndState();
    void ResultIdleState();
    void LeaveState();
    void ExitWaitState();
    void ViewerWaitPlayerState();
    void ViewerAttachModelState();
    void ViewerLodState();
    void ViewerLoopState();
    void InitWaitState();
    void ClosedState();
    void StartFollowingRound();
    void HandOverResult();
    // Enters a state directly (the flows enter theirs themselves).
    void SetState(State state, const char* name);

    // The set-up.
    void SetupPlayerFromEntry(int index, const BattlePlayerControllers& match);
    void SetupPlayerFromValues(int index, int characterId, int variant, const std::vector<int32_t>& extraInts,
                               int classValue, int grade, float hp, int64_t cpuPair);
    void SetStage(const std::string& stageName, int32_t parameter);
    void SetupHud();
    void SetGaugePartsVisible(bool visible);
    bool get_GaugePartsVisible() const { return gaugePartsVisible_; }
    const BattlePlayerSetup& GetSetupRecord(int index) const { return setupRecords_[index == 1 ? 1 : 0]; }
    BattlePlayerSetup& EditSetupRecord(int index) { return setupRecords_[index == 1 ? 1 : 0]; }
    const std::string& get_StageName() const { return stageName_; }
    const platform::Ref<BattleHudController>& get_Hud() const { return hud_; }
    // The HUD the set-up found (or one placed without the view stack).
    void set_Hud(const platform::Ref<BattleHudController>& hud) { hud_ = hud; }

    // Engine events and the scene's small operations.
    void SubscribeEngineEvents();
    int get_SubscriptionCount() const { return static_cast<int>(subscriptions_.size()); }
    void OnDamage(int32_t player, const void* data, int32_t size);
    void OnCardUsed(int32_t player, int32_t cardIndex);
    void OnCharacterLight(int side, const void* data, int32_t size);
    void OnWinnerLight(int32_t flag);
    void OnStageLight();
    void OnLightAnimationStart();
    void OnLightReset();
    void OnMusicStart();
    void OnMusicEnd();
    void OnSpecialStart(int32_t player, bool withVoice);
    void OnSpecialEnd(int32_t player);
    void OnSpecialVoice(int32_t player);
    void OnExitRequest();
    void ShowHudMessage(bool show, const std::string& text);
    void UpdateTouchTrail(bool touching, float x, float y);
    static void PlayCardSelectCue(int32_t cardIndex);
    static void PlayCardCue();
    static void PlayFixedCue();
    void InvokeFixedCue() { PlayFixedCue(); }
    static void RegisterModeBehaviours();
    // Binds the fighter models' lighting receivers, then runs the models hook.
    static void SetupPlayerModels();
    // Run whenever the fighter models have been (re)loaded; the presentation's shadow map sets it to
    // collect the models' levels of detail (this layer cannot call it). An empty hook clears it.
    static void SetPlayerModelsHook(std::function<void()> hook);
    void OnComboCountChanged(int, int) {}
    bool IsSpecialMoveActive(int player) const { return player == 0 || player == 1 ? specialActive_[player] : false; }

    // Queries and setters.
    int get_LocalPlayerIndex() const { return localPlayerIndex_; }
    void set_LocalPlayerIndex(int side) { localPlayerIndex_ = side; }
    bool IsLocalPlayerFirst() const { return localPlayerIndex_ == 0; }
    float get_GameSpeed() const { return gameSpeed_; }
    void set_GameSpeed(float speed) { gameSpeed_ = speed; }
    bool get_PhaseDone() const { return phaseDone_; }
    void set_PhaseDone(bool done) { phaseDone_ = done; }
    bool IsRoundOver() const { return roundOver_; }
    const std::shared_ptr<BattlePlayerProxy>& GetProxy(int index) const;
    // That side's records, or null for a side outside 0-1.
    const std::vector<BoneTransformRecord>* GetBoneTransforms(int side) const;
    void SetBoneTransforms(int side, std::vector<BoneTransformRecord> records);
    bool IsPlayerDown(int index) const;
    platform::Vector2 GetDesignScreenSize() const;
    std::array<int, 2> get_LastSentScreenSize() const { return lastScreenSize_; }
    int32_t get_CharacterId(int player) const { return characterIds_[player == 1 ? 1 : 0]; }
    void set_CharacterId(int player, int32_t id) { characterIds_[player == 1 ? 1 : 0] = id; }
    // The ints the engine produced for a player during this frame's steps.
    const std::vector<int32_t>& GetStepInts(int player) const { return stepInts_[player == 1 ? 1 : 0]; }
    void SetCardListMode(uint8_t mode) { cardListMode_ = mode; }
    uint8_t get_CardListMode() const { return cardListMode_; }
    bool get_DamageNumbersShown(int player) const { return damageNumbersShown_[player == 1 ? 1 : 0]; }
    void SetDamageNumbersShown(int player, bool shown);
    void SetPlayerOptions(int index, std::vector<int32_t> options);
    const std::vector<int32_t>& GetPlayerOptions(int index) const { return playerOptions_[index == 1 ? 1 : 0]; }
    void add_BattleEvent(const DamageEventHandler& handler) { battleEvent_.Add(handler); }
    void remove_BattleEvent(const DamageEventHandler& handler) { battleEvent_.Remove(handler); }
    void set_OnBattleFinished(std::function<void()> callback) { onBattleFinished_ = std::move(callback); }
    const std::function<void()>& get_OnBattleFinished() const { return onBattleFinished_; }

    // The host's view of the round: the round-end code (99 none), the voice objects, the trail.
    int32_t get_RoundEndCode() const { return roundEndCode_; }
    void set_RoundEndCode(int32_t code) { roundEndCode_ = code; }
    void SetRoundEndCode(int32_t code) { roundEndCode_ = code; }
    std::array<platform::Ref<platform::GameObject>, 2>& get_VoiceObjects() { return voiceObjects_; }
    bool get_TrailTouching() const { return trailTouching_; }
    std::array<float, 2> get_TrailPosition() const { return trailPosition_; }
    std::array<int32_t, 2> get_LastCardUse() const { return lastCardUse_; }
    int get_CardUses() const { return cardUses_; }
    int get_FollowingRounds() const { return followingRounds_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;


private:
    void ExitWaitTest();
    void HudRefresh(float deltaSeconds);
    void PlayerStartUp();
    void RoundStart();
    void ResultBanner();
    void ShowBanner(int part, const char* cue);
    void PostPlayer(int index);
    // Calls the method on the effect-action runner's object, when the scene has one.
    static void SendToActionRunner(const char* method);
    static void Trace(std::string_view step);

    std::array<int32_t, 2> characterIds_{};
    std::string stageName_;
    std::array<platform::Ref<platform::GameObject>, 2> voiceObjects_;
    MulticastDelegate<int, int> battleEvent_;
    std::function<void()> onBattleFinished_;
    std::array<int, 2> designScreenSize_{};
    std::array<int, 2> lastScreenSize_{};
    State state_ = nullptr;
    const char* stateName_ = "";
    int32_t engineMode_ = -1;
    int localPlayerIndex_ = 0;
    std::array<std::shared_ptr<BattlePlayerProxy>, 2> proxies_;
    std::array<std::vector<BoneTransformRecord>, 2> bones_;
    std::vector<BattleBoneTransform> boneScratch_;
    bool gaugePartsVisible_ = false;
    platform::Ref<BattleHudController> hud_;
    bool specialGaugeFull_ = false;
    std::array<bool, 2> skillReadyShown_{};
    uint8_t cardListMode_ = 0;
    int32_t roundEndCode_ = kNoRoundEnd;
    bool trailShown_ = false;
    float gameSpeed_ = 1.0f;
    bool phaseDone_ = false;
    bool roundOver_ = false;
    std::vector<BattleEventSubscription> subscriptions_;
    std::array<std::vector<int32_t>, 2> stepInts_;
    std::array<bool, 2> damageNumbersShown_{true, true};
    std::array<int32_t, 2> comboDamage_{};
    std::array<int32_t, 2> comboHits_{};
    std::array<bool, 2> specialActive_{};
    std::array<std::vector<int32_t>, 2> playerOptions_{std::vector<int32_t>(kOptionCount, 0),
                                                       std::vector<int32_t>(kOptionCount, 0)};
    std::array<BattlePlayerSetup, 2> setupRecords_;
    bool instanceOwner_ = false;
    bool started_ = false;

    // The host's round bookkeeping and the game manager's view.
    bool trailTouching_ = false;
    std::array<float, 2> trailPosition_{};
    std::array<int32_t, 2> lastCardUse_{-1, -1};
    int cardUses_ = 0;
    int followingRounds_ = 0;
    bool battleRunning_ = false;
    int battlesStarted_ = 0;
    int battlesEnded_ = 0;
    int32_t stepCode_ = 0;
};
