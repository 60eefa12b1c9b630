#pragma once
// Where the rules in force come from. The game-parameter manager of the battle installs itself
// here, so that the fighters and the common data below it reach the rules without knowing it.
#include "base/game_parameter_record.h"
#include "base/installed_interface.h"

namespace vesk {
class ResourceList;
}

class GameParameterSource : public InstalledInterface<GameParameterSource> {
public:
    // The installed source's record, or the defaults while there is none.
    static const GameParameterRecord& currentRules();

    virtual ~GameParameterSource() = default;
    // The current record; never null.
    virtual const GameParameterRecord* getParam() const = 0;
    // Takes the "GameParam" record of the loaded common data, as a loaded resource would be taken.
    virtual void applyCommonData(const vesk::ResourceList& commonList) = 0;
};
