/*
 * Uses an inventory item through a server call and reports the currency it brought. The gain is
 * not read from the answer but measured as the wallet balance after the call minus the balance
 * before it.
 */
#include "game/services/item_use_facade.h"

#include <algorithm>
#include <utility>

#include "game/backend/analytics_reports.h"
#include "game/data/inventory_item.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/model_dialogs.h"
#include "game/data/wallet.h"
#include "game/framework/life_guard.h"

std::int32_t ItemUseFacade::Balance() const {
    return wallet_ ? wallet_->get_Balance3() : 0;
}

void ItemUseFacade::UseItem(const nlohmann::ordered_json& argument,
                            const std::shared_ptr<InventoryItem>& item, std::function<void()> onDone,
                            ErrorCallback onError) {
    // A missing item or one of another type ends here silently: neither callback runs.
    if (!item || static_cast<std::int32_t>(item->get_ItemType()) != kUsableType) return;
    // Must be read before the request is sent. A balance going from 100 to 130 reports 30, and one
    // going from 100 to 90 reports 0. The subtraction is done in 64 bits so that it cannot
    // overflow.
    const std::int32_t before = Balance();
    SendUseRequest(
        argument, item->InstanceId,
        WhileAlive(life_,
                   [this, item, before, onDone = std::move(onDone)] {
                       // A use that lowers the balance gained nothing.
                       const std::int64_t gain = std::max<std::int64_t>(0, std::int64_t{Balance()} - before);
                       AnalyticsReports::ReportCurrencyGained(item->get_ItemId(), item->get_DisplayName(),
                                                              kReportCurrency, gain, kUseFunction);
                       if (onDone) onDone();
                   }),
        std::move(onError));
}

void ItemUseFacade::SendUseRequest(const nlohmann::ordered_json& argument, const std::string& instanceId,
                                   std::function<void()> onSuccess, ErrorCallback onError) {
    // Without a transport the error callback runs at once, before this call returns.
    if (!transport_) {
        if (onError) onError(CloudScriptCaller::kNotAMessage);
        return;
    }
    nlohmann::ordered_json parameter;
    parameter[kArgumentKey] = argument;
    parameter[kInstanceKey] = instanceId;
    static const RetryPolicy policy = &ItemUseFacade::HandleRequestError;
    transport_->Send(
        ApiMessage(kUseFunction, std::move(parameter)),
        [onSuccess = std::move(onSuccess)](const nlohmann::ordered_json&) {
            if (onSuccess) onSuccess();
        },
        [onError = std::move(onError)](const ApiError& error) {
            if (onError) onError(error.get_Message());
        },
        policy);
}

// Fetches the shared server error policy at each failure and lets it decide, rather than holding a
// copy from the first request.
bool ItemUseFacade::HandleRequestError(const ApiError& error, std::function<void()> continuation) {
    return ModelDialogs::ServerErrorPolicy()(error, std::move(continuation));
}
