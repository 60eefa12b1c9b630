#pragma once

// The team service: the request that sends the client's team state to the server again. Only what the
// dojo models use so far.

#include <functional>

#include "game/framework/service_locator.h"

class TeamService : public Service {
public:
    // The parameterless server request; counted until the request exists.
    virtual void Sync(std::function<void()> onSuccess, std::function<void()> onError) {
        (void)onSuccess;
        (void)onError;
        ++syncs_;
    }
    int get_Syncs() const { return syncs_; }

private:
    int syncs_ = 0;
};
