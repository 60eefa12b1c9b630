#include "game/backend/api_service.h"

#include <charconv>
#include <system_error>
#include <vector>

#include "game/backend/services/fighter_record.h"
#include "game/data/owned_unit_model.h"

ApiService& ApiService::Instance() {
    static ApiService service;
    return service;
}

void ApiService::ActivateUnitItem(const std::shared_ptr<OwnedUnitModel>& unit, UnitCallback onDone,
                                  ErrorCallback onError, int reserved1, int reserved2) {
    (void)reserved1;
    (void)reserved2;
    if (!activateUnitItem_) {
        if (onError) onError(kNoHandler);
        return;
    }
    activateUnitItem_(unit, std::move(onDone), std::move(onError));
}

void ApiService::ProcessGrantedItems(const std::vector<RewardRecord>& items, GrantedCallback onDone,
                                     ErrorCallback onError, const std::string& context) {
    if (!processGrantedItems_) {
        if (onError) onError(kNoHandler);
        return;
    }
    processGrantedItems_(items, std::move(onDone), std::move(onError), context);
}

void ApiService::RefreshInventoryThenWallet(const std::any& value, int kind, DoneCallback onDone,
                                            ErrorCallback onError) {
    if (!refreshInventoryThenWallet_) {
        if (onError) onError(kNoHandler);
        return;
    }
    refreshInventoryThenWallet_(value, kind, std::move(onDone), std::move(onError));
}

void ApiService::UseInventoryItem(const std::shared_ptr<InventoryItem>& item, DoneCallback onDone,
                                  ErrorCallback onError) {
    if (!useInventoryItem_) {
        if (onError) onError(kNoHandler);
        return;
    }
    useInventoryItem_(item, std::move(onDone), std::move(onError));
}

void ApiService::OpenChestWithKey(const std::shared_ptr<InventoryItem>& chest,
                                  const std::shared_ptr<InventoryItem>& key, DoneCallback onDone,
                                  ErrorCallback onError) {
    if (!openChestWithKey_) {
        if (onError) onError(kNoHandler);
        return;
    }
    openChestWithKey_(chest, key, std::move(onDone), std::move(onError));
}

void ApiService::ReleaseChest(const std::string& instanceId, DoneCallback onDone, ErrorCallback onError) {
    if (!releaseChest_) {
        if (onError) onError(kNoHandler);
        return;
    }
    releaseChest_(instanceId, std::move(onDone), std::move(onError));
}

void ApiService::AddFighterDeck(OwnedUnitModel& fighter, const FighterDeckRecord& deck) {
    std::vector<int> ids;
    for (const std::string& text : deck.cards) {
        int id = 0;
        const char* end = text.data() + text.size();
        const auto [next, error] = std::from_chars(text.data(), end, id);
        if (error == std::errc() && next == end && !text.empty()) ids.push_back(id);
    }
    fighter.AddDeckFromRecord(ids, deck);
}
