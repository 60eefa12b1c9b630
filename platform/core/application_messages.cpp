/*
 * Sends the pause and quit messages to the runtime's game objects through one helper, which first
 * lists the objects and then messages those still alive.
 */
#include "platform/core/application_messages.h"

#include <any>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace platform {

namespace {

void SendToAll(std::string_view method, const std::any& argument) {
    Runtime* const runtime = Runtime::current();
    if (!runtime) return;
    // Handles: a receiver may destroy objects or create new ones meanwhile.
    std::vector<Ref<GameObject>> targets;
    for (GameObject* object : runtime->allGameObjects()) targets.emplace_back(object);
    // An object destroyed by an earlier receiver is skipped, and one created meanwhile is not in
    // the list.
    for (const Ref<GameObject>& target : targets) {
        if (target) target->SendMessage(method, argument);
    }
}

}  // namespace

void ApplicationMessages::SendPause(bool paused) {
    SendToAll(kPause, std::any(paused));
}

void ApplicationMessages::SendQuit() {
    SendToAll(kQuit, std::any());
}

}  // namespace platform
