#pragma once
// The headless runtime: owns every scene object, runs the player loop and keeps time, scenes, coroutines
// and preferences. One runtime runs at a time; the static facades (GameObject::Find, Time, SceneManager,
// PlayerPrefs, ...) reach it.
//
// One frame, tick(dt):
//   time advances -> pending scene loads/unloads -> Start of behaviours not yet started ->
//   FixedUpdate once per whole fixed step gathered -> Update ->
//   coroutines after Update -> LateUpdate -> end-of-frame coroutines -> deferred destroys.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/coroutine_scheduler.h"
#include "platform/core/object.h"
#include "platform/core/player_prefs_store.h"
#include "platform/core/scene_manager.h"

namespace platform {

class Behaviour;
class Component;
class GameObject;
class Transform;

// A delayed call by method name, listed with its behaviour's others (see owner_list.h).
struct PendingInvoke {
    Behaviour* owner = nullptr;  // null once run, cancelled or its behaviour gone
    std::string method;
    double time = 0.0;
    double repeat = 0.0;
    PendingInvoke* previous = nullptr;
    PendingInvoke* next = nullptr;
};

// A second resource root: paths whose first part is `prefix` are read below `root` instead, and a
// text asset there may also be a file of exactly that name (built data files have no extension).
struct ResourceMount {
    std::string prefix;
    std::filesystem::path root;
};

struct RuntimeOptions {
    // Preferences and saved files live here; empty keeps preferences in memory only.
    std::filesystem::path dataDirectory;
    // Real time; a SteadyClock when none is given.
    std::shared_ptr<Clock> clock;
    // The empty scene that is active at start-up.
    std::string firstSceneName = "Untitled";
    // Resources::Load reads assets below this directory.
    std::filesystem::path resourceRoot = "data/resources";
    std::vector<ResourceMount> resourceMounts;
    // Scenes without a registered builder load from <sceneDirectory>/<name>.json, or else from the first
    // of the further folders that holds one.
    std::filesystem::path sceneDirectory = "data/scenes";
    std::vector<std::filesystem::path> moreSceneDirectories;
    // Debug::Break pauses the player loop only when set (development runs).
    bool pauseOnBreak = false;
    // Names of the user layers (8-31) beside the built-in ones; another number is refused with an error.
    std::map<int, std::string> layerNames;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();
    // The running runtime; std::logic_error when there is none.
    static Runtime& require();

    // Runs one frame whose unscaled length is `unscaledDelta` seconds.
    void tick(float unscaledDelta);
    // A paused runtime does not run frames (Debug::Break pauses it).
    bool isPaused() const { return paused_; }
    // The frame rate the application asks for (-1: the platform's default). The frames' length is the
    // host's: the runtime keeps the value for it and paces nothing itself.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    void setPaused(bool paused) { paused_ = paused; }
    // Destroys every object (OnDisable, OnDestroy) and saves the preferences; the destructor does it too.
    void quit();

    bool quitting() const { return quitting_; }
    std::uint64_t runId() const { return runId_; }
    const std::filesystem::path& dataDirectory() const { return options_.dataDirectory; }
    Clock& clock() const { return *options_.clock; }
    PlayerPrefsStore& prefs() { return prefs_; }
    CoroutineScheduler& coroutines() { return coroutines_; }

    struct TimeState {
        int frameCount = 0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        float smoothDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float fixedDeltaTime = 0.02f;
        double fixedTime = 0.0;
    };
    TimeState& timeState() { return time_; }

    // Layer number -> name: the built-in layers and the options' user layers.
    const std::map<int, std::string>& layerNames() const { return layerNames_; }
    static const std::map<int, std::string>& BuiltInLayerNames();

    // -- Used by the platform's own classes. --
    // In the building (else the active) scene; a non-zero handle chooses the scene (or the templates).
    GameObject& createGameObject(std::string name, int sceneHandle = 0);
    void attached(Component& component);
    void activeInHierarchyChanged(GameObject& object);
    void refreshLive(Behaviour& behaviour);
    void scheduleDestroy(Object& object);
    void scheduleDestroy(Object& object, float delaySeconds);
    void destroyNow(Object& object);
    // A build (scene builder, document load, instantiate) creates objects and sets their fields before
    // anything wakes: behaviours attached meanwhile wake, in creation order sorted by execution order,
    // when the outermost build ends. A build begun inside a wake-up call wakes within that call.
    void beginBuild();
    void endBuild();
    bool building() const;
    // Objects outside scenes (scriptable objects, loaded assets): owned here until destroyed.
    Object& adoptAsset(std::unique_ptr<Object> object);
    bool ownsAsset(const Object& object) const;
    std::vector<Object*> assets() const;
    const std::filesystem::path& resourceRoot() const { return options_.resourceRoot; }
    const std::vector<ResourceMount>& resourceMounts() const { return options_.resourceMounts; }
    // Loaded resources by kind and path; entries whose asset was destroyed read as null.
    std::map<std::string, Ref<Object>, std::less<>>& resourceCache() { return resourceCache_; }
    // Resource paths being loaded now (nested prefabs), to refuse cycles.
    std::vector<std::string>& resourcesLoading() { return resourcesLoading_; }
    // Delayed calls by method name, in scaled time; repeatSeconds <= 0 runs once.
    void invoke(Behaviour& behaviour, std::string method, float delaySeconds, float repeatSeconds);
    // Cancels every pending call of the behaviour, or those of one method when a name is given.
    void cancelInvoke(const Behaviour& behaviour, std::string_view method);
    bool isInvoking(const Behaviour& behaviour, std::string_view method) const;
    int rootSiblingIndex(const GameObject& root) const;
    void setRootSiblingIndex(GameObject& root, int index);
    void dontDestroyOnLoad(GameObject& object);
    void reparented(GameObject& object, bool wasActiveInHierarchy);
    std::vector<Object*> activeObjects() const;
    std::vector<GameObject*> allGameObjects() const;

    void registerScene(std::string name, std::function<void()> build);
    AsyncOperation requestLoad(std::string_view name, LoadSceneMode mode);
    AsyncOperation requestUnload(std::string_view name);
    Scene activeScene() const;
    bool setActiveScene(int handle);
    Scene sceneByName(std::string_view name) const;
    Scene sceneOf(int handle) const;
    bool sceneLoaded(int handle) const;
    int sceneCount() const;
    std::vector<Ref<GameObject>> rootObjects(int sceneHandle) const;
    SceneManager::SceneChangedSignal& sceneChanged() { return sceneChanged_; }

private:
    struct SceneRecord {
        int handle;
        std::string name;
    };
    struct SceneRequest {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        AsyncOperation operation;
    };

    struct BuildFrame {
        std::vector<Ref<Behaviour>> pending;
        int depth = 1;
        bool waking = false;
    };
    struct TeardownBuffers {
        std::vector<Ref<GameObject>> notified;
        std::vector<Ref<GameObject>> nodes;
        std::vector<std::size_t> subtreeBegin;
        void clear() {
            notified.clear();
            nodes.clear();
            subtreeBegin.clear();
        }
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double time = 0.0;
    };

    static int ExecutionOrderOf(const Behaviour& behaviour);
    static void SortByExecutionOrder(std::vector<Ref<Behaviour>>& behaviours);
    void insertBehaviour(Behaviour& behaviour);
    void squeezeBehaviours();
    void requestWake(Behaviour& behaviour);
    void wake(Behaviour& behaviour);
    bool notifyTeardown(GameObject& root, std::vector<Ref<GameObject>>& out);
    void destroyGameObjects(const std::vector<Ref<GameObject>>& roots);
    void release(GameObject& object);
    void compactStore();
    void behaviourDestroyed(Behaviour& behaviour);
    void destroyAsset(Object& object);
    void runInvokes();
    static void unlistInvoke(PendingInvoke& invoke);
    void buildScene(int handle, const std::string& name);
    std::filesystem::path sceneDocument(std::string_view name) const;
    void loadSceneDocument(const std::string& name);
    void runStarts();
    void runUpdates(bool late);
    void runFixedSteps();
    void processDestroys();
    void processSceneRequests();
    void loadScene(const std::string& name, LoadSceneMode mode);
    void unloadScene(const std::string& name);
    void destroyScene(int handle);
    void destroyComponent(Component& component);
    void compact();
    int newScene(const std::string& name);
    const SceneRecord* findScene(std::string_view name) const;
    void emitSceneChanged(const Scene& previous, const Scene& next);

    RuntimeOptions options_;
    std::uint64_t runId_;
    TimeState time_;
    PlayerPrefsStore prefs_;
    CoroutineScheduler coroutines_;
    SceneManager::SceneChangedSignal sceneChanged_;
    std::map<int, std::string> layerNames_;

    // The object store: each object knows its slot, so freeing one costs O(1); freed slots are
    // squeezed out once they outnumber the live ones.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t liveObjects_ = 0;
    std::int64_t nextRootOrder_ = 0;
    // One bucket per execution order, in creation order within it.
    std::map<int, std::vector<Ref<Behaviour>>> behaviours_;
    std::size_t behaviourCount_ = 0;               // handles in the buckets, dead ones included
    std::size_t deadBehaviours_ = 0;               // destroyed since the buckets were last squeezed
    std::vector<Ref<Behaviour>> addedBehaviours_;  // attached during a pass; sorted in afterwards
    std::vector<BuildFrame> builds_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> destroyBatch_;
    std::vector<Ref<GameObject>> sceneRoots_;
    TeardownBuffers teardownBuffers_;
    int teardownDepth_ = 0;
    // The outermost activation change's lists, kept from call to call (nested ones use their own).
    struct ActivationBuffers {
        std::vector<Ref<GameObject>> nodes;
        std::vector<Ref<Behaviour>> behaviours;
        std::vector<Transform*> stack;
    };
    ActivationBuffers activationBuffers_;
    int activationDepth_ = 0;
    std::vector<Ref<Behaviour>> startRound_;  // the storage of runStarts' round list, kept between frames
    // In the order they were asked for; cancelled ones (no owner) leave at the next frame's sorting.
    std::vector<std::unique_ptr<PendingInvoke>> invokes_;
    std::unordered_map<const Object*, std::unique_ptr<Object>> assets_;
    // Set while quit frees every asset: the order list is dropped whole afterwards, not entry by entry.
    bool tearingDownAssets_ = false;
    std::vector<const Object*> assetOrder_;
    std::map<std::string, Ref<Object>, std::less<>> resourceCache_;
    std::vector<std::string> resourcesLoading_;
    std::vector<Ref<Behaviour>> startPending_;  // woken, not yet started
    std::vector<Ref<Object>> destroyQueue_;

    std::vector<SceneRecord> scenes_;  // loaded scenes, in load order
    std::map<std::string, std::function<void()>, std::less<>> sceneBuilders_;
    std::vector<SceneRequest> sceneRequests_;
    int activeScene_ = 0;
    int buildingScene_ = 0;  // scene whose objects are being created by its builder
    int nextSceneHandle_ = 1;
    int iterating_ = 0;  // behaviour passes under way: the list is not compacted meanwhile

    bool paused_ = false;
    int targetFrameRate_ = -1;
    bool quitting_ = false;
    bool quit_ = false;

    static constexpr int kDontDestroyOnLoadHandle = -1;

public:
    // Prefab templates live here: in no scene, never awake, not found by Find.
    static constexpr int kTemplateHandle = -2;

private:
    static constexpr int kFirstUserLayer = 8;
    static constexpr int kMaxTeardownRounds = 16;
    // A long frame catches up at most this many fixed steps; the rest of the gap is dropped.
    static constexpr int kMaxFixedSteps = 16;
};

}  // namespace platform
