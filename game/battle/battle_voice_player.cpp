#include "game/battle/battle_voice_player.h"



namespace {

struct VoiceState {
    std::array<std::optional<std::string>, 2> sheets;
    std::array<std::vector<std::string>, 2> tracked;
    std::vector<std::string> played;
    platform::Ref<platform::Object> table;
    bool bound = false;
};

VoiceState& state() {
    static VoiceState voices;
    return voices;
}

bool validSlot(int slot) { return slot == 0 || slot == 1; }

}  // namespace

void BattleVoicePlayer::BindEvents() { state().bound = true; }

void BattleVoicePlayer::UnbindEvents() { state().bound = false; }

bool BattleVoicePlayer::get_Bound() { return state().bound; }

void BattleVoicePlayer::SetVoiceTable(const platform::Ref<platform::Object>& table) { state().table = table; }

const platform::Ref<platform::Object>& BattleVoicePlayer::get_VoiceTable() { return state().table; }

void BattleVoicePlayer::LoadCueSheet(int32_t characterId, int slot) {
    if (!validSlot(slot)) return;
    const auto index = static_cast<std::size_t>(slot);
    state().sheets[index] = kSheetPrefix + std::to_string(characterId);
    state().tracked[index].clear();
}

void BattleVoicePlayer::UnloadCueSheet(int slot) {
    if (!validSlot(slot)) return;
    const auto index = static_cast<std::size_t>(slot);
    state().tracked[index].clear();
    state().sheets[index].reset();
}

std::optional<std::string> BattleVoicePlayer::GetSheet(int slot) {
    return validSlot(slot) ? state().sheets[static_cast<std::size_t>(slot)] : std::nullopt;
}

void BattleVoicePlayer::Play(int player, const std::string& cue, bool track) {
    state().played.push_back(cue);
    if (track && validSlot(player)) state().tracked[static_cast<std::size_t>(player)].push_back(cue);
}

void BattleVoicePlayer::StopTracked(int player) {
    if (validSlot(player)) state().tracked[static_cast<std::size_t>(player)].clear();
}

void BattleVoicePlayer::StopAll() {
    for (auto& list : state().tracked) list.clear();
}

std::vector<std::string> BattleVoicePlayer::GetTracked(int player) {
    return validSlot(player) ? state().tracked[static_cast<std::size_t>(player)] : std::vector<std::string>{};
}

const std::vector<std::string>& BattleVoicePlayer::get_Played() { return state().played; }

void BattleVoicePlayer::Reset() { state() = VoiceState{}; }
