#pragma once
// Scene loading. Loads and unloads take effect at the start of the next frame, so the code asking for
// them is never destroyed under its own feet.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/async_operation.h"
#include "platform/core/scene.h"
#include "platform/core/signal.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // (previous active scene, new active scene). A single-mode load fires it after the old scenes'
    // objects are destroyed and before the new scene's objects are created and wake, so a listener that
    // drops per-scene state never drops what the new scene sets up.
    using SceneChangedSignal = Signal<const Scene&, const Scene&>;

    // Makes a scene loadable by name: `build` creates its objects. A scene without a builder loads
    // from its document (RuntimeOptions::sceneDirectory).
    static void RegisterScene(std::string name, std::function<void()> build);

    // An unknown name logs an error and changes nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloading the last loaded scene is refused with an error.
    static void UnloadScene(std::string_view name);
    // The same, answering an operation that is done once the scene's objects have woken (or are
    // gone); an unknown name answers an invalid (already done) operation.
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    // New objects are created in the active scene. A scene that is not loaded is refused with an error
    // (false); a change of active scene fires sceneChanged.
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes, not counting the one that holds objects kept across loads.
    static int sceneCount();

    static SceneChangedSignal& sceneChanged();
};

}  // namespace platform
