#include "base/game_parameter_source.h"

const GameParameterRecord& GameParameterSource::currentRules() {
    // Static: the record holds tables, and a battle step must not build them.
    static const GameParameterRecord defaults;
    const GameParameterSource* source = installed();
    return source ? *source->getParam() : defaults;
}
