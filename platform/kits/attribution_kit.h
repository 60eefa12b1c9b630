#pragma once
// The install-attribution kit's shared tracker: configured and started once; it answers later through
// native-to-script messages sent to the scene object named kCallbackObject, one text argument each.
#include <string>

namespace platform::kits {

class AttributionKit {
public:
    static constexpr const char* kCallbackObject = "AppsFlyerTrackerCallbacks";
    static constexpr const char* kConversionData = "didReceiveConversionData";
    static constexpr const char* kConversionDataError = "didReceiveConversionDataWithError";
    static constexpr const char* kAppOpenAttribution = "onAppOpenAttribution";
    static constexpr const char* kAppOpenAttributionFailure = "onAppOpenAttributionFailure";

    virtual ~AttributionKit() = default;
    // Verbose kit logging: it carries the developer key and device identifiers.
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetDevKey(const std::string& utf8Key) = 0;
    virtual void SetAppleAppId(const std::string& utf8AppId) = 0;
    // Routes the kit's answers to the callback object.
    virtual void SetDelegate() = 0;
    virtual void TrackAppLaunch() = 0;

    // The kit in use; null until one is installed.
    static AttributionKit* Current();
    static void SetCurrent(AttributionKit* kit);
};

}  // namespace platform::kits
