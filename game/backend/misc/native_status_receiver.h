#pragma once
// Receives status codes that the native plug-in sends to this object's message methods (decimal texts)
// and only logs them. A text that is not a decimal 32-bit integer fails the message with
// std::invalid_argument and changes nothing.
#include <string>

#include "game/framework/base_behaviour.h"

namespace platform {
class TypeRegistry;
}

class NativeStatusReceiver : public BaseBehaviour {
public:
    static constexpr const char* kObjectName = "NativeStatusReceiver";
    static constexpr const char* kStatusMethod = "OnStatus";
    static constexpr const char* kResultMethod = "OnResult";
    static constexpr const char* kProgressMethod = "OnProgress";
    static constexpr const char* kMessageMethod = "OnMessage";
    static constexpr const char* kStatusTexts[] = {"Native status: started", "Native status: running",
                                                   "Native status: finished"};
    static constexpr const char* kResultFailed = "Native result: failed";
    static constexpr const char* kResultPrefix = "Native result: ";
    static constexpr int kFailureCode = 21;

    static void RegisterType(platform::TypeRegistry& registry);

    void OnStatus(std::string code);
    void OnResult(std::string code);
    void OnProgress(std::string text) { (void)text; }
    void OnMessage(std::string text) { (void)text; }
    std::string GetName() const { return kObjectName; }

    // std::invalid_argument unless the whole text is a decimal 32-bit integer.
    static int ParseCode(const std::string& text);
};
