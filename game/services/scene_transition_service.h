#pragma once
// Moves the game between its scenes by scene number. Mode 1 loads a scene beside the loaded ones and
// calls back once the load has ended; any other mode replaces every loaded scene at once, with no call
// back (the caller is replaced). An unload runs with the loading overlay in its transition state. Both
// broadcast transition started and, when they end, transition finished, when asked; the overlay is
// idle again at the end of each. A scene component on the boot scene's root, found through Get.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/framework/base_behaviour.h"
#include "platform/core/async_operation.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class ILoadingOverlay;

class SceneTransitionService : public BaseBehaviour {
public:
    using Callback = std::function<void(bool)>;
    // Starts the additive load of a scene by name.
    using AdditiveLoader = std::function<platform::AsyncOperation(std::string_view name)>;

    // The scene enumeration.
    static constexpr int kMenuScene = 0;
    static constexpr int kBattleScene = 1;
    static constexpr int kDebugScene = 2;
    static constexpr int kEntryScene = 3;
    static constexpr int kBootScene = 4;
    static constexpr const char* kSceneNames[] = {"Menu", "Battle", "Debug", "Entry", "Start"};
    static constexpr int kAdditiveMode = 1;

    static constexpr const char* kTransitionStartedEvent = "SceneTransition.Started";
    static constexpr const char* kTransitionFinishedEvent = "SceneTransition.Finished";
    // "<loaded><scene><in><seconds> s"
    static constexpr const char* kLoadedText = "SceneTransitionService: loaded ";
    static constexpr const char* kLoadedInText = " in ";
    static constexpr const char* kSecondsText = " s";
    static constexpr const char* kLoadFailed = "SceneTransitionService: the scene {0} did not load";
    static constexpr const char* kUnloadFailed = "SceneTransitionService: the scene {0} did not unload";
    static constexpr const char* kAssetsUnloaded = "SceneTransitionService: unused assets unloaded in {0} s";

    // The registered service; std::runtime_error when none is registered.
    static SceneTransitionService& Get();
    // The enumeration's name of an id; an id outside it is its number, which names no scene.
    static std::string SceneName(int sceneId);

    void LoadScene(int sceneId, Callback callback, bool broadcast, int mode);
    void UnloadScene(int sceneId, Callback callback, bool broadcast);

    // The engine's additive load by default.
    void set_AdditiveLoader(AdditiveLoader loader) { loader_ = std::move(loader); }

private:
    struct Request {
        Callback callback;
        int sceneId = 0;
        bool broadcast = false;
    };

    platform::Routine LoadAdditive(Request request);
    platform::Routine Unload(Request request);
    platform::Routine UnloadUnusedAssets();
    void Complete(const Request& request, bool done, const char* failedText);
    ILoadingOverlay* Overlay();
    static void BeginRequest(const Request& request);

    AdditiveLoader loader_;
    platform::Ref<platform::Object> overlay_;
};
