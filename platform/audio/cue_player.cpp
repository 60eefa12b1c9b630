/*
 * Remembers a sheet and cue by name, starts them through AudioSystem and keeps the ids so that
 * Stop can end them all.
 */
#include "platform/audio/cue_player.h"

#include "platform/audio/audio_system.h"
#include "platform/core/invariant_number.h"

namespace platform::audio {

void CuePlayer::SetCue(const CueSheet* sheet, const std::string& cue) {
    if (sheet == nullptr) return;
    // Copies the name rather than keeping the pointer, so the player does not depend on the
    // sheet's lifetime.
    sheet_ = sheet->name();
    cue_ = cue;
}

std::uint32_t CuePlayer::Start() {
    if (cue_.empty()) return 0;
    const std::uint32_t playback = AudioSystem::StartPlayback(sheet_, cue_);
    playbacks_.push_back(playback);
    return playback;
}

void CuePlayer::Stop() {
    for (const std::uint32_t playback : playbacks_) AudioSystem::Stop(playback);
    playbacks_.clear();
}

void CuePlayer::SetPitch(float cents) {
    pitchCents_ = cents;
    AudioSystem::Record({"SetPitch ", invariant::ToString(cents)});
}

void CuePlayer::UpdateAll() { AudioSystem::Record({"UpdateAll"}); }

}  // namespace platform::audio
