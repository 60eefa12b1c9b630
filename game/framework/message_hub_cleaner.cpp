/*
 * Hooks the scene-changed signal on waking, cleans the hub up at each change, and unhooks on
 * destruction.
 */
#include "game/framework/message_hub_cleaner.h"

#include "game/framework/message_hub.h"
#include "platform/core/runtime.h"

void MessageHubCleaner::OnSceneChange() {
    MessageHub::Cleanup();
}

void MessageHubCleaner::Awake() {
    // The lambda captures this, so the connection must not outlive the object.
    connection_ = platform::SceneManager::sceneChanged().connect(
        [this](const platform::Scene&, const platform::Scene&) { OnSceneChange(); });
}

void MessageHubCleaner::OnDestroy() {
    // The runtime may be shutting down around us.
    if (platform::Runtime* runtime = platform::Runtime::current()) {
        runtime->sceneChanged().disconnect(connection_);
    }
    connection_ = 0;
}
