#include "game/framework/save_data_store.h"

#include <atomic>

namespace {

std::atomic<SaveDataStore*> registered{nullptr};

}  // namespace

SaveDataStore& SaveDataStore::Instance() {
    SaveDataStore* store = registered.load();
    if (!store || !store->IsOpen())
        throw SaveDataStoreError("SaveDataStore: the save data store is not open");
    return *store;
}

void SaveDataStore::SetInstance(SaveDataStore* store) {
    registered.store(store);
}
