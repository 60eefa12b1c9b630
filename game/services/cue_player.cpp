/*
 * Looks up the shared effect source by object name on each call, so no reference to it is kept,
 * then starts the named cue there.
 */
#include "game/services/cue_player.h"

#include "game/services/shared_prefabs.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

std::uint32_t CuePlayer::Play() const {
    const platform::Ref<platform::GameObject> holder =
        platform::GameObject::Find(SharedPrefabs::kEffectSourceName);
    // Zero is also the playback value of an empty CueHandle.
    if (!holder) return 0;
    const platform::Ref<platform::audio::SoundSource> source =
        holder->GetComponent<platform::audio::SoundSource>();
    if (!source) return 0;
    // The source is shared, so it may still be set to another player's sheet.
    source->setCueSheet(sheet);
    return source->Play(cue);
}

void CuePlayer::RegisterType(platform::TypeRegistry& registry) {
    registry.add<CuePlayer>("CuePlayer")
        .base<platform::Behaviour>()
        .field("sheet", &CuePlayer::sheet)
        .field("cue", &CuePlayer::cue);
}
