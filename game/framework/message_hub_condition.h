#pragma once

// A behaviour-tree condition that holds once a named hub event has been broadcast while it was enabled:
// each arrival makes exactly one check true, however many arrived since the last check. It listens
// with the hub's untyped callback or with the typed one of T.

#include <string>
#include <utility>

#include "game/framework/message_hub.h"
#include "platform/bt/condition_task.h"

template <class T>
class MessageHubCondition : public platform::bt::ConditionTask {
public:
    MessageHubCondition() = default;
    MessageHubCondition(std::string eventName, bool withoutArgument)
        : eventName(std::move(eventName)), withoutArgument(withoutArgument) {}

    std::string eventName;
    bool withoutArgument = false;

    // A listener of the other callback type under the name raises MessageHubListenerException.
    void OnEnable() override {
        ConditionTask::OnEnable();
        if (withoutArgument) {
            MessageHub::AddListener<>(eventName, MessageCallback<>(this, &MessageHubCondition::OnMessage));
        } else {
            MessageHub::AddListener<T>(eventName,
                                       MessageCallback<T>(this, &MessageHubCondition::OnTypedMessage));
        }
    }

    void OnDisable() override {
        ConditionTask::OnDisable();
        if (withoutArgument) {
            MessageHub::RemoveListener<>(eventName, MessageCallback<>(this, &MessageHubCondition::OnMessage));
        } else {
            MessageHub::RemoveListener<T>(eventName,
                                          MessageCallback<T>(this, &MessageHubCondition::OnTypedMessage));
        }
    }

    bool OnCheck() override {
        if (!received_) return false;
        received_ = false;
        return true;
    }

private:
    void OnMessage() { received_ = true; }
    void OnTypedMessage(const T& /*value*/) { received_ = true; }

    bool received_ = false;
};
