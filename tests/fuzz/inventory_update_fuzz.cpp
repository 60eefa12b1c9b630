// An inventory update (a JSON list of item instances) through InventoryService::UpdateFromJson on an
// owner whose index exists: the update either applies, after which the index holds exactly the listed
// instances, or raises; an owner without an index is left without one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "game/data/bounded_json.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "inventory_fuzz_catalog.h"
#include "platform/backend/record_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CloudScriptCaller caller;
    InventoryService& service = FuzzInventoryService(caller);
    platform::backend::ItemInstance card;
    card.ItemInstanceId = "i1";
    card.ItemId = "card_jab";
    card.ItemClass = "Card";
    service.ReplaceItems("owner", {card});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        service.UpdateFromJson("owner", text);
        const auto listed = platform::backend::RecordJson::Read<std::vector<platform::backend::ItemInstance>>(
            BoundedJson::Parse(text));
        const InventoryIndex* index = service.Find("owner");
        if (!index || index->Count() != listed.size()) std::abort();
        for (const auto& item : listed) {
            if (!index->Contains(item.ItemInstanceId)) std::abort();
        }
    } catch (const std::exception&) {
    }
    service.UpdateFromJson("stranger", text);
    if (service.Find("stranger")) std::abort();
    return 0;
}
