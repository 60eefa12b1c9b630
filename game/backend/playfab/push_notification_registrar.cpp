/*
 * Begin asks the platform for permission and schedules two token checks by method name; a check
 * that finds a device token sends it to the backend as hexadecimal text. Only a successful answer
 * sets isRegistered_, so the second check is a second chance while the flag is clear and merely
 * logs once it is set.
 */
#include "game/backend/playfab/push_notification_registrar.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "game/backend/transport/playfab_request_manager.h"
#include "game/framework/debug_log.h"
#include "platform/core/type_registry.h"
#include "platform/kits/push_notification_kit.h"

namespace {

// One handler for every failed registration; the flag stays clear, so a later check sends again.
const PlayFabRequestManager::ErrorCallback& OnRegisterError() {
    // Static because a reference to it is returned; it captures nothing, so it depends on no
    // registrar.
    static const PlayFabRequestManager::ErrorCallback handler =
        [](const platform::backend::BackendError& error) {
            DebugLog::Log(std::string(PushNotificationRegistrar::kRegisterFailed) + error.ErrorMessage);
        };
    return handler;
}

}  // namespace

void PushNotificationRegistrar::RegisterType(platform::TypeRegistry& registry) {
    // The same constant names the method here and in the Invoke calls of Begin, so the two can't
    // drift apart.
    registry.add<PushNotificationRegistrar>("PushNotificationRegistrar")
        .method(kCheckTokenMethod, &PushNotificationRegistrar::CheckToken);
}

// The bytes 0x0A and 0xFF become "0A-FF", then "0AFF", then "0aff". An empty token gives an empty
// text.
std::string PushNotificationRegistrar::TokenText(const std::vector<std::uint8_t>& token) {
    // Written as "0A-FF", then the separators taken out and lower-cased.
    std::string text;
    for (std::size_t i = 0; i < token.size(); ++i) {
        // Two digits and the terminating zero; a byte never needs more than two hexadecimal
        // digits.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", token[i]);
        if (i) text += kTokenSeparator;
        text += pair;
    }
    const std::string separator = kTokenSeparator;
    // The search resumes at the same position, because erasing has moved the rest of the text
    // there.
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at)) {
        text.erase(at, separator.size());
    }
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void PushNotificationRegistrar::Begin() {
    if (!platform::TypeRegistry::instance().find<PushNotificationRegistrar>()) {
        RegisterType(platform::TypeRegistry::instance());
    }
    // Without a kit the checks are still scheduled, and CheckToken looks the kit up again.
    if (auto* kit = platform::kits::PushNotificationKit::Current()) {
        kit->RegisterForNotifications(
            platform::kits::kAlert | platform::kits::kBadge | platform::kits::kSound, true);
    }
    Invoke(kCheckTokenMethod, kFirstCheckSeconds);
    Invoke(kCheckTokenMethod, kSecondCheckSeconds);
}

void PushNotificationRegistrar::CheckToken() {
    // Both checks are scheduled up front, so the later one still runs after a success and ends
    // here.
    if (isRegistered_) {
        DebugLog::Log(kAlreadyRegistered);
        return;
    }
    auto* kit = platform::kits::PushNotificationKit::Current();
    const auto token = kit ? kit->DeviceToken() : std::nullopt;
    if (!token) {
        DebugLog::Log(kNoTokenYet);
        return;
    }
    const std::string text = TokenText(*token);
    DebugLog::Log(kTokenPrefix + text);
    // The answer comes later, so the callback holds this handle instead of a bare this and tests
    // it before use.
    const platform::Ref<PushNotificationRegistrar> self(this);
    PlayFabRequestManager::IosPushRegistration(
        {text},
        [self](const platform::backend::EmptyResult&) {
            if (self) self->OnRegistered();
        },
        OnRegisterError(), nullptr);
}

void PushNotificationRegistrar::OnRegistered() {
    DebugLog::Log(kRegistered);
    isRegistered_ = true;
}
