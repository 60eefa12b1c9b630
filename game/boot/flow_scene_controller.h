#pragma once

// Base of the scene controllers the start controller hands over to: Setup keeps the scene's host and
// data objects and the flags, and a derived controller appends its chain to the root step.

#include "game/framework/flow_step.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class FlowSceneController : public platform::Behaviour {
public:
    virtual void Setup(FlowStep& root, platform::GameObject* host, platform::GameObject* data, bool offline,
                       bool analytics) {
        host_ = platform::Ref<platform::GameObject>(host);
        data_ = platform::Ref<platform::GameObject>(data);
        offline_ = offline;
        analytics_ = analytics;
        AppendSteps(root);
    }

    const platform::Ref<platform::GameObject>& host() const { return host_; }
    const platform::Ref<platform::GameObject>& data() const { return data_; }
    bool offline() const { return offline_; }
    bool analytics() const { return analytics_; }

protected:
    virtual void AppendSteps(FlowStep& /*root*/) {}

private:
    platform::Ref<platform::GameObject> host_;
    platform::Ref<platform::GameObject> data_;
    bool offline_ = false;
    bool analytics_ = false;
};
