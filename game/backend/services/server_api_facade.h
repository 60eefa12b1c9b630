#pragma once
// The screens' front to the server's friend calls. So far it only holds whether the friend list is
// cached; dropping it makes the next friend screen fetch the list anew.
#include "game/framework/service_locator.h"

class ServerApiFacade : public Service {
public:
    // The registered facade, or null.
    static ServerApiFacade* Instance() { return ServiceLocator::Find<ServerApiFacade>(); }

    virtual ~ServerApiFacade() = default;

    virtual void InvalidateFriends() {
        friendsCached_ = false;
        ++invalidations_;
    }
    bool get_FriendsCached() const { return friendsCached_; }
    void set_FriendsCached(bool cached) { friendsCached_ = cached; }
    int get_Invalidations() const { return invalidations_; }

private:
    bool friendsCached_ = false;
    int invalidations_ = 0;
};
