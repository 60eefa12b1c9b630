#pragma once
// The client's model of one friend or suggested player: who they are, until when their fighter cools
// down, and that fighter as a borrowed fighter model.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/friend_record.h"

class IItemCatalog;
class OwnedUnitModel;

class FriendEntry {
public:
    using Time = std::chrono::system_clock::time_point;
    using List = std::vector<std::shared_ptr<FriendEntry>>;

    // One entry per record, in order; isFriend is 1 for the friend list, 0 for suggestions. The unit is
    // null when the catalog lacks the fighter.
    static List BuildEntries(const std::vector<FriendRecord>& records, int isFriend,
                             const IItemCatalog& catalog);
    // The epoch plus the whole seconds of the milliseconds (the milliseconds are dropped).
    static Time CoolDownEndOf(std::int64_t milliseconds);

    // The fighter may be borrowed from this moment on.
    bool IsAvailableAt(Time now) const { return CoolDownEnd <= now; }

    const std::string& get_PlayerId() const { return PlayerId; }
    void set_PlayerId(std::string id) { PlayerId = std::move(id); }
    const std::string& get_Name() const { return Name; }
    void set_Name(std::string name) { Name = std::move(name); }
    std::int32_t get_Level() const { return Level; }
    void set_Level(std::int32_t level) { Level = level; }
    Time get_CoolDownEnd() const { return CoolDownEnd; }
    void set_CoolDownEnd(Time end) { CoolDownEnd = end; }
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return Unit; }
    void set_Unit(std::shared_ptr<OwnedUnitModel> unit) { Unit = std::move(unit); }
    std::int32_t get_IsFriend() const { return IsFriend; }
    void set_IsFriend(std::int32_t isFriend) { IsFriend = isFriend; }

    std::string PlayerId;
    std::string Name;
    std::int32_t Level = 0;
    Time CoolDownEnd{};
    std::shared_ptr<OwnedUnitModel> Unit;
    std::int32_t IsFriend = 0;
};
