#pragma once

// Drops the hub's listeners of screens that are gone whenever the active scene changes; names marked
// permanent keep theirs. Place it on an object kept across scene loads: the change is announced after
// the old scene's objects are destroyed and before the new scene's objects wake, so what the new scene
// subscribes survives.

#include "platform/core/behaviour.h"
#include "platform/core/scene_manager.h"

class MessageHubCleaner : public platform::Behaviour {
public:
    MessageHubCleaner() = default;

    void OnSceneChange();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::SceneManager::SceneChangedSignal::Connection connection_ = 0;
};
