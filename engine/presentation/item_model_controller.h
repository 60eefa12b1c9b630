#pragma once
// A fighter's customize item on the host's model. The item id picks a connect record of the
// character's connect data ("CID"); the record names the item's model, which the host loads as an
// asset and attaches with the record's values when asked to instance it.
#include <array>
#include <cstdint>

#include "base/resource/customize_item_connect_data_resource.h"
#include "presentation/engine_resource_handles.h"

class ItemModelController {
public:
    static constexpr int kItemValueCount = 17;
    using ItemRecord = std::array<int32_t, kItemValueCount>;

    static constexpr const char* kInstanceEvent = "gamesys_instance_item";
    static constexpr const char* kUninstanceEvent = "gamesys_uninstance_item";
    // The connect data every character falls back to.
    static constexpr int32_t kFallbackCharacter = 204;

    // What the host receives with the instance event: the record's placement values with a zero
    // after each group of three or seven, the item model's asset id, and two connect byte runs.
    struct InstancePayload {
        std::array<uint8_t, 64> bytes{};
    };
    static_assert(sizeof(InstancePayload) == 64);

    ItemModelController() = default;
    // Un-instances the item and gives the asset and the connect data back.
    ~ItemModelController();
    ItemModelController(const ItemModelController&) = delete;
    ItemModelController& operator=(const ItemModelController&) = delete;

    // Requests the model of the item (the record's first value) for the character and costume.
    // While the common resource set is still loading the request is only remembered, and true.
    // False for id -1, without a common resource set, and for an item that has no connect record or
    // whose model name does not fit the asset name.
    bool loadItem(int32_t characterId, int32_t costume, const ItemRecord& items);
    // The item model has loaded, or no item is wanted. A remembered request is started here, and
    // that call answers false.
    bool isItemLoaded();

    // Asks the host to attach the item for the player. Nothing without an event queue, a requested
    // model or the connect record.
    void instance(int32_t playerIndex, int32_t characterId);
    void uninstance();

    int32_t instancedPlayer() const { return instancedPlayer_; }
    bool isPending() const { return pending_; }
    uint32_t itemId() const { return static_cast<uint32_t>(record_[0]); }

private:
    // The loaded connect data for the character and costume, with its fallbacks; empty when none.
    static CIDResourceHandle findConnectData(int32_t characterId, int32_t costume);
    const CustomizeItemConnectRecord* findRecord() const;
    // Every write of the record goes through here, so the wanted flag always matches it.
    void setRecord(const ItemRecord& items);

    CharaModelResourceHandle model_;
    CIDResourceHandle connect_;
    int32_t instancedPlayer_ = -1;
    int32_t characterId_ = -1;
    int32_t costume_ = 0;
    ItemRecord record_{};
    // Some value of the record is non-zero (the loaded query asks it every step).
    bool wanted_ = false;
    bool pending_ = false;
};
