/*
 * Index and name requests both end in PlayCue, and all pitch changes pass through SetPitch in
 * cents.
 */
#include "game/debug/sound/cue_list_player.h"

#include <algorithm>
#include <cmath>

#include "game/debug/sound/sound_names.h"
#include "platform/audio/audio_system.h"

namespace {

constexpr float kCentsPerOctave = 1200.0f;

}  // namespace

// Out-of-range indices play an end cue: -3 plays the first and 12 the ninth.
void CueListPlayer::Play(int index) {
    const int last = static_cast<int>(sound_names::kCueListCues.size()) - 1;
    PlayCue(sound_names::kCueListCues[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

void CueListPlayer::PlayCue(const std::string& name) {
    player_.SetCue(platform::audio::AudioSystem::GetCueSheet(sound_names::kCueListSheet), name);
    lastPlayback_ = player_.Start();
}

void CueListPlayer::Stop() { player_.Stop(); }

void CueListPlayer::SetPitch(float cents) { player_.SetPitch(cents); }

// Converts a frequency ratio to cents: 2 gives 1200, 0.5 gives -1200 and 1 gives 0. The ratio must
// be above zero.
void CueListPlayer::SetPitchRatio(float ratio) { SetPitch(kCentsPerOctave * std::log2(ratio)); }

void CueListPlayer::SetPitchAndUpdate(float cents) {
    SetPitch(cents);
    player_.UpdateAll();
}

void CueListPlayer::SetPitchRatioAndUpdate(float ratio) {
    SetPitchRatio(ratio);
    player_.UpdateAll();
}
