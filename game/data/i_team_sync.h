#pragma once
// The team list's server sync, for the models that find their teams out of step. The team service
// implements it.
#include <functional>

class ITeamSync {
public:
    virtual ~ITeamSync() = default;
    virtual void Sync(std::function<void()> onSuccess, std::function<void()> onError) = 0;
};
