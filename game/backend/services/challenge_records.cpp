/*
 * Reads the granted rewards from a server answer, refusing anything but a JSON object before the
 * reward reader runs.
 */
#include "game/backend/services/challenge_records.h"

#include "game/backend/api_service.h"

GrantedItemsRecord GrantedItemsRecord::Read(const platform::backend::RecordJson::Json& json) {
    if (!json.is_object()) throw platform::backend::RecordJsonError("/: expected an object");
    GrantedItemsRecord record;
    record.granted = ApiService::ReadRewards(json, "granted");
    return record;
}
