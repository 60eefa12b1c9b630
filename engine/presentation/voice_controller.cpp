#include "presentation/voice_controller.h"

#include <array>
#include <cstddef>

namespace {
bool g_voiceTablesBuilt = false;
bool g_eventTableBuilt = false;

constexpr std::array<const char*, 8> kVoiceEvents = {
    "evt_sound_voice_attack1", "evt_sound_voice_attack2", "evt_sound_voice_damage1",
    "evt_sound_voice_damage2", "evt_sound_voice_ko",      "evt_sound_voice_kiai",
    "evt_sound_voice_cry",     "evt_sound_voice_dead",
};
}  // namespace

bool VoiceController::buildVoiceTables() {
    g_voiceTablesBuilt = true;
    return true;
}

void VoiceController::clearVoiceTables() { g_voiceTablesBuilt = false; }

bool VoiceController::voiceTablesBuilt() { return g_voiceTablesBuilt; }

void VoiceController::initEventTable() { g_eventTableBuilt = true; }

void VoiceController::clearEventTable() { g_eventTableBuilt = false; }

const char* VoiceController::eventName(int id) {
    if (!g_eventTableBuilt || id < 0 || id >= static_cast<int>(kVoiceEvents.size())) return nullptr;
    return kVoiceEvents[static_cast<std::size_t>(id)];
}
