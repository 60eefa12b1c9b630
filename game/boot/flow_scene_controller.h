#pragma once

// Base of the scene controllers the start controller hands over to: Setup keeps the scene's root, the
// host object of the early services and the flags, and a derived controller appends its chain to the
// root step.

#include <string>
#include <vector>

#include "game/framework/flow_step.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class FlowSceneController : public platform::Behaviour {
public:
    // `owner` is the start controller's object; `hostObject` carries the early services (the scene root
    // when there is none). `alternateEntry` is start mode 3.
    virtual void Setup(FlowStep& root, platform::GameObject* owner, platform::GameObject* hostObject,
                       bool offline, bool alternateEntry) {
        owner_ = platform::Ref<platform::GameObject>(owner);
        sceneRoot_ = platform::Ref<platform::GameObject>(&transform().root().gameObject());
        host_ = platform::Ref<platform::GameObject>(hostObject ? hostObject : sceneRoot_.get());
        offline_ = offline;
        alternateEntry_ = alternateEntry;
        AppendSteps(root);
    }

    const platform::Ref<platform::GameObject>& owner() const { return owner_; }
    const platform::Ref<platform::GameObject>& host() const { return host_; }
    const platform::Ref<platform::GameObject>& sceneRoot() const { return sceneRoot_; }
    bool offline() const { return offline_; }
    bool alternateEntry() const { return alternateEntry_; }
    const std::vector<std::string>& preloadList() const { return preloadList_; }

protected:
    virtual void AppendSteps(FlowStep& /*root*/) {}
    std::vector<std::string> preloadList_;

private:
    platform::Ref<platform::GameObject> owner_;
    platform::Ref<platform::GameObject> host_;
    platform::Ref<platform::GameObject> sceneRoot_;
    bool offline_ = false;
    bool alternateEntry_ = false;
};
