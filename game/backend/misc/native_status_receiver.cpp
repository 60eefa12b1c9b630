/*
 * Publishes message methods by name for native code to call with a text. OnStatus and OnResult
 * parse the code before logging, so a bad text throws without a log line; OnProgress and OnMessage
 * ignore theirs.
 */
#include "game/backend/misc/native_status_receiver.h"

#include <charconv>
#include <stdexcept>

#include "game/framework/debug_log.h"
#include "platform/core/type_registry.h"

void NativeStatusReceiver::RegisterType(platform::TypeRegistry& registry) {
    registry.add<NativeStatusReceiver>(kObjectName)
        .method(kStatusMethod, &NativeStatusReceiver::OnStatus)
        .method(kResultMethod, &NativeStatusReceiver::OnResult)
        .method(kProgressMethod, &NativeStatusReceiver::OnProgress)
        .method(kMessageMethod, &NativeStatusReceiver::OnMessage);
}

int NativeStatusReceiver::ParseCode(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars does not accept a leading plus sign, so "+5" needs this step.
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Parsing stops at the first non-digit, so "12a" is caught by stop falling short of end; a
    // number too large for int sets error.
    if (error != std::errc() || stop != end || begin == end) {
        throw std::invalid_argument("NativeStatusReceiver: not a decimal code: \"" + text.substr(0, 32) +
                                    "\"");
    }
    return value;
}

void NativeStatusReceiver::OnStatus(std::string code) {
    const int value = ParseCode(code);
    // Codes 1 to 3 map to indexes 0 to 2; others are dropped silently.
    if (value >= 1 && value <= 3) DebugLog::Log(std::string(kStatusTexts[value - 1]));
}

void NativeStatusReceiver::OnResult(std::string code) {
    const int value = ParseCode(code);
    // Compares the number, not the text, so "021" counts as a failure too.
    if (value == kFailureCode) {
        DebugLog::LogError(std::string(kResultFailed));
    } else {
        DebugLog::Log(std::string(kResultPrefix) + code);
    }
}
