/*
 * Gives the reports their common path through Send, and builds the store purchase and install
 * attribution events. A purchase copies the product's fields and then searches the loaded store
 * offers for its currency amount. Attribution has a fixed order: GatherConversionData resets the
 * shared record and reads the status, MapConversionData fills the record's texts, and
 * SendInstallAttribution sends them. That record is one static object used without a lock.
 */
#include "game/backend/analytics_reports.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/analytics/store_purchase_event.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/api_service.h"
#include "game/data/currency_item_def.h"
#include "game/backend/playfab/store_item.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/prefs_value.h"
#include "game/framework/service_locator.h"
#include "platform/kits/store_purchase_kit.h"

// Runs the callback before returning, so callbacks may capture the caller's arguments by
// reference. The catch covers std::exception and what derives from it; a callback that throws
// another type would still reach the caller.
void AnalyticsReports::Send(const char* report, const std::function<void(AnalyticsTracker&)>& send) {
    AnalyticsTracker* tracker = ServiceLocator::Find<AnalyticsTracker>();
    if (!tracker) return;
    try {
        send(*tracker);
    } catch (const std::exception& e) {
        // A report never throws into the battle, boot step or callback that made it.
        DebugLog::LogError(std::string(kReportFailed) + report + ": " + e.what());
    }
}

void AnalyticsReports::ReportStorePurchase(const platform::kits::StoreProduct& product) {
    Send(kStorePurchaseEvent, [&](AnalyticsTracker& tracker) {
        StorePurchaseEvent event;
        event.ProductId = product.id;
        event.ProductTitle = product.metadata.localizedTitle;
        event.IsoCurrencyCode = product.metadata.isoCurrencyCode;
        event.Price = static_cast<float>(product.metadata.localizedPrice);
        event.TransactionId = product.transactionId;
        DebugLog::Log(std::string(kPurchaseLogPrefix) + "id " + event.ProductId);
        DebugLog::Log(std::string(kPurchaseLogPrefix) + "title " + event.ProductTitle);
        DebugLog::Log(std::string(kPurchaseLogPrefix) + "currency " + event.IsoCurrencyCode);
        DebugLog::Log(std::string(kPurchaseLogPrefix) + "price " + std::to_string(event.Price));
        DebugLog::Log(std::string(kPurchaseLogPrefix) + "transaction " + event.TransactionId);
        const UserDataStore* userData = ApiService::Instance().get_UserData();
        // The log lines above are written before this check, so a purchase dropped here still
        // leaves its details in the log.
        if (!userData) throw std::runtime_error("no player data");
        if (userData->StoreItems) {
            for (const StoreItem& item : *userData->StoreItems) {
                // The cast gives null both for an offer without a definition and for one that is
                // not a currency pack, so both are passed over. The first pack with the product's
                // id wins.
                const auto* currency = dynamic_cast<const CurrencyItemDef*>(item.get_Definition().get());
                if (!currency || currency->get_ItemId() != event.ProductId) continue;
                event.CurrencyAmount = currency->Amount;
                break;
            }
        }
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

// -- Install attribution. --

const std::map<std::string, int>& AnalyticsReports::AttributionKeys() {
    // Built once, on first use. Each key maps to its position in kAttributionKeys, so "campaign"
    // fills text 2; reordering that array changes which text a key fills.
    static const std::map<std::string, int> keys = [] {
        std::map<std::string, int> map;
        for (int i = 0; i < InstallAttributionEvent::kCount; ++i) map.emplace(kAttributionKeys[i], i);
        return map;
    }();
    return keys;
}

AnalyticsReports::ConversionRecord& AnalyticsReports::Conversion() {
    static ConversionRecord record;
    return record;
}

void AnalyticsReports::GatherConversionData(const nlohmann::json& data) {
    ConversionRecord& record = Conversion();
    // Cleared before the status check, so texts from an earlier attempt cannot mix with this one,
    // even when the check throws.
    record = ConversionRecord();
    const auto status = data.is_object() ? data.find(kStatusKey) : data.end();
    // Without a status there is nothing to tell an organic installation from another.
    if (!data.is_object() || status == data.end() || status->is_null())
        throw std::invalid_argument(kNoStatus);
    record.organic = status->is_string() && status->get<std::string>() == kOrganicStatus;
}

void AnalyticsReports::MapConversionData(const nlohmann::json& data) {
    ConversionRecord& record = Conversion();
    const std::map<std::string, int>& keys = AttributionKeys();
    for (const auto& [name, value] : data.items()) {
        // An organic installation sends the status text alone; whatever else the data holds is
        // left out.
        if (record.organic) {
            record.texts[0] = kOrganicStatus;
            continue;
        }
        const auto key = keys.find(name);
        if (key == keys.end()) continue;
        // Strings are taken as they are, without JSON quotes. Null becomes an empty text, and
        // other values their JSON form, so the number 12 becomes "12".
        record.texts[key->second] = value.is_null() ? std::string() : value.is_string() ? value.get<std::string>() : value.dump();
    }
}

void AnalyticsReports::SendInstallAttribution(AnalyticsTracker& tracker) {
    InstallAttributionEvent event;
    event.Attribution = Conversion().texts;
    AnalyticsTracker::TrackEvent(tracker, event);
}

void AnalyticsReports::ReportInstallAttributionOnce(const nlohmann::json& data) {
    Send(kInstallAttributionEvent, [&](AnalyticsTracker& tracker) {
        PrefsValue<bool> reported(kAttributionReportedKey, false);
        if (reported.get_Value()) {
            DebugLog::Log(kAttributionAlreadySent);
            return;
        }
        DebugLog::Log(kAttributionSending);
        GatherConversionData(data);
        MapConversionData(data);
        SendInstallAttribution(tracker);
        // Stored last on purpose: an exception in an earlier step skips this line, and the next
        // conversion data can try again.
        reported.set_Value(true);
    });
}
