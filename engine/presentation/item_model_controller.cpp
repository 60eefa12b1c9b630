/*
 * Resolves an item id to a connect record, requests the model that record names, and tells the
 * host through the event queue to attach or detach it. loadItem either does the lookup at once or,
 * while the common data is loading, stores the request for isItemLoaded to start later. instance
 * then needs both the requested model and the record, which findRecord looks up again from the
 * stored item values. Clearing those values means that no item is wanted, which isItemLoaded
 * reports as loaded.
 */
#include "presentation/item_model_controller.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/resource/type_codes.h"
#include "presentation/event_queue.h"
#include "presentation/item_connect_source.h"

namespace {

constexpr size_t kNameSize = 64;

// Where each run of connect record bytes goes in the instance payload: (payload offset, record
// offset, length). The gaps between them stay zero.
struct PayloadRun {
    size_t to;
    size_t from;
    size_t length;
};
// The second run, for example, copies record bytes 56 to 83 to payload bytes 16 to 43. The asset
// id takes bytes 48 to 51, between the second and third runs, so a changed run must not reach into
// them.
constexpr PayloadRun kPayloadRuns[] = {{0, 44, 12}, {16, 56, 28}, {52, 34, 8}, {60, 42, 2}};
constexpr size_t kPayloadAssetIdOffset = 48;

bool isLoaded(const CIDResourceHandle& handle) {
    return handle && handle.getStatus() == vesk::ResourceData::kLoaded;
}

// Data that is not loaded yet gives an empty handle, so findConnectData moves on to its next name.
CIDResourceHandle lookUp(const vesk::ResourceList& list, const char* name) {
    CIDResourceHandle handle;
    handle.bind(list.GetResource(vesk::kTypeCustomizeItemConnect, name));
    if (!isLoaded(handle)) handle.reset();
    return handle;
}

}  // namespace

ItemModelController::~ItemModelController() {
    // This has to come before the model is released, since uninstance sends nothing without a
    // model.
    uninstance();
    model_.reset();
    connect_.reset();
}

CIDResourceHandle ItemModelController::findConnectData(int32_t characterId, int32_t costume) {
    ItemConnectSource* common = ItemConnectSource::installed();
    if (!common) return {};
    const vesk::ResourceList& list = common->itemConnects();
    char name[kNameSize];
    // Names go from specific to general: character 7 with costume 2 tries CI_007_02, CI_007 and
    // then CI_204. Costume 0 starts at CI_007.
    if (costume != 0) {
        std::snprintf(name, sizeof name, "CI_%03d_%02d", static_cast<int>(characterId),
                      static_cast<int>(costume));
        if (CIDResourceHandle found = lookUp(list, name)) return found;
    }
    std::snprintf(name, sizeof name, "CI_%03d", static_cast<int>(characterId));
    if (CIDResourceHandle found = lookUp(list, name)) return found;
    std::snprintf(name, sizeof name, "CI_%03d", static_cast<int>(kFallbackCharacter));
    return lookUp(list, name);
}

const CustomizeItemConnectRecord* ItemModelController::findRecord() const {
    if (!isLoaded(connect_)) return nullptr;
    for (const CustomizeItemConnectRecord& record : connect_->records) {
        if (record.itemId() == itemId()) return &record;
    }
    return nullptr;
}

bool ItemModelController::loadItem(int32_t characterId, int32_t costume, const ItemRecord& items) {
    if (characterId == -1) return false;
    ItemConnectSource* common = ItemConnectSource::installed();
    if (!common) return false;
    if (!common->checkLoadComplete()) {
        pending_ = true;
        characterId_ = characterId;
        costume_ = costume;
        setRecord(items);
        return true;
    }

    // An item that cannot be found counts as no item, so the fighter does not wait for it.
    setRecord({});
    connect_.reset();
    if (std::all_of(items.begin(), items.end(), [](int32_t value) { return value == 0; })) return false;
    connect_ = findConnectData(characterId, costume);
    // findRecord compares with the stored item id, so the values must be set before it is called.
    setRecord(items);
    const CustomizeItemConnectRecord* record = findRecord();
    // snprintf returns the length the full name would need, so 64 or more means it was cut. After
    // "item/" a model name of up to 58 characters fits.
    char name[kNameSize];
    // A name that does not fit would ask the host for another asset: it counts as no item.
    if (!record ||
        std::snprintf(name, sizeof name, "item/%s", record->modelName()) >= static_cast<int>(sizeof name)) {
        setRecord({});
        connect_.reset();
        return false;
    }
    characterId_ = characterId;
    costume_ = costume;
    return model_.loadNamed(name);
}

bool ItemModelController::isItemLoaded() {
    if (model_.isReady()) return true;
    if (pending_) {
        // Cleared before the call, because loadItem sets it again if the common data is still
        // loading.
        pending_ = false;
        // loadItem takes the values by reference and clears record_ on its way, so passing record_
        // itself would wipe the request.
        const ItemRecord remembered = record_;
        loadItem(characterId_, costume_, remembered);
        return false;
    }
    return !wanted_;
}

// The model has to be requested by now, but its load state is not checked here.
void ItemModelController::instance(int32_t playerIndex, int32_t /*characterId*/) {
    EventQueue* queue = EventQueue::getInstance();
    if (!queue || !model_) return;
    const CustomizeItemConnectRecord* record = findRecord();
    if (!record) return;

    InstancePayload payload;
    for (const PayloadRun& run : kPayloadRuns)
        std::memcpy(payload.bytes.data() + run.to, record->bytes.data() + run.from, run.length);
    const int32_t assetId = model_.getEngineAssetId();
    std::memcpy(payload.bytes.data() + kPayloadAssetIdOffset, &assetId, sizeof assetId);

    queue->push(kInstanceEvent, playerIndex,
                std::make_unique<EventManager::Holder<InstancePayload>>(payload));
    instancedPlayer_ = playerIndex;
}

void ItemModelController::uninstance() {
    EventQueue* queue = EventQueue::getInstance();
    if (!queue || !model_) return;
    // The event carries the player the item was attached for, so it is pushed before that number
    // is reset.
    queue->push(kUninstanceEvent, instancedPlayer_);
    instancedPlayer_ = -1;
    characterId_ = -1;
    setRecord({});
}

void ItemModelController::setRecord(const ItemRecord& items) {
    record_ = items;
    wanted_ = std::any_of(items.begin(), items.end(), [](int32_t value) { return value != 0; });
}
