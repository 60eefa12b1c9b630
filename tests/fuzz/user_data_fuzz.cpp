// A user-data answer through GetValues. The input is lines: "?key" asks for a key, "key=value" puts a
// value in the answer, a bare "key" puts a null value. Every asked key gets exactly one value or key
// error, in order, with the value the answer held, and then the completion runs once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend_fuzz_host.h"
#include "game/backend/playfab/user_data_key_value_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BackendFuzzHost& host = BackendFuzzHost::Get();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> keys;
    platform::backend::GetUserDataResult answer;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        if (line[0] == '?') {
            keys.emplace_back(line.substr(1));
        } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
            answer.Data[std::string(line.substr(0, eq))] = {std::string(line.substr(eq + 1))};
        } else {
            answer.Data[std::string(line)] = {std::nullopt};
        }
    }

    host.Reset();
    host.Backend().AnswerNext(platform::backend::LocalBackend::kGetUserData, answer);
    UserDataKeyValueService service;
    std::size_t next = 0;
    int done = 0;
    auto expectKey = [&](const std::string& key) {
        if (done || next >= keys.size() || keys[next] != key) std::abort();
        ++next;
    };
    service.GetValues(
        keys,
        [&](const std::string& key, const std::optional<std::string>& value) {
            expectKey(key);
            const auto held = answer.Data.find(key);
            if (held == answer.Data.end() || held->second.Value != value) std::abort();
        },
        [&](const std::string& key, const ApiError& error) {
            expectKey(key);
            if (answer.Data.contains(key) || error.get_Code() != ApiError::kStatusOk) std::abort();
        },
        [](const ApiError&, std::function<void()>) -> bool { std::abort(); }, [&] { ++done; });
    host.Deliver();
    if (done != 1 || next != keys.size()) std::abort();
    return 0;
}
