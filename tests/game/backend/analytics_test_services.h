/*
 * Fills the gaps in the service locator so that an analytics report can run in a test without a
 * server. AnalyticsTestServices looks up each service first and creates only what is missing, so a
 * test that wants its own must register it beforehand. What it creates stays in its members, which
 * are null for services that were found. The tracker is registered through a raw pointer, so the
 * object must live as long as events are tracked. AnalyticsTestInfo answers the player information
 * and context queries with fixed values.
 */
#pragma once
// What an analytics event's common fields are read from, for tests that look at queued events: a
// started tracker (its context record in place), the player's level, data and player information.
#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/analytics_tracker.h"
#include "game/backend/api_service.h"
#include "game/backend/playfab/analytics_context_source.h"
#include "game/backend/playfab/i_player_info_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"

class AnalyticsTestInfo : public IPlayerInfoService, public AnalyticsContextSource {
public:
    // The getters read these members on every call, so a test can change them even after
    // registration.
    std::string metadataBase = "https://meta.example/data/v42/";
    std::string testGroup;
    std::string testName;
    std::string TestName() const override { return testName; }
    std::string TestGroup() const override { return testGroup; }
    std::string MetadataFile() const override { return {}; }
    std::string MetadataBase() const override { return metadataBase; }
    std::string AssetBaseUrl() const override { return {}; }
    std::string ServerEnvName() const override { return "test-env"; }
    std::string CatalogVersion() const override { return {}; }
    std::string StoreVersion() const override { return {}; }
    void Load(std::function<void()> onSuccess, ApiErrorCallback, RetryPolicy) override {
        // Success is reported before Load returns, so no frame has to pass.
        if (onSuccess) onSuccess();
    }
    std::string ContextValue() const override { return ServerEnvName(); }
    std::int32_t ContextCount() const override { return 3; }
    std::string ContextText() const override { return "fb-7"; }
};

// Registers what is missing; the tracker registered already (if any) is the one used.
struct AnalyticsTestServices {
    AnalyticsTestServices() {
        tracker = ServiceLocator::Find<AnalyticsTracker>();
        if (!tracker) {
            ownTracker = std::make_unique<AnalyticsTracker>();
            tracker = ServiceLocator::Register(ownTracker.get());
        }
        // Track throws while there is no context, and Init is not called here, so an empty one is
        // put in.
        if (!tracker->Context) tracker->Context.emplace();
        if (!ServiceLocator::Find<IPlayerInfoService>()) info = ServiceLocator::Register(std::make_shared<AnalyticsTestInfo>());
        if (!ServiceLocator::Find<MainDataService>()) {
            // MainDataService is a component and needs a game object to be added to.
            object = platform::GameObject::Create("AnalyticsTestServices");
            ServiceLocator::Register(object->AddComponent<MainDataService>());
        }
        ApiService* found = ServiceLocator::Find<ApiService>();
        if (!found) {
            api = ServiceLocator::Register(std::make_shared<ApiService>());
            found = api.get();
        }
        // Done for an ApiService the test registered as well, as reports reach the catalogue
        // through UserData.
        if (!found->UserData) found->UserData = std::make_unique<UserDataStore>();
    }

    AnalyticsTracker* tracker = nullptr;
    std::unique_ptr<AnalyticsTracker> ownTracker;
    std::shared_ptr<AnalyticsTestInfo> info;
    std::shared_ptr<ApiService> api;
    platform::Ref<platform::GameObject> object;
};
