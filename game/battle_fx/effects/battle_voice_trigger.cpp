/*
 * Turns one battle effect event into at most one call on BattleVoicePlayer, chosen by the kind
 * field. A sound component found through a named object gates the whole action, so nothing plays
 * until it exists. Kind 0 works from the cue name alone, while other kinds are mapped first and
 * then need the scene controller to tell whether the player is down.
 */
#include "game/battle_fx/effects/battle_voice_trigger.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"

void BattleVoiceTrigger::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<BattleVoiceTrigger>()) return;
    registry.add<BattleVoiceTrigger>("BattleVoiceTrigger")
        .base<BattleEffectAction>()
        .field("cueName", &BattleVoiceTrigger::cueName)
        .field("kind", &BattleVoiceTrigger::kind)
        .field("variant", &BattleVoiceTrigger::variant);
}

// Kind 3 gives 7 and kind 6 gives 5; kind 4 shares the result 0 with the unlisted values.
int BattleVoiceTrigger::MappedKind(int kind) {
    switch (kind) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 7;
        case 4: return 0;
        case 5: return 1;
        case 6: return 5;
        default: return 0;
    }
}

void BattleVoiceTrigger::OnEvent(int player, const void*, int) {
    // The component is kept after the first hit, so the search by name runs only until it
    // succeeds. A missing object ends the event silently, a missing component is logged, and both
    // are looked up again at the next event.
    if (!sound_) {
        const platform::Ref<platform::GameObject> holder =
            platform::GameObject::Find(BattleEffectNames::kVoiceSoundObject);
        if (!holder) return;
        sound_ = holder->GetComponent<platform::audio::SoundSource>();
        if (!sound_) {
            DebugLog::Log(BattleEffectNames::kNoSoundComponent);
            return;
        }
    }
    if (kind == 0) {
        // The player's own cue is preferred; the general call is the fallback for the same name.
        if (BattleVoicePlayer::HasPlayerCue(player, cueName)) {
            BattleVoicePlayer::PlayPlayerCue(player, cueName, false);
        } else {
            BattleVoicePlayer::Play(player, cueName, false);
        }
        return;
    }
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (!scene) return;
    const int mapped = MappedKind(kind);
    // The defeat voice is once per player and battle, whether the fighter still stands or not: the
    // voice handlers may have played it for the same event already.
    if (scene->IsPlayerDown(player) || mapped == BattleVoicePlayer::kOnceVoiceKind) {
        BattleVoicePlayer::PlayOnceVoice(player);
        return;
    }
    // The variant counts only for mapped kind 5, which comes from kind 6; other kinds pass -1.
    BattleVoicePlayer::PlayCharacterVoice(player, mapped, mapped == 5 ? variant : -1);
}
