// A fighter-masteries reply through ApiService::ActivateUnitItem (forced, over a fighter whose cards
// are read from an inventory service that answers at once). Every input ends in exactly one of the two
// callbacks, and a reply that reached on-success left the fighter loaded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/backend/api_service.h"
#include "game/data/inventory_item.h"
#include "game/backend/playfab/i_inventory_service.h"
#include "game/data/owned_unit_model.h"
#include "platform/core/runtime.h"
#include "tests/fuzz/scripted_transport.h"

namespace {

// Every owner holds no items.
class EmptyInventories : public IInventoryService {
public:
    // Calls back before returning, whatever the owner. The target counts callbacks as soon as
    // ActivateUnitItem returns and never ticks the runtime, so a delayed answer here would be
    // counted as a missing one.
    void GetInventory(const std::string&, IndexCallback onSuccess, ApiErrorCallback, RetryPolicy) override {
        InventoryIndex index;
        if (onSuccess) onSuccess(index);
    }
    void GetOwnInventory(IndexCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) override {
        GetInventory({}, std::move(onSuccess), std::move(onError), std::move(retry));
    }
    // This and the two overrides below do no work but still report an error, so a caller that
    // reached them would get an answer instead of waiting for one.
    void ConsumeUses(const std::string&, const std::string&, std::int32_t, std::int32_t,
                     std::shared_ptr<StackableItem>, ConsumeCallback, ApiErrorCallback onError,
                     RetryPolicy) override {
        if (onError) onError(ApiError("unused", ApiError::kStatusOk));
    }
    void UnlockContainer(const std::string&, RewardsCallback, ApiErrorCallback onError,
                         RetryPolicy) override {
        if (onError) onError(ApiError("unused", ApiError::kStatusOk));
    }
    void ConsumeOne(const std::string&, TextCallback, ApiErrorCallback onError, RetryPolicy) override {
        if (onError) onError(ApiError("unused", ApiError::kStatusOk));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime;
    static ScriptedTransport transport;
    static EmptyInventories inventories;
    static ApiService api;
    // The service is given plain pointers; the transport and the inventories are static, so both
    // stay valid from one input to the next.
    api.Transport = &transport;
    api.InventoryApi = &inventories;
    // Replaces the previous input's reply under the same function name.
    transport.answers[ApiService::kMasteriesFunction] =
        std::string(reinterpret_cast<const char*>(data), size);

    // A new fighter for each input: a deck state left by an earlier success would let the last
    // check pass without this reply having loaded anything.
    auto fighter = std::make_shared<OwnedUnitModel>();
    auto item = std::make_shared<InventoryItem>();
    item->InstanceId = "fighter-1";
    fighter->set_Data(item);
    int successes = 0;
    int errors = 0;
    // The closing true forces the request. The callbacks capture the local counters by reference,
    // so they must run before this function returns.
    api.ActivateUnitItem(
        fighter, [&](const std::shared_ptr<OwnedUnitModel>&) { ++successes; },
        [&](const std::string&) { ++errors; }, true);
    // A sum of 0 means the reply was lost, and 2 means it was answered twice, for example a
    // success followed by an error.
    if (successes + errors != 1) std::abort();
    if (successes == 1 && !fighter->get_DeckState()) std::abort();
    return 0;
}
