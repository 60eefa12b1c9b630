#pragma once
// What the team screens in this folder hand the team power gauge (the gauge itself lives with the
// fighter screens above): the fighters of the team, for it to show their power.
#include <memory>
#include <vector>

class OwnedUnitModel;

class ITeamPowerTarget {
public:
    using Fighters = std::vector<std::shared_ptr<OwnedUnitModel>>;

    virtual ~ITeamPowerTarget() = default;
    virtual void SetFighters(Fighters fighters) = 0;
};
