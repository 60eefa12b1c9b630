/*
 * Keeps a single opener alive across scenes and lets callers show the online match view through
 * it.
 */
#include "game/battle/versus/online_match_opener.h"

#include "game/battle/game_manager.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

void OnlineMatchOpener::Awake() {
    // The first opener to wake keeps the slot; a later one returns before it registers itself.
    if (instance() && instance().get() != this) {
        platform::Object::Destroy(&gameObject());
        return;
    }
    platform::Object::DontDestroyOnLoad(&gameObject());
    instance() = platform::Ref<OnlineMatchOpener>(this);
}

void OnlineMatchOpener::OnDestroy() {
    // Only the registered opener empties the slot, so a duplicate's destruction leaves the first
    // one reachable.
    if (instance().get() == this) instance() = {};
    BaseBehaviour::OnDestroy();
}

void OnlineMatchOpener::Open() {
    if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance())
        views->Show(GameManager::kOnlineConnectedPanel, true, nullptr);
}

void OnlineMatchOpener::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlineMatchOpener>()) return;
    registry.add<OnlineMatchOpener>("OnlineMatchOpener").base<BaseBehaviour>();
}
