/*
 * Carries a purchase from the store to the backend with a saved record as the safeguard. Add
 * writes the record and calls Send; OnAnswer removes the record once delivery is confirmed and
 * then tells the listeners. Any other outcome leaves the record in place, where Pending finds it
 * and ResendPending sends it again.
 */
#include "game/backend/playfab/purchase_fulfilment_service.h"

#include "game/backend/transport/api_message.h"
#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/file_save_data_store.h"
#include "game/framework/life_guard.h"
#include "game/framework/save_data_store.h"
#include "platform/backend/title_contract.h"

namespace fulfilment = platform::backend::title_contract::fulfilment;
using platform::backend::RecordJson;

namespace {

// Transaction "t1" is kept under "pendingPurchase.t1", so adding the same transaction again
// overwrites its record instead of making a second one.
std::string KeyOf(const PurchaseRecord& purchase) {
    return PurchaseFulfilmentService::kRecordKeyPrefix + purchase.transactionId;
}

}  // namespace

void PurchaseFulfilmentService::Add(const PurchaseRecord& purchase) {
    SaveDataStore& store = SaveDataStore::Instance();
    store.SetAndSave(KeyOf(purchase), RecordJson::Write(purchase).dump());
    // The file store writes on a worker: the record must be on disk before the store hears "complete".
    if (auto* file = dynamic_cast<FileSaveDataStore*>(&store)) file->WaitForWrites();
    Send(purchase);
}

std::vector<PurchaseRecord> PurchaseFulfilmentService::Pending() const {
    std::vector<PurchaseRecord> pending;
    for (const auto& [key, text] : SaveDataStore::Instance().GetAll()) {
        // The save data is shared with other values; the prefix picks out the purchases.
        if (!key.starts_with(kRecordKeyPrefix)) continue;
        try {
            pending.push_back(RecordJson::Read<PurchaseRecord>(nlohmann::ordered_json::parse(text)));
        } catch (const std::exception& error) {
            // Kept as it is: a paid purchase is never thrown away by the client.
            DebugLog::LogError(kUnreadableRecord + key + ": " + error.what());
        }
    }
    return pending;
}

void PurchaseFulfilmentService::ResendPending() {
    const SaveDataStore* store = SaveDataStore::Registered();
    if (!store || !store->IsOpen()) {
        DebugLog::LogWarning(kNoSaveData);
        return;
    }
    // Pending returns its own list, so an answer that removes a record during the loop does not
    // disturb the walk.
    for (const PurchaseRecord& purchase : Pending()) Send(purchase);
}

// Both callbacks hold their own copy of the purchase, because the caller's reference may be gone
// when the answer comes. The error callback does not touch the service and so needs no life guard.
void PurchaseFulfilmentService::Send(const PurchaseRecord& purchase) {
    transport_.Send(
        ApiMessage(fulfilment::kFunction, RecordJson::Write(purchase)),
        WhileAlive(*this,
                   [this, purchase](const nlohmann::ordered_json& answer) { OnAnswer(purchase, answer); }),
        [purchase](const ApiError& error) {
            DebugLog::LogError(kRefused + purchase.productId + " (" + purchase.transactionId +
                               "): " + error.get_Message());
        },
        ModelDialogs::ServerErrorPolicy());
}

void PurchaseFulfilmentService::OnAnswer(const PurchaseRecord& purchase,
                                         const nlohmann::ordered_json& answer) {
    // For an answer that is no object, end() stands for "no status", and one test below covers
    // both cases.
    const auto status = answer.is_object() ? answer.find(fulfilment::kStatus) : answer.end();
    const bool confirmed = status != answer.end() && status->is_string() &&
                           (*status == fulfilment::kDelivered || *status == fulfilment::kAlreadyDelivered);
    if (!confirmed) {
        DebugLog::LogError(kUnreadableAnswer + purchase.productId + " (" + purchase.transactionId + ")");
        return;
    }
    // Delivered now or by an earlier send whose answer was lost: the goods are with the player either way.
    SaveDataStore::Instance().SetAndSave(KeyOf(purchase), std::nullopt);
    // Raised after the record is removed, so a listener that calls Pending no longer finds this
    // purchase.
    delivered_.Invoke(purchase.productId);
}
