/*
 * Sends requests to the backend and runs tick() before it reads what the callbacks delivered. Both
 * answer() and errorOf() go through run(), which turns the callback into a return value, so a test
 * can call a function in one expression. The constructor logs in first, since the player id is
 * read from the backend afterwards.
 */
#pragma once
// The local backend in memory on one title directory under data/, one player logged in, and the
// cloud-script call of a test: the whole result, its answer, or its script error's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/backend/local_backend.h"
#include "tests/platform/core/runtime_fixture.h"

class TitleFunctionsFixture : public platform::testing::RuntimeTest {
protected:
    using Json = nlohmann::ordered_json;

    TitleFunctionsFixture(const char* titleDirectory, const char* customId) {
        backend = std::make_unique<platform::backend::LocalBackend>(platform::backend::LocalBackendOptions{
            platform::backend::PlayerDatabase::kInMemory,
            std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / titleDirectory, 1, nullptr});
        backend->LoginWithCustomId({"T", customId, true, false}, nullptr, nullptr);
        tick();
        // Read after the tick, when the login has been handled.
        player = backend->PlayerId();
    }
    platform::backend::ExecuteCloudScriptResult run(const std::string& function, const Json& parameter) {
        std::optional<platform::backend::ExecuteCloudScriptResult> result;
        platform::backend::ExecuteCloudScriptRequest request;
        request.FunctionName = function;
        request.FunctionParameter = parameter.dump();
        backend->ExecuteCloudScript(
            request, [&](const platform::backend::ExecuteCloudScriptResult& r) { result = r; }, nullptr);
        tick();
        EXPECT_TRUE(result);
        // With no answer the expectation above has already failed. The empty result lets the test
        // go on without reading an unset optional.
        return result.value_or(platform::backend::ExecuteCloudScriptResult{});
    }
    Json answer(const std::string& function, const Json& parameter = nullptr) {
        const auto result = run(function, parameter);
        EXPECT_FALSE(result.Error) << (result.Error ? result.Error->Message : "");
        // A function that returns nothing gives a null Json, so callers can index or compare it
        // without a check.
        return result.FunctionResult ? Json::parse(*result.FunctionResult) : Json();
    }
    std::string errorOf(const std::string& function, const Json& parameter) {
        const auto result = run(function, parameter);
        // An empty text means the call succeeded, so a comparison with an error name fails in that
        // case.
        return result.Error ? result.Error->Error : "";
    }

    std::unique_ptr<platform::backend::LocalBackend> backend;
    std::string player;
};
