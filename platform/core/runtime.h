#pragma once
// The headless runtime: owns every scene object, runs the player loop and keeps time, scenes, coroutines
// and preferences. One runtime runs at a time; the static facades (GameObject::Find, Time, SceneManager,
// PlayerPrefs, ...) reach it.
//
// One frame, tick(dt):
//   time advances -> pending scene loads/unloads -> Start of behaviours not yet started -> Update ->
//   coroutines after Update -> LateUpdate -> end-of-frame coroutines -> deferred destroys.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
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

struct RuntimeOptions {
    // Preferences and saved files live here; empty keeps preferences in memory only.
    std::filesystem::path dataDirectory;
    // Real time; a SteadyClock when none is given.
    std::shared_ptr<Clock> clock;
    // The empty scene that is active at start-up.
    std::string firstSceneName = "Untitled";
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
        double time = 0.0;
        double unscaledTime = 0.0;
    };
    TimeState& timeState() { return time_; }

    // -- Used by the platform's own classes. --
    GameObject& createGameObject(std::string name);
    void attached(Component& component);
    void activeInHierarchyChanged(GameObject& object);
    void refreshLive(Behaviour& behaviour);
    void scheduleDestroy(Object& object);
    void destroyNow(Object& object);
    void dontDestroyOnLoad(GameObject& object);
    void reparented(GameObject& object, bool wasActiveInHierarchy);
    std::vector<Object*> activeObjects() const;
    std::vector<GameObject*> allGameObjects() const;

    void registerScene(std::string name, std::function<void()> build);
    void requestLoad(std::string_view name, LoadSceneMode mode);
    void requestUnload(std::string_view name);
    Scene activeScene() const;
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
    };

    void wake(Behaviour& behaviour);
    void buildScene(int handle, const std::string& name);
    void runStarts();
    void runUpdates(bool late);
    void processDestroys();
    void processSceneRequests();
    void loadScene(const std::string& name, LoadSceneMode mode);
    void unloadScene(const std::string& name);
    void destroyScene(int handle);
    void destroyGameObject(GameObject& object);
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

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Behaviour>> behaviours_;    // in creation order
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
    bool quitting_ = false;
    bool quit_ = false;

    static constexpr int kDontDestroyOnLoadHandle = -1;
    static constexpr int kMaxTeardownRounds = 16;
};

}  // namespace platform
