#include "game/framework/main_thread_dispatcher.h"

#include <utility>

#include "game/framework/game_object_util.h"
#include "platform/core/game_object.h"

platform::Ref<MainThreadDispatcher> MainThreadDispatcher::Initialize() {
    platform::Ref<platform::GameObject> object = platform::GameObject::Find(kObjectName);
    const bool created = !object;
    if (created) object = platform::GameObject::Create(kObjectName);
    platform::Ref<MainThreadDispatcher> dispatcher =
        GameObjectUtil::GetOrAddComponent<MainThreadDispatcher>(object.get());
    if (created) platform::Object::DontDestroyOnLoad(object.get());
    return dispatcher;
}

void MainThreadDispatcher::Post(Action action) {
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::Pending() const {
    const std::lock_guard lock(mutex_);
    return actions_.size();
}

void MainThreadDispatcher::Update() {
    Action next;
    {
        const std::lock_guard lock(mutex_);
        if (actions_.empty()) return;
        next = std::move(actions_.front());
        actions_.pop_front();
    }
    next();
}
