#pragma once
// The screens' front to the server's friend calls. So far it holds whether the friend list is cached
// (dropping it makes the next friend screen fetch the list anew) and the count of free friend slots.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/service_locator.h"

class ApiService;
class OwnedUnitModel;

class ServerApiFacade : public Service {
public:
    // The catalog item whose remaining uses, less one, are the free friend slots.
    static constexpr const char* kSlotItemId = "friend_slot";

    // The registered facade, or null.
    static ServerApiFacade* Instance() { return ServiceLocator::Find<ServerApiFacade>(); }

    virtual ~ServerApiFacade() = default;

    // Keeps the API service whose player data the slot count is read from; the count is read anew.
    void Init(ApiService& api) {
        api_ = &api;
        FreeSlots = -1;
    }

    virtual void InvalidateFriends() {
        friendsCached_ = false;
        ++invalidations_;
    }
    // Looks the fighters up on the server and refreshes them; the result says whether all were found.
    // The stand-in finds them all at once.
    virtual void FindAndRefresh(const std::vector<std::shared_ptr<OwnedUnitModel>>& units,
                                std::function<void(bool found)> onResult,
                                std::function<void(const std::string& error)> onError) {
        (void)units;
        (void)onError;
        if (onResult) onResult(true);
    }

    bool get_FriendsCached() const { return friendsCached_; }
    void set_FriendsCached(bool cached) { friendsCached_ = cached; }
    int get_Invalidations() const { return invalidations_; }

    // Computed from the inventory on first use and cached: the first slot item's remaining uses minus
    // one, or 0 without one (or without player data).
    std::int32_t GetFreeSlots();

    // -1 until GetFreeSlots computes it.
    std::int32_t FreeSlots = -1;

private:
    ApiService* api_ = nullptr;
    bool friendsCached_ = false;
    int invalidations_ = 0;
};
