#pragma once
// An attribution kit for tests and the headless game: records the calls in order (the developer key only
// as set or not) and sends the kit's answers as native-to-script messages when told to.
#include <string>
#include <vector>

#include "platform/core/native_messages.h"
#include "platform/kits/attribution_kit.h"

namespace platform::kits {

class RecordingAttributionKit final : public AttributionKit {
public:
    void SetIsDebug(bool debug) override { calls_.push_back(std::string("setIsDebug:") + (debug ? "true" : "false")); }
    void SetDevKey(const std::string& utf8Key) override {
        calls_.push_back(utf8Key.empty() ? "setAppsFlyerDevKey:empty" : "setAppsFlyerDevKey:set");
    }
    void SetAppleAppId(const std::string& utf8AppId) override { calls_.push_back("setAppleAppID:" + utf8AppId); }
    void SetDelegate() override {
        calls_.push_back("setDelegate:");
        delegated_ = true;
    }
    void TrackAppLaunch() override { calls_.push_back("trackAppLaunch"); }

    // The kit's answer `method` with its text, once a delegate was set.
    void Answer(const std::string& method, const std::string& text) const {
        if (delegated_) NativeMessages::Send(kCallbackObject, method, text);
    }
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
    bool delegated_ = false;
};

}  // namespace platform::kits
