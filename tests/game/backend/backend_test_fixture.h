#pragma once
// A runtime on a manual clock (a quarter second per frame), the local backend in memory as the current
// kit with one player logged in, a request manager, and a record of the request events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/transport/backend_events.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/backend/local_backend.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

class BackendTest : public platform::testing::RuntimeTest {
protected:
    explicit BackendTest(bool logIn = true) {
        PlayFabRequestManager::ResetStaticStateForTests();
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        backend = std::make_unique<platform::backend::LocalBackend>(platform::backend::LocalBackendOptions{
            platform::backend::PlayerDatabase::kInMemory, {}, 3, nullptr});
        platform::backend::BackendClient::SetCurrent(backend.get());
        if (logIn) LogIn();
        MessageHub::AddListener<std::string>(
            BackendEvents::RequestStartedEvent,
            [this](const std::string& name) { events.push_back("started " + name); });
        MessageHub::AddListener<std::string>(
            BackendEvents::RequestFinishedEvent,
            [this](const std::string& name) { events.push_back("finished " + name); });
        StartManager();
    }
    ~BackendTest() override {
        runtime.reset();
        backend.reset();
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        PlayFabRequestManager::ResetStaticStateForTests();
    }

    void StartManager() {
        managerObject = platform::GameObject::Create("RequestManager");
        manager = managerObject->AddComponent<PlayFabRequestManager>();
    }
    // Straight to the kit, so no limiter is charged.
    void LogIn() {
        backend->LoginWithCustomId({"T", "player", true, false}, nullptr, nullptr);
        tick();
        backend->ClearCallLog();
    }
    // Functions and operations in the call log, with their frames.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& e : backend->CallLog()) {
            calls.push_back((e.Function.empty() ? e.Operation : e.Function) + "@" + std::to_string(e.Frame));
        }
        return calls;
    }

    std::unique_ptr<platform::backend::LocalBackend> backend;
    platform::Ref<platform::GameObject> managerObject;
    platform::Ref<PlayFabRequestManager> manager;
    std::vector<std::string> events;
};
