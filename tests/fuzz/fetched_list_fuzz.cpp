// A fetched list through ApiService::FetchAndUpload, whose uploads answer at once. Every reply ends
// the exchange exactly once; a list goes back whole, in order, in batches of at most ten (and one more,
// possibly empty, batch); anything else sends nothing back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "game/backend/api_service.h"
#include "tests/fuzz/scripted_transport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScriptedTransport transport;
    static ApiService api;
    api.Transport = &transport;
    transport.sent.clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    transport.answers[ApiService::kFirstFetchFunction] = text;
    int endings = 0;
    api.FetchAndUpload(ApiService::kFirstFetchFunction, ApiService::kFirstUploadFunction, [&] { ++endings; });
    if (endings != 1) std::abort();
    const auto fetched = nlohmann::ordered_json::parse(text, nullptr, false);
    const std::size_t uploads = transport.sent.size() - 1;
    if (fetched.is_discarded() || !fetched.is_array()) {
        if (uploads != 0) std::abort();
        return 0;
    }
    if (uploads != fetched.size() / ApiService::kBatchSize + 1) std::abort();
    nlohmann::ordered_json back = nlohmann::ordered_json::array();
    for (std::size_t i = 1; i < transport.sent.size(); ++i) {
        const auto& batch = transport.sent[i].get_Parameter()[ApiService::kBatchMember];
        if (batch.size() > ApiService::kBatchSize) std::abort();
        for (const auto& entry : batch) back.push_back(entry);
    }
    if (back != fetched) std::abort();
    return 0;
}
