/*
 * Turns server records into shared friend entries, converting each cool-down from Unix
 * milliseconds to a clamped clock time that IsAvailableAt can compare with now.
 */
#include "game/backend/services/friend_entry.h"

#include "game/data/i_item_catalog.h"
#include "game/data/owned_unit_model.h"

FriendEntry::List FriendEntry::BuildEntries(const std::vector<FriendRecord>& records, int isFriend,
                                            const IItemCatalog& catalog) {
    List entries;
    entries.reserve(records.size());
    for (const FriendRecord& record : records) {
        auto entry = std::make_shared<FriendEntry>();
        entry->PlayerId = record.playerId;
        entry->Name = record.name;
        entry->Level = record.level;
        entry->CoolDownEnd = CoolDownEndOf(record.coolDownEnd);
        // A null unit does not drop the entry, so the result stays in step with the records.
        entry->Unit = OwnedUnitModel::CreateBorrowed(catalog, record.fighter.productid, record.playerId,
                                                     record.fighter.instanceid);
        entry->IsFriend = isFriend;
        entries.push_back(std::move(entry));
    }
    return entries;
}

FriendEntry::Time FriendEntry::CoolDownEndOf(std::int64_t milliseconds) {
    // Whole seconds first: a time point in the clock's own ticks could overflow for far-off values.
    const std::chrono::seconds seconds(milliseconds / 1000);
    // With 64-bit nanosecond ticks the limit is 4611686018 seconds, about 146 years either side of
    // the epoch; 1700000001999 ms lies within it and becomes 1700000001 s.
    constexpr auto kLimit = std::chrono::duration_cast<std::chrono::seconds>(Time::duration::max()) / 2;
    if (seconds > kLimit) return Time{} + kLimit;
    if (seconds < -kLimit) return Time{} - kLimit;
    return Time{} + seconds;
}
