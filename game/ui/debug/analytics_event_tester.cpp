/*
 * Turns the registry's analytics event types into dropdown options and sends the picked one
 * through the tracker. Start stores the names and gives the same list to the dropdown, so a
 * dropdown index is also an index into names_; the selection text and Fire both rely on that. Fire
 * goes from index to name to a new event, then shows either the tracker's queue as JSON or the
 * reason it failed.
 */
#include "game/ui/debug/analytics_event_tester.h"

#include <exception>

#include "game/backend/analytics_event.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/game_analytics_tracker.h"
#include "game/framework/debug_log.h"
#include "game/services/scene_transition_service.h"
#include "game/ui/debug/debug_ui_names.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

namespace {

// The size test must come first: the subtraction is unsigned, so a shorter text would give a huge
// position and compare would throw.
bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const platform::TypeInfo* EventBase() {
    return platform::TypeRegistry::instance().find<AnalyticsEvent>();
}

}  // namespace

std::vector<std::string> AnalyticsEventTester::EventTypeNames() {
    std::vector<std::string> names;
    const platform::TypeInfo* base = EventBase();
    // Without a registered base type nothing can be matched, so the list stays empty.
    if (!base) return names;
    // The registry lists its types sorted by name already.
    for (const platform::TypeInfo* type : platform::TypeRegistry::instance().types()) {
        // A type without createRecord is left out because CreateEvent could not make it.
        if (type != base && type->isA(*base) && type->createRecord &&
            EndsWith(type->name(), DebugUiNames::kEventSuffix))
            names.push_back(type->name());
    }
    return names;
}

std::shared_ptr<AnalyticsEvent> AnalyticsEventTester::CreateEvent(std::string_view name) {
    const platform::TypeInfo* base = EventBase();
    const platform::TypeInfo* type = platform::TypeRegistry::instance().find(name);
    // The name may belong to any registered type, so isA turns away those that are not events
    // before the typed creation.
    if (!base || !type || !type->isA(*base)) return nullptr;
    return type->createRecordAs<AnalyticsEvent>();
}

std::string AnalyticsEventTester::DescriptionOf(const std::string& name) {
    return std::string(DebugUiNames::kDescriptionPrefix) + name + DebugUiNames::kDescriptionSuffix;
}

void AnalyticsEventTester::Start() {
    names_ = EventTypeNames();
    if (EventSelector) {
        EventSelector->ClearOptions();
        EventSelector->AddOptions(names_);
        // Set silently; the first description comes from the explicit call at the end of Start.
        EventSelector->SetValueWithoutNotify(0);
        EventSelector->RefreshShownValue();
        EventSelector->AddListener([this](int index) { OnSelectionChanged(index); });
    }
    // Looks the button up by child name; a missing child or button is skipped and the rest of the
    // screen still works.
    const auto wire = [this](const char* child, void (AnalyticsEventTester::*call)()) {
        platform::Transform* const found = transform().Find(child);
        const auto button = found ? found->gameObject().GetComponent<platform::Button>() : nullptr;
        if (button) button->AddListener([this, call] { (this->*call)(); });
    };
    wire(DebugUiNames::kFireButton, &AnalyticsEventTester::Fire);
    wire(DebugUiNames::kBackButton, &AnalyticsEventTester::Back);
    if (!names_.empty()) OnSelectionChanged(EventSelector ? EventSelector->value() : 0);
}

void AnalyticsEventTester::OnSelectionChanged(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    if (OutputText) OutputText->setText(DescriptionOf(names_[static_cast<std::size_t>(index)]));
}

void AnalyticsEventTester::Fire() {
    // Without a selector the first event is used; the range check below also covers an empty list.
    const int index = EventSelector ? EventSelector->value() : 0;
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    const std::string& name = names_[static_cast<std::size_t>(index)];
    const std::shared_ptr<AnalyticsEvent> event = CreateEvent(name);
    if (!event) return;
    std::string shown;
    // get_Instance is inside the try as well, so an exception from it reaches the output text like
    // one from the tracking.
    try {
        AnalyticsTracker& tracker = GameAnalyticsTracker::get_Instance();
        AnalyticsTracker::TrackEvent(tracker, *event);
        shown = AnalyticsTracker::ToJson(tracker.Queue);
    } catch (const std::exception& error) {
        // A tool: the reason goes on the screen, and nothing is queued.
        DebugLog::LogWarning(std::string(DebugUiNames::kFireFailed) + name + ": " + error.what());
        shown = std::string(DebugUiNames::kFireFailed) + name + ": " + error.what();
    }
    if (OutputText) OutputText->setText(shown);
}

void AnalyticsEventTester::Back() {
    SceneTransitionService::Get().LoadScene(SceneTransitionService::kBootScene, nullptr, false, 0);
}
