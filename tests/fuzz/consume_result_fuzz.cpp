// A consume function's answer through InventoryService::ConsumeUses and the cloud-script transport: any
// result text either reads as a ConsumeResult, whose remaining uses the item then holds, or reaches the
// error callback with code 200 and leaves the item as it was; exactly one callback runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backend_fuzz_host.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "inventory_fuzz_catalog.h"
#include "platform/backend/title_contract.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BackendFuzzHost& host = BackendFuzzHost::Get();
    static CloudScriptCaller caller;
    InventoryService& service = FuzzInventoryService(caller);
    auto item = std::make_shared<StackableItem>("i1", FuzzCatalog()->FindById("potion_health"));
    item->RemainingUses = 3;
    host.Reset();
    host.Backend().AnswerRawNext(platform::backend::title_contract::consume::kFunction,
                                 std::string(reinterpret_cast<const char*>(data), size));
    int successes = 0;
    int failures = 0;
    std::int32_t answered = -1;
    service.ConsumeUses(
        "owner", "fuzz", 0, 1, item,
        [&](const ConsumeResult& result) {
            ++successes;
            answered = result.remainingUses;
        },
        [&](const ApiError& error) {
            if (error.get_Code() != ApiError::kStatusOk) std::abort();
            ++failures;
        },
        nullptr);
    host.Deliver();
    if (successes + failures != 1) std::abort();
    if (successes == 1 && item->RemainingUses != answered) std::abort();
    if (failures == 1 && item->RemainingUses != 3) std::abort();
    return 0;
}
