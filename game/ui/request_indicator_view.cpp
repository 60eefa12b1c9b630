/*
 * Counts running requests in a foreground and a background group and works a busy sign from the
 * counts. Awake finds or adds the sign's component, and Start subscribes to the started and
 * finished messages. A start raises one counter and shows the request's name; a finish lowers one,
 * and the sign hides once both are zero.
 */
#include "game/ui/request_indicator_view.h"

#include <algorithm>
#include <string_view>

#include "game/backend/transport/backend_events.h"
#include "game/framework/message_hub.h"

void RequestIndicator::SetText(const std::string& text) {
    if (Label) Label->setText(text);
}

void RequestIndicator::Show() {
    shown_ = true;
    if (Sign) Sign->SetActive(true);
}

void RequestIndicator::Hide() {
    shown_ = false;
    if (Sign) Sign->SetActive(false);
}

bool RequestIndicatorView::IsBackgroundRequest(const std::string& name) const {
    if (model_.BackgroundRequests.count(name) > 0) return true;
    // A failed call finishes under its name with the failure suffix; it still belongs to its group.
    const std::string_view suffix = BackendEvents::kFailedSuffix;
    // The strict size test rules out a name that is nothing but the suffix, which would otherwise
    // be looked up as an empty name.
    return name.size() > suffix.size() && name.ends_with(suffix) &&
           model_.BackgroundRequests.count(name.substr(0, name.size() - suffix.size())) > 0;
}

void RequestIndicatorView::Awake() {
    ViewController::Awake();
    indicator_ = GetComponent<RequestIndicator>();
    // A component added here has no label or sign set, so its calls change only the shown flag.
    if (!indicator_) indicator_ = gameObject().AddComponent<RequestIndicator>();
    indicator_->Hide();
}

void RequestIndicatorView::Start() {
    ViewController::Start();
    if (listening_) return;  // the view stack may run Start a second time
    listening_ = true;
    MessageHub::AddListener<std::string>(BackendEvents::RequestStartedEvent,
                                         {this, &RequestIndicatorView::OnRequestStarted});
    MessageHub::AddListener<std::string>(BackendEvents::RequestFinishedEvent,
                                         {this, &RequestIndicatorView::OnRequestFinished});
}

void RequestIndicatorView::OnDestroy() {
    ViewController::OnDestroy();
    // When the view goes before Start has run, there is nothing to unsubscribe.
    if (!listening_) return;
    MessageHub::RemoveListener<std::string>(BackendEvents::RequestStartedEvent,
                                            {this, &RequestIndicatorView::OnRequestStarted});
    MessageHub::RemoveListener<std::string>(BackendEvents::RequestFinishedEvent,
                                            {this, &RequestIndicatorView::OnRequestFinished});
}

void RequestIndicatorView::OnRequestStarted(const std::string& name) {
    if (IsBackgroundRequest(name)) {
        ++model_.BackgroundCount;
    } else {
        ++model_.ForegroundCount;
    }
    if (!indicator_) return;
    indicator_->SetText(name);
    indicator_->Show();
}

void RequestIndicatorView::OnRequestFinished(const std::string& name) {
    // Start and finish each look the group up, so a name should be listed as background before its
    // request starts, or the two would touch different counters.
    int& counter = IsBackgroundRequest(name) ? model_.BackgroundCount : model_.ForegroundCount;
    // A finish whose start was not counted, such as that of a request already running at
    // subscription, stops at 0; a count of -1 would cancel out the next start.
    counter = std::max(0, counter - 1);
    // After two starts and one finish a count of 1 remains, and the sign stays up with the name
    // that started last.
    if (model_.ForegroundCount > 0 || model_.BackgroundCount > 0) return;
    if (indicator_) indicator_->Hide();
}
