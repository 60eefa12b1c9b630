/*
 * Looks up an enumeration entry by id in the shared master-data store.
 */
#include "game/data/enum_entry_definition.h"

#include "game/data/master_data_store.h"

std::shared_ptr<EnumEntryDefinition> EnumEntryDefinition::Find(std::int32_t id) {
    return MasterDataStore::Instance().EnumEntries.TryGet(id);
}
