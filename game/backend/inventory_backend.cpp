/*
 * Answers who is logged in, and spends uses of an inventory item on a fighter through one
 * cloud-script message. The amount is limited locally before sending, and the reply is turned into
 * a ConsumeResult or an ApiError for the caller's callbacks.
 */
#include "game/backend/inventory_backend.h"

#include <algorithm>

#include "game/backend/transport/api_message.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/i_account_service.h"
#include "game/data/stackable_item.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

std::string AccountBackend::GetCurrentAccount() const {
    if (!account_) return {};
    try {
        return account_->PlayFabId();
    } catch (const std::exception&) {
        return {};  // before a login
    }
}

void InventoryBackend::UseItemOnFighter(const std::string& account, const std::string& fighterInstanceId,
                                        std::int32_t linkSlot, std::int32_t count,
                                        const std::shared_ptr<InventoryItem>& item, UseCallback onSuccess,
                                        ApiErrorCallback onError, RetryPolicy errorFilter) {
    namespace use = platform::backend::title_contract::use_on_fighter;
    const auto* stack = dynamic_cast<const StackableItem*>(item.get());
    // With 3 uses left and a count of 5, 3 are spent; a count of -1 stays -1 and is refused below.
    // A null or non-stackable item fails the cast and counts as 0.
    const std::int32_t spend = stack ? std::min(stack->RemainingUses, count) : 0;
    if (spend <= 0 || !transport_) {
        if (onError) onError(ApiError(kNothingToUse, ApiError::kStatusOk));
        return;
    }
    nlohmann::ordered_json parameter = nlohmann::ordered_json::object();
    parameter[use::kItemParameter] = item->InstanceId;
    parameter[use::kOwnerParameter] = account;
    parameter[use::kFighterParameter] = fighterInstanceId;
    parameter[use::kLinkSlotParameter] = linkSlot;
    parameter[use::kCountParameter] = spend;
    transport_->Send(
        ApiMessage(use::kFunction, std::move(parameter)),
        [onSuccess, onError](const nlohmann::ordered_json& json) {
            ConsumeResult result;
            try {
                result = platform::backend::RecordJson::Read<ConsumeResult>(json);
            } catch (const std::exception& error) {
                // The call itself succeeded and only its content is unreadable, hence the OK
                // status on an error.
                if (onError) onError(ApiError(kBadAnswer + std::string(error.what()), ApiError::kStatusOk));
                return;
            }
            // Called outside the try block, so an exception from the caller's own callback is not
            // reported as a bad answer.
            if (onSuccess) onSuccess(result);
        },
        onError, std::move(errorFilter));
}
