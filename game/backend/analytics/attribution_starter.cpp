/*
 * Prepares the receiver of the kit's answers, fills in missing keys from the settings and then
 * launches the kit. The kit calls run last because they use what the earlier steps set up.
 */
#include "game/backend/analytics/attribution_starter.h"

#include "game/backend/analytics/attribution_callbacks.h"
#include "game/data/app_settings.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/kits/attribution_kit.h"

AttributionStarter* AttributionStarter::Instance() {
    return ServiceLocator::Find<AttributionStarter>();
}

void AttributionStarter::RegisterType(platform::TypeRegistry& registry) {
    registry.add<AttributionStarter>("AttributionStarter");
    // The callback type is registered along with the starter, so one call covers both.
    AttributionCallbacks::RegisterType(registry);
}

void AttributionStarter::Start() {
    DebugLog::Log(kStartLine);
    // Made before the first kit call, under the name the kit addresses, so that an early answer
    // finds its receiver.
    const platform::Ref<platform::GameObject> callbacks =
        platform::GameObject::Create(platform::kits::AttributionKit::kCallbackObject);
    callbacks->AddComponent<AttributionCallbacks>();
    platform::kits::AttributionKit* kit = platform::kits::AttributionKit::Current();
    if (!kit) {
        DebugLog::LogWarning(kNoKit);
        return;
    }
    // Each key is filled separately: a DevKey set beforehand stays even when AppId comes from the
    // settings. Without settings, an empty key is passed on empty.
    if (DevKey.empty() || AppId.empty()) {
        if (AppSettings* settings = ServiceLocator::Find<AppSettings>()) {
            if (DevKey.empty()) DevKey = settings->appsFlyerDevKey;
            if (AppId.empty()) AppId = settings->appsFlyerAppId;
        }
    }
    kit->SetIsDebug(KitDebug);
    kit->SetDevKey(DevKey);
    kit->SetAppleAppId(AppId);
    kit->SetIsDebug(KitDebug);
    kit->SetDelegate();
    kit->TrackAppLaunch();
    kit->SetDelegate();
}
