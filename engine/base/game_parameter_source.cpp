#include "base/game_parameter_source.h"

namespace {
GameParameterSource* g_installed = nullptr;
}

GameParameterSource* GameParameterSource::installed() {
    return g_installed;
}

void GameParameterSource::install(GameParameterSource* source) {
    g_installed = source;
}

const GameParameterRecord& GameParameterSource::currentRules() {
    // Static: the record holds tables, and a battle step must not build them.
    static const GameParameterRecord defaults;
    return g_installed ? *g_installed->getParam() : defaults;
}
