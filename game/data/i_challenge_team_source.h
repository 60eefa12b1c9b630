#pragma once
// The challenge side the dojo models read: the attacking team, its reset, and the flag raised once the
// defending team is loaded. The challenge service implements it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/observable_value.h"

class OwnedUnitModel;

class IChallengeTeamSource {
public:
    using Team = std::vector<std::shared_ptr<OwnedUnitModel>>;
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    virtual ~IChallengeTeamSource() = default;
    // Null while there is no team.
    virtual const Team* GetTeam() const = 0;
    virtual void ResetTeam(DoneCallback onDone, ErrorCallback onError) = 0;
    virtual ObservableValue<bool>& get_Ready() = 0;
};
