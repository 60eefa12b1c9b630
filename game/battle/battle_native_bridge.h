#pragma once
// The game's host object: the one BattleCoreInterfaceHost the engine calls back while a battle scene
// runs. It hands the engine each player's input word, runs the touch input and the player entries
// before every engine step and the resource loop after it, passes every engine event to the battle
// event hub and listens to sixteen of them itself: the fighters' models, held items and voice
// objects, and the progress latches the battle scene waits on. Main thread only, except the text
// event's subscription list, which any thread may change.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/battle_touch_input.h"
#include "game/battle/bridge/battle_core_interface_host.h"
#include "game/battle/load_request_store.h"
#include "game/data/host_text_event_args.h"
#include "game/framework/delegate.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/primitive_prefab.h"

class BattlePlayerControllers;
struct BattleLaunchSetup;
class OwnedUnitModel;
class BattleResourceLoop;

class BattleNativeBridge : public BattleCoreInterfaceHost {
public:
    static constexpr int kPlayerCount = 2;
    static constexpr int kItemSlots = 17;
    static constexpr int kBoneCount = 42;
    static constexpr int kKindCount = 22;
    static constexpr int kEventCount = 16;
    // The round's presentation has ended (knock-out or time-up shown, the result next).
    static constexpr const char* kRoundPresentationEndEvent = "gamesys_win";
    // Motion heads started (text kind 0) and ended (kind 1).
    static constexpr const char* kMotionStartEvent = "battle_player_start_mothead";
    static constexpr const char* kMotionEndEvent = "battle_player_end_mothead";
    // The object whose screen-capture effect is reset when a round's presentation ends.
    static constexpr const char* kCaptureObjectName = "ScreenCapture";
    static constexpr const char* kModelLog = "BattleNativeBridge: instance model for player ";
    static constexpr const char* kItemLog = "BattleNativeBridge: instance item for player ";
    static constexpr const char* kShortPayload = "BattleNativeBridge: event payload too short or missing: ";
    static constexpr const char* kCallbackFailed = "BattleNativeBridge: engine callback failed: ";

    using HostTextHandler = Delegate<const HostTextEventArgs&>;
    // Sees every engine event before the hub dispatches it (tools: the demo's event digest).
    using EventObserver = std::function<void(std::string_view, int32_t, const void*, int32_t)>;

    static void CreateInstance(platform::PrimitivePrefab line, platform::PrimitivePrefab sphere,
                               platform::PrimitivePrefab cylinder, platform::PrimitivePrefab box);
    static BattleNativeBridge* get_Instance();
    // Stops the loop, drops the subscriptions, models and items, disposes the host and clears the
    // instance; nothing without an instance.
    static void Shutdown();
    static void set_EventObserver(EventObserver observer);

    BattleNativeBridge(platform::PrimitivePrefab line, platform::PrimitivePrefab sphere,
                       platform::PrimitivePrefab cylinder, platform::PrimitivePrefab box);
    ~BattleNativeBridge() override;

    // The interface, then the cached static entry functions in key order.
    void Register(bool asynchronous) override;

    uint32_t OnGetInput(int32_t player) override;
    void OnFrameBegin() override;
    void OnFrameEnd() override;
    void OnEvent(std::string_view name, int32_t value, const void* data, int32_t size, int32_t a,
                 int32_t b) override;
    void OnReleaseEngineResource(int32_t handle) override;
    int32_t OnUnused(int32_t value) override;

    bool get_PlayersReady() const { return playersReady_; }
    void set_PlayersReady(bool ready) { playersReady_ = ready; }
    bool get_CharactersLoaded() const { return charactersLoaded_; }
    void set_CharactersLoaded(bool loaded) { charactersLoaded_ = loaded; }
    bool get_RoundActive() const { return roundActive_; }
    void set_RoundActive(bool active) { roundActive_ = active; }

    BattlePlayerControllers* get_PlayerControllers() const { return controllers_.get(); }
    // Shared: the running match keeps its controllers while a screen hands the game manager a new record.
    void set_PlayerControllers(std::shared_ptr<BattlePlayerControllers> controllers) {
        controllers_ = std::move(controllers);
    }
    BattleTouchInput& get_TouchInput() { return touchInput_; }
    LoadRequestStore& get_LoadRequests() { return store_; }
    const BattleResourceLoop& get_ResourceLoop() const { return *loop_; }
    bool get_Stopped() const { return stopped_; }

    void AddInputBits(int32_t bits);
    void SetPlayerModel(int32_t player, const platform::Ref<platform::GameObject>& prefab);
    void ReleasePlayerModel(int32_t player);
    void AttachPlayerItem(int32_t player, std::string_view bone,
                          const platform::Ref<platform::GameObject>& prefab,
                          const platform::Vector3& position, const platform::Quaternion& rotation,
                          const platform::Vector3& scale);
    void ReleasePlayerItem(int32_t player);
    platform::Ref<platform::GameObject> GetPlayerModel(int32_t player) const;
    platform::Ref<platform::GameObject> GetPlayerItem(int32_t player) const;
    void SetPlayerModelActive(int32_t player, bool active);

    void SubscribeEngineEvents();
    void UnsubscribeEngineEvents();
    // Once: the engine queues no new request, then the loop runs until it ends.
    void StopResourceRequests();

    // The first bone of that exact name; 0 (the first bone) when none matches.
    static int IndexOfBone(std::string_view name);
    // The match of a launch: one entry per model facing the other, the setup's label as the stage and
    // its battle parameter as the round time, the CPU strength on the second entry when `withStrength`;
    // stored with the game manager, then each entry indexed, given its fighter's deck and set up.
    static std::shared_ptr<BattlePlayerControllers> BuildMatchFromSetup(const BattleLaunchSetup& setup,
                                                                       bool withStrength, float strength,
                                                                       const std::shared_ptr<OwnedUnitModel>& first,
                                                                       const std::shared_ptr<OwnedUnitModel>& second);
    // The engine's model bone names, in its order (kBoneCount of them unless a test replaced them).
    static const std::vector<std::string>& BoneNames();
    static void SetBoneNames(std::vector<std::string> names);
    // The file suffix of a request kind; empty for a code without one.
    static std::string_view KindName(int32_t typeCode);
    // "." parts dropped, ".." removes the part before it (or stays when none is kept), other parts
    // kept, empty ones too.
    static std::string NormalizePath(std::string_view path);

    static void add_HostTextEvent(const HostTextHandler& handler);
    static void remove_HostTextEvent(const HostTextHandler& handler);
    static bool HasHostTextSubscribers();

private:
    void OnInstanceChara(int32_t value, const void* data, int32_t size);
    void OnInstanceItem(int32_t value, const void* data, int32_t size);
    void OnInstanceVoice(int32_t value, const void* data, int32_t size);
    void OnUninstanceVoice(int32_t value);
    void OnRoundPresentationEnd();
    void OnUseCard(int32_t value, const void* data, int32_t size);
    void OnMotionHead(std::string_view event, int32_t kind, int32_t value, const void* data, int32_t size);
    static void RaiseHostText(const HostTextEventArgs& args);

    std::shared_ptr<BattlePlayerControllers> controllers_;
    bool playersReady_ = false;
    bool charactersLoaded_ = false;
    bool roundActive_ = false;
    BattleTouchInput touchInput_;
    std::unique_ptr<int> guard_;
    LoadRequestStore store_;
    bool stopped_ = false;
    std::unique_ptr<BattleResourceLoop> loop_;
    std::optional<BattleEventSubscription> engineSubscription_;
    std::array<platform::Ref<platform::GameObject>, kPlayerCount> models_;
    std::array<std::array<platform::Ref<platform::GameObject>, kItemSlots>, kPlayerCount> items_;
};
