#pragma once
// Takes completed store purchases to the backend. Each purchase is written to the save-data store
// before anything else (so a purchase survives the application being killed), then sent to the
// fulfilment function; a delivery the backend confirms removes the record and raises Delivered with
// the product id. Records left over from an earlier run are sent again with ResendPending. A purchase
// the backend refuses stays recorded (it is never dropped) and is logged.
#include <functional>
#include <string>
#include <vector>

#include "game/backend/playfab/purchase_record.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/framework/delegate.h"
#include "game/framework/service_locator.h"

class PurchaseFulfilmentService : public Service {
public:
    using DeliveredEvent = Delegate<const std::string&>;

    static constexpr const char* kRecordKeyPrefix = "pendingPurchase.";
    static constexpr const char* kRefused = "PurchaseFulfilmentService: the backend refused purchase ";
    static constexpr const char* kUnreadableRecord =
        "PurchaseFulfilmentService: a kept purchase is unreadable: ";
    static constexpr const char* kNoSaveData =
        "PurchaseFulfilmentService: the save data is not open; kept purchases wait for the next start";
    static constexpr const char* kUnreadableAnswer =
        "PurchaseFulfilmentService: the answer is unreadable for ";

    // The transport must outlive the service.
    explicit PurchaseFulfilmentService(ICloudScriptTransport& transport) : transport_(transport) {}

    // Records the purchase durably, then sends it. Throws (SaveDataStoreError) when it cannot be recorded.
    void Add(const PurchaseRecord& purchase);
    // Sends every purchase still recorded (none while the save data is not open).
    void ResendPending();
    // The purchases still recorded, in key order.
    std::vector<PurchaseRecord> Pending() const;

    void add_Delivered(const DeliveredEvent& listener) { delivered_.Add(listener); }
    void remove_Delivered(const DeliveredEvent& listener) { delivered_.Remove(listener); }

private:
    void Send(const PurchaseRecord& purchase);
    void OnAnswer(const PurchaseRecord& purchase, const nlohmann::ordered_json& answer);

    ICloudScriptTransport& transport_;
    MulticastDelegate<const std::string&> delivered_;
};
