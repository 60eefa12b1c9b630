#pragma once
// A countdown shown as hours, minutes and seconds, counting down by the frame's time; at zero it shows
// the finished text and stays there. The image and text components are looked up on their objects
// each time.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

class CountdownLabel : public platform::Behaviour {
public:
    // {0} seconds, {1} minutes, {2} hours.
    static constexpr const char* kFormat = "{2:00}:{1:00}:{0:00}";
    static constexpr const char* kFinishedText = "00:00:00";
    static constexpr float kResetSeconds = 6.0f;

    void set_ImageObject(platform::GameObject* object) { imageObject_ = object; }
    void set_TextObject(platform::GameObject* object) { textObject_ = object; }
    float get_Remaining() const { return remaining_; }
    void set_Remaining(float seconds) { remaining_ = seconds; }
    float get_Hours() const { return hours_; }
    float get_Minutes() const { return minutes_; }
    float get_Seconds() const { return seconds_; }

    void SetMinutes(float minutes) { remaining_ = minutes * 60.0f; }
    void ResetTime() { remaining_ = kResetSeconds; }
    void SetIcon(const std::string& sprite);

protected:
    void Update() override;

private:
    platform::Ref<platform::GameObject> imageObject_;
    platform::Ref<platform::GameObject> textObject_;
    float remaining_ = 0;
    float hours_ = 0;
    float minutes_ = 0;
    float seconds_ = 0;
};
