// The two live-event answers: any bytes read as the event list and as the featured-store list either
// give no record (logged) or one whose records then build their models without raising, date texts
// included.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/master_data_store.h"
#include "game/backend/services/live_event_answers.h"
#include "game/backend/services/live_event_service.h"

namespace {

// Definitions for the ids of the seeds, so their records build models.
bool SetUp() {
    LiveEventRow event;
    event.id = 7;
    MasterDataStore::Instance().LiveEvents.Set(7, std::make_shared<LiveEventDefinition>(event));
    SpecialEventRow special;
    special.id = 30;
    special.storeKey = "offer";
    MasterDataStore::Instance().SpecialEvents.Set(30, std::make_shared<SpecialEventDefinition>(special));
    LiveEventService::set_StoreEntryLookup(
        [](const std::string& key) { return std::make_shared<CatalogItemDefinition>(key); });
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    const nlohmann::ordered_json text(std::string(reinterpret_cast<const char*>(data), size));
    if (const auto list = LiveEventAnswers::ParseEventList(text)) {
        (void)LiveEventService::BuildLiveEvents(list->liveEvents);
    }
    if (const auto stores = LiveEventAnswers::ParseFeaturedStores(text)) {
        (void)LiveEventService::BuildSpecialEvents(stores->activeFeaturedStores);
    }
    return 0;
}
