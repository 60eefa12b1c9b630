/*
 * Forwards scene queries and requests to the running Runtime, which holds the scene state; nothing
 * is stored here. Queries made while no runtime is current answer an empty value, whereas calls
 * that register, load, unload, activate or subscribe go through Runtime::require(). The plain and
 * Async forms of load and unload make the same request and differ only in whether the operation is
 * handed back.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace platform {

bool Scene::isLoaded() const {
    Runtime* runtime = Runtime::current();
    // Handle 0 belongs to a default-made Scene, so it answers false without asking the runtime.
    return runtime && handle_ != 0 && runtime->sceneLoaded(handle_);
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->rootObjects(handle_) : std::vector<Ref<GameObject>>{};
}

void SceneManager::RegisterScene(std::string name, std::function<void()> build) {
    Runtime::require().registerScene(std::move(name), std::move(build));
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Runtime::require().requestLoad(name, mode);
}

void SceneManager::UnloadScene(std::string_view name) {
    Runtime::require().requestUnload(name);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Runtime::require().requestLoad(name, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    return Runtime::require().requestUnload(name);
}

Scene SceneManager::GetActiveScene() {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->activeScene() : Scene{};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    // Only the handle is passed on; the name carried by the Scene value plays no part.
    return Runtime::require().setActiveScene(scene.handle());
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->sceneByName(name) : Scene{};
}

int SceneManager::sceneCount() {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->sceneCount() : 0;
}

SceneManager::SceneChangedSignal& SceneManager::sceneChanged() {
    return Runtime::require().sceneChanged();
}

}  // namespace platform
