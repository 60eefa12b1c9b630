#pragma once
// The backend fixture over the title's sample data, with one player whose inventory the test builds:
// an account made in the player file (so no new-account grants) and logged in, a catalog context for
// the item factory, and recorders for the callbacks a service call may reach.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/inventory_item_factory.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/game/backend/catalog_fixture.h"

class TitleBackendTest : public BackendTest {
protected:
    TitleBackendTest() : BackendTest(false) {
        platform::backend::LocalBackendOptions options;
        options.titleDataDirectory = std::string(BATTLE_SOURCE_DIR) + "/data/backend";
        backend = std::make_unique<platform::backend::LocalBackend>(options);
        platform::backend::BackendClient::SetCurrent(backend.get());
        player = backend->Database().createPlayer("owner-device");
        backend->LoginWithCustomId({"T", "owner-device", false, false}, nullptr, nullptr);
        tick();
        backend->ClearCallLog();
        factory = std::make_shared<InventoryItemFactory>();
        factory->SetContext(FixtureCatalog());
    }

    // Runs frames until the condition holds (at most ten seconds of frames).
    template <class Condition>
    bool TickUntil(Condition condition) {
        for (int i = 0; i < 40 && !condition(); ++i) tick();
        return condition();
    }

    RetryPolicy Policy(bool answer = true) {
        return [this, answer](const ApiError& e, std::function<void()> retry) {
            policyErrors.push_back(e);
            retries.push_back(std::move(retry));
            return answer;
        };
    }
    ApiErrorCallback Error() {
        return [this](const ApiError& e) { errors.push_back(e); };
    }
    std::vector<std::string> Operations() const {
        std::vector<std::string> names;
        for (const auto& e : backend->CallLog()) names.push_back(e.Function.empty() ? e.Operation : e.Function);
        return names;
    }

    std::string player;
    std::shared_ptr<InventoryItemFactory> factory;
    std::vector<ApiError> policyErrors;
    std::vector<std::function<void()>> retries;
    std::vector<ApiError> errors;
};
