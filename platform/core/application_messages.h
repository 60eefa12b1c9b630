#pragma once
// The application's messages to the scene: the host tells every active object that the application was
// paused or resumed (with the paused flag) and that it is quitting. Each object's behaviours take them as
// registered methods of these names, as any other message (GameObject::SendMessage). Main thread only.
#include <string_view>

namespace platform {

class ApplicationMessages {
public:
    ApplicationMessages() = delete;

    static constexpr std::string_view kPause = "OnApplicationPause";
    static constexpr std::string_view kQuit = "OnApplicationQuit";

    // Sends kPause with the flag to every active object of the running runtime (nothing without one).
    static void SendPause(bool paused);
    // Sends kQuit to every active object; Runtime::quit sends it before anything is torn down.
    static void SendQuit();
};

}  // namespace platform
