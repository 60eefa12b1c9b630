#pragma once
// A behaviour that writes each lifecycle call it receives to a shared journal as "tag.Call".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace platform::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    // Runs inside the named call, after it is recorded.
    std::function<void(const std::string& call)> during;

protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const std::string& call) {
        if (journal_) journal_->push_back(tag_ + "." + call);
        if (during) during(call);
    }
    Journal* journal_ = nullptr;
    std::string tag_;
};

}  // namespace platform::testing
