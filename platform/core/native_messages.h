#pragma once
// Messages from native code to the scene: (object name, method name, one text). Send may be called from
// any thread; the runtime delivers what was queued at the start of its next frame, on the main thread, in
// the order sent, by finding the object by name and sending it the message with the text as argument.
// A message for an object that does not exist then is dropped.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class NativeMessages {
public:
    NativeMessages() = delete;

    static void Send(std::string_view objectName, std::string_view methodName, std::string_view text);
    // Main thread: delivers every message queued so far (messages sent meanwhile wait for the next frame).
    // Returns the number delivered to an existing object.
    static std::size_t Deliver();
    static std::size_t PendingCount();
    // Drops every queued message (a fresh runtime).
    static void Clear();
};

}  // namespace platform
