#pragma once
// Fires analytics events by hand: the selector lists the registered event types, Fire makes one of the
// selected type by name, hands it to the game's tracker and shows the tracker's pending queue.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class AnalyticsEvent;

namespace platform {
class Dropdown;
class Text;
}  // namespace platform

class AnalyticsEventTester : public platform::Behaviour {
public:
    platform::Ref<platform::Dropdown> EventSelector;
    platform::Ref<platform::Text> OutputText;

    // The registered analytics event types whose names end with the suffix and that can be made by
    // name, sorted by name.
    static std::vector<std::string> EventTypeNames();
    // A new event of the registered type of that name; null when there is no such event type.
    static std::shared_ptr<AnalyticsEvent> CreateEvent(std::string_view name);
    static std::string DescriptionOf(const std::string& name);

    void OnSelectionChanged(int index);
    // Queues one event of the selected type; a missing tracker or common-field service is shown in the
    // output instead, with nothing queued.
    void Fire();
    void Back();

    const std::vector<std::string>& get_EventNames() const { return names_; }

protected:
    void Start() override;

private:
    std::vector<std::string> names_;
};
