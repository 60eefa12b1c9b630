#pragma once
// The screens' front to the server's friend calls. So far it only holds whether the friend list is
// cached; dropping it makes the next friend screen fetch the list anew.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/service_locator.h"

class OwnedUnitModel;

class ServerApiFacade : public Service {
public:
    // The registered facade, or null.
    static ServerApiFacade* Instance() { return ServiceLocator::Find<ServerApiFacade>(); }

    virtual ~ServerApiFacade() = default;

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

private:
    bool friendsCached_ = false;
    int invalidations_ = 0;
};
