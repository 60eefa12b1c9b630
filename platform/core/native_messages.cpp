/*
 * Keeps a process-wide list of messages behind one mutex: Send appends to it, Deliver empties it
 * and passes the messages on to scene objects. Send copies its three views into strings, so the
 * caller's buffers need to last only for the call. The lock is held just while the list itself is
 * touched, never during object lookup or message handling.
 */
#include "platform/core/native_messages.h"

#include <any>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"

namespace platform {

namespace {

struct Message {
    std::string object;
    std::string method;
    std::string text;
};

struct Queue {
    std::mutex mutex;
    std::vector<Message> messages;
};

Queue& queue() {
    static Queue instance;
    return instance;
}

}  // namespace

void NativeMessages::Send(std::string_view objectName, std::string_view methodName, std::string_view text) {
    Message message{std::string(objectName), std::string(methodName), std::string(text)};
    Queue& q = queue();
    const std::lock_guard lock(q.mutex);
    q.messages.push_back(std::move(message));
}

std::size_t NativeMessages::Deliver() {
    std::vector<Message> taken;
    {
        Queue& q = queue();
        const std::lock_guard lock(q.mutex);
        // Swapping with an empty vector empties the queue in one short step. Handlers then run
        // unlocked, so one that calls Send does not lock this non-recursive mutex a second time on
        // the same thread.
        taken.swap(q.messages);
    }
    std::size_t delivered = 0;
    for (const Message& message : taken) {
        Ref<GameObject> target = GameObject::Find(message.object);
        if (!target) continue;
        target->SendMessage(message.method, std::any(message.text), SendMessageOptions::DontRequireReceiver);
        // Counts objects found, not methods run: a target without that method still adds one.
        ++delivered;
    }
    return delivered;
}

std::size_t NativeMessages::PendingCount() {
    Queue& q = queue();
    const std::lock_guard lock(q.mutex);
    return q.messages.size();
}

void NativeMessages::Clear() {
    Queue& q = queue();
    const std::lock_guard lock(q.mutex);
    q.messages.clear();
}

}  // namespace platform
