/*
 * Loads and unloads scenes by number, with optional start and finish events and a loading overlay.
 * LoadScene and UnloadScene first pass through BeginRequest; an additive load or an unload then
 * runs as a coroutine and ends in Complete, which reports the outcome. The cleanup of unused
 * assets runs as a coroutine of its own, so neither waits for it. The overlay is looked up on
 * demand and remembered.
 */
#include "game/services/scene_transition_service.h"

#include <iterator>

#include "game/data/loading_overlay.h"
#include "game/data/typed_object_registry.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/invariant_number.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"

SceneTransitionService& SceneTransitionService::Get() {
    return ServiceLocator::Get<SceneTransitionService>();
}

std::string SceneTransitionService::SceneName(int sceneId) {
    if (sceneId >= 0 && sceneId < static_cast<int>(std::size(kSceneNames))) return kSceneNames[sceneId];
    return std::to_string(sceneId);
}

void SceneTransitionService::BeginRequest(const Request& request) {
    if (request.broadcast) MessageHub::Broadcast<>(kTransitionStartedEvent);
}

void SceneTransitionService::LoadScene(int sceneId, Callback callback, bool broadcast, int mode) {
    Request request{std::move(callback), sceneId, broadcast};
    BeginRequest(request);
    if (mode == kAdditiveMode) {
        StartCoroutine(LoadAdditive(std::move(request)));
        return;
    }
    // The loaded scene replaces the caller: nothing follows.
    platform::SceneManager::LoadScene(SceneName(sceneId), platform::LoadSceneMode::Single);
}

void SceneTransitionService::UnloadScene(int sceneId, Callback callback, bool broadcast) {
    Request request{std::move(callback), sceneId, broadcast};
    BeginRequest(request);
    // Set before the unload starts; Complete puts the overlay back to idle.
    if (ILoadingOverlay* overlay = Overlay()) overlay->SetState(ILoadingOverlay::kTransition);
    StartCoroutine(Unload(std::move(request)));
}

// The request is taken by value, so the coroutine owns the callback while it is suspended, long
// after LoadScene has returned.
platform::Routine SceneTransitionService::LoadAdditive(Request request) {
    StartCoroutine(UnloadUnusedAssets());
    const std::string name = SceneName(request.sceneId);
    const platform::AsyncOperation operation =
        loader_ ? loader_(name)
                : platform::SceneManager::LoadSceneAsync(name, platform::LoadSceneMode::Additive);
    float elapsed = 0.0f;
    while (!operation.isDone()) {
        // Sums the frame times only for the log line; nothing times out on it.
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    DebugLog::Log(std::string(kLoadedText) + name + kLoadedInText + platform::invariant::ToString(elapsed) +
                  kSecondsText);
    // A load that never started (no such scene) has no operation: it did not happen.
    Complete(request, operation.isValid() && operation.isDone(), kLoadFailed);
}

platform::Routine SceneTransitionService::Unload(Request request) {
    co_await platform::SceneManager::UnloadSceneAsync(SceneName(request.sceneId));
    // Started only after the unload has ended, so that assets used by that scene alone can count
    // as unused.
    StartCoroutine(UnloadUnusedAssets());
    Complete(request, true, kUnloadFailed);
}

platform::Routine SceneTransitionService::UnloadUnusedAssets() {
    const platform::AsyncOperation operation = platform::Resources::UnloadUnusedAssets();
    float elapsed = 0.0f;
    while (!operation.isDone()) {
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    DebugLog::Log(platform::Format(kAssetsUnloaded, {elapsed}));
}

// The order matters to listeners: the callback runs first, while the overlay still has its earlier
// state, then the overlay goes idle, and the finish event comes last. A failed load passes through
// the same steps, with false given to the callback.
void SceneTransitionService::Complete(const Request& request, bool done, const char* failedText) {
    if (!done) DebugLog::LogError(platform::Format(failedText, {SceneName(request.sceneId)}));
    if (request.callback) request.callback(done);
    if (ILoadingOverlay* overlay = Overlay()) overlay->SetState(ILoadingOverlay::kIdle);
    if (request.broadcast) MessageHub::Broadcast<>(kTransitionFinishedEvent);
}

ILoadingOverlay* SceneTransitionService::Overlay() {
    // The reference is held as an engine object, so the interface has to be cast back from it.
    if (overlay_) return dynamic_cast<ILoadingOverlay*>(overlay_.get());
    // Without a registry there is no overlay either: the registry's own error says so.
    TypedObjectRegistry* registry = ServiceLocator::Find<TypedObjectRegistry>();
    if (!registry) {
        DebugLog::LogError(TypedObjectRegistry::kNoLoadingOverlay);
        return nullptr;
    }
    ILoadingOverlay* overlay = registry->GetLoadingOverlay();
    // An overlay that is null or not an engine object casts to null here; nothing is then
    // remembered, and the next call asks the registry again.
    overlay_ = platform::Ref<platform::Object>(dynamic_cast<platform::Object*>(overlay));
    return overlay;
}
