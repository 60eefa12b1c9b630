/*
 * Connects battle effect events to the shot components on the camera mode behaviour. Each OnEvent
 * asks ShotOrLog for its own shot type, fills that shot with objects or settings, and begins it
 * last, so the shot starts with its data in place. The two fighter actions choose their objects by
 * comparing entry ids with the scene's character ids; the configured action passes on its flags
 * and players.
 */
#include "game/battle_fx/effects/camera_actions.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/camera_shots.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/framework/debug_log.h"
#include "game/services/mode_behaviour_switch.h"

namespace {

// The shot component on the camera mode behaviour, or null with the fitting log line.
template <class Shot>
platform::Ref<Shot> ShotOrLog() {
    // The lookup runs at each event and nothing is cached, so the mode behaviour may be registered
    // or replaced between events.
    const platform::Ref<platform::Behaviour> mode =
        ModeBehaviourSwitch::get_Instance()->Get(BattleEffectNames::kCameraModeKind);
    if (!mode) {
        DebugLog::Log(BattleEffectNames::kNoCameraMode);
        return nullptr;
    }
    platform::Ref<Shot> shot = mode->gameObject().GetComponent<Shot>();
    if (!shot) DebugLog::LogError(BattleEffectNames::kNoCameraShot);
    return shot;
}

// Shared by both actions that hold entries; the check makes the second call do nothing, whichever
// action registers first.
void RegisterEntry(platform::TypeRegistry& registry) {
    if (registry.find<CameraFighterEntry>()) return;
    registry.add<CameraFighterEntry>("CameraFighterEntry")
        .field("fighterId", &CameraFighterEntry::fighterId)
        .field("first", &CameraFighterEntry::first)
        .field("second", &CameraFighterEntry::second);
}

}  // namespace

void FighterPairCameraAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<FighterPairCameraAction>()) return;
    RegisterEntry(registry);
    registry.add<FighterPairCameraAction>("FighterPairCameraAction")
        .base<BattleEffectAction>()
        .field("entries", &FighterPairCameraAction::entries);
}

void FighterCameraAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<FighterCameraAction>()) return;
    RegisterEntry(registry);
    registry.add<FighterCameraAction>("FighterCameraAction")
        .base<BattleEffectAction>()
        .field("entries", &FighterCameraAction::entries);
}

void CameraShotAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<CameraShotAction>()) return;
    registry.add<CameraShotAction>("CameraShotAction")
        .base<BattleEffectAction>()
        .field("settings", &CameraShotAction::settings)
        .field("flagA", &CameraShotAction::flagA)
        .field("flagB", &CameraShotAction::flagB)
        .field("flagC", &CameraShotAction::flagC);
}

void FighterPairCameraAction::OnEvent(int, const void*, int) {
    const platform::Ref<PairCameraShot> shot = ShotOrLog<PairCameraShot>();
    if (!shot) return;
    BattleSceneController* const scene = EffectPlacement::SceneOrError();
    if (!scene) return;
    platform::Ref<platform::GameObject> a;
    platform::Ref<platform::GameObject> b;
    // The loop does not stop at a match, so a later matching entry replaces an earlier one.
    // Entries without the needed object are passed over. When both sides use the same character,
    // one entry can fill both: its first object for side 0 and its second for side 1.
    for (const CameraFighterEntry& entry : entries) {
        if (entry.fighterId == scene->get_CharacterId(0) && entry.first) a = entry.first;
        if (entry.fighterId == scene->get_CharacterId(1) && entry.second) b = entry.second;
    }
    // A side with no match is handed over as null, and the shot begins all the same.
    shot->Set(a, b);
    shot->Begin();
}

void FighterCameraAction::OnEvent(int player, const void*, int) {
    const platform::Ref<FighterCameraShot> shot = ShotOrLog<FighterCameraShot>();
    // Player 2 gets no shot, but the lookup above has already run, so its log lines can still
    // appear.
    if (!shot || player == 2) return;
    BattleSceneController* const scene = EffectPlacement::SceneOrError();
    if (!scene) return;
    // Any player other than 1 is read as side 0 here, while Begin below receives the original
    // number.
    const std::int32_t id = scene->get_CharacterId(player == 1 ? 1 : 0);
    for (const CameraFighterEntry& entry : entries) {
        if (entry.fighterId != id) continue;
        // The first entry with the id decides: if its object is empty, later entries with the same
        // id are not tried and the running shot is left alone.
        if (!entry.first) return;
        shot->SetTarget(entry.first);
        shot->Begin(player);
        return;
    }
}

void CameraShotAction::OnEvent(int player, const void*, int) {
    const platform::Ref<ConfiguredCameraShot> shot = ShotOrLog<ConfiguredCameraShot>();
    if (!shot) return;
    const int other = EffectPlacement::OtherPlayer(player);
    // Settings and option go in before any of the Begin calls, since those only set the players
    // and the alternate mark and then start the shot.
    shot->SetSettings(settings);
    shot->SetOption(flagB);
    // flagA wins over flagC when both are set. With neither, the event's player is passed in both
    // places, so the other player is not involved.
    if (flagA) {
        shot->Begin(player, other);
    } else if (flagC) {
        shot->BeginAlternate(player, other);
    } else {
        shot->Begin(player, player);
    }
}
