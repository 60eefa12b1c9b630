/*
 * Hands the configured identifier to the audio toolkit, with the transform only for the attached
 * variant.
 */
#include "game/debug/sound/audio_id_player.h"

#include "platform/audio/audio_toolkit.h"

void AudioIdPlayer::Play() const {
    if (!audioId.empty()) platform::audio::AudioToolkit::Play(audioId);
}

void AttachedAudioIdPlayer::Play() const {
    if (!audioId.empty()) platform::audio::AudioToolkit::PlayAttached(audioId, transform());
}
