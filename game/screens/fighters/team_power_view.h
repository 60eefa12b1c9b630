#pragma once

// A team's combined power: a gauge against the upper bound of the power band the power falls in, the
// power and the band's grade, and a cue saying whether the power rose or fell since the last refresh.

#include <memory>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/team_power_target.h"
#include "platform/core/object.h"

class GaugeBar;
class OwnedUnitModel;

namespace platform {
class Text;
}

class TeamPowerView : public BaseBehaviour, public ITeamPowerTarget {
public:
    using Fighters = ITeamPowerTarget::Fighters;

    platform::Ref<GaugeBar> Gauge;
    platform::Ref<platform::Text> PowerText;
    platform::Ref<platform::Text> GradeText;

    void SetFighters(Fighters fighters) override;
    const Fighters& get_Fighters() const { return fighters_; }
    // Callers that change the list in place refresh themselves.
    Fighters& Members() { return fighters_; }
    void Refresh();

private:
    Fighters fighters_;
};
