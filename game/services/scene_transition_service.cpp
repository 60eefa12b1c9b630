#include "game/services/scene_transition_service.h"

#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/services/scene_transition_overlay.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"

namespace {

int lastMode = 0;

}  // namespace

std::string SceneTransitionService::SceneName(int sceneId) {
    switch (sceneId) {
        case kMenuScene:
            return kMenuSceneName;
        case kBattleScene:
            return kBattleSceneName;
        case kBootScene:
            return kBootSceneName;
        default:
            return {};
    }
}

int SceneTransitionService::get_LastMode() {
    return lastMode;
}

void SceneTransitionService::LoadScene(int sceneId, std::function<void()> completion, bool broadcastStart,
                                       int mode) {
    const std::string name = SceneName(sceneId);
    if (name.empty()) {
        DebugLog::LogError(std::string(kUnknownScene) + std::to_string(sceneId));
        return;
    }
    lastMode = mode;
    if (broadcastStart) MessageHub::Broadcast<int>(kTransitionStartedEvent, sceneId);
    // The battle scene comes beside the menus, which stay loaded under it.
    const platform::LoadSceneMode loadMode =
        sceneId == kBattleScene ? platform::LoadSceneMode::Additive : platform::LoadSceneMode::Single;
    const platform::AsyncOperation operation = platform::SceneManager::LoadSceneAsync(name, loadMode);
    platform::Ref<SceneTransitionOverlay> overlay;
    if (mode == kOverlayMode) overlay = platform::Object::FindObjectOfType<SceneTransitionOverlay>();
    if (overlay) overlay->Begin(operation);
    if (!completion && !overlay) return;
    // The overlay goes before the caller hears of the scene.
    operation.onCompleted([overlay, completion = std::move(completion)] {
        if (overlay) overlay->Finish();
        if (completion) completion();
    });
}
