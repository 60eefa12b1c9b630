#pragma once
// Plays a voice for the event's fighter: a named cue (kind 0), or the fighter's character voice of the
// mapped kind while the fighter stands; a defeated fighter's events, and the defeat kind itself, play
// its defeat voice once.
#include <string>

#include "game/services/battle_effect_action.h"
#include "platform/audio/sound_source.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class BattleVoiceTrigger : public BattleEffectAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);
    // The character voice kind an event kind plays (kinds 1-6; any other plays kind 0).
    static int MappedKind(int kind);

    std::string cueName;
    int kind = 0;
    int variant = 0;

    void OnEvent(int player, const void* data, int size) override;

private:
    platform::Ref<platform::audio::SoundSource> sound_;
};
