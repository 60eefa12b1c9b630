// A player-info reply through PlayerInfoService::Load and the cloud-script transport: any result text
// either loads as a record, whose written form reads back the same, or reaches the error callback and
// leaves the record loaded before it untouched; exactly one callback runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backend_fuzz_host.h"
#include "game/backend/playfab/player_info_service.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "platform/backend/record_json.h"

namespace {

using platform::backend::RecordJson;
namespace info = platform::backend::title_contract::player_info;

constexpr const char* kKnownRecord = R"({"testName":"known","sessionCount":7,"externalIds":{"fbId":"fb"}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BackendFuzzHost& host = BackendFuzzHost::Get();
    static CloudScriptCaller caller;
    PlayerInfoService service("dev", "T", caller);
    int successes = 0;
    int failures = 0;
    auto load = [&](std::string reply) {
        host.Reset();
        host.Backend().AnswerRawNext(info::kFunction, std::move(reply));
        service.Load([&] { ++successes; },
                     [&](const ApiError& e) {
                         if (e.get_Code() != ApiError::kStatusOk) std::abort();
                         ++failures;
                     },
                     nullptr);
        host.Deliver();
    };
    load(kKnownRecord);
    if (successes != 1 || !service.Record()) std::abort();
    const auto before = RecordJson::Write(*service.Record());

    load(std::string(reinterpret_cast<const char*>(data), size));
    if (successes + failures != 2) std::abort();
    const auto after = RecordJson::Write(*service.Record());
    if (failures == 1 && after != before) std::abort();
    if (successes == 2 && RecordJson::Write(RecordJson::Read<PlayerInfoRecord>(after)) != after) std::abort();
    (void)service.FacebookId();
    (void)service.SegmentInfo();
    return 0;
}
