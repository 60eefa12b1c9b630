/*
 * Splits the floor effect into a choice and a use. OnEvent stores a prefab and a voice in
 * currentPrefab_ and currentVoice_, and Spawn reads them when the hub raises the floor event, so
 * one choice can serve several spawns. Prepare opens the hub subscription that leads to Spawn and
 * Release closes it.
 */
#include "game/battle_fx/effects/stage_floor_effect_action.h"

#include <cstdio>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/framework/debug_log.h"
#include "game/framework/to_object_pool.h"
#include "game/framework/to_poolable_object.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/transform.h"

void StageFloorEffectAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<StageFloorEffectAction>()) return;
    registry.add<stStageFloorTable>("stStageFloorTable")
        .field("key", &stStageFloorTable::key)
        .field("EffectPrefab", &stStageFloorTable::EffectPrefab)
        .field("voice", &stStageFloorTable::voice);
    registry.add<StageFloorEffectAction>("StageFloorEffectAction")
        .base<BattleEffectAction>()
        .field("flipBySide", &StageFloorEffectAction::flipBySide)
        .field("flipDepth", &StageFloorEffectAction::flipDepth)
        .field("table", &StageFloorEffectAction::table)
        .field("defaultPrefab", &StageFloorEffectAction::defaultPrefab)
        .field("defaultVoice", &StageFloorEffectAction::defaultVoice);
}

// The key is cut to 31 characters plus the terminator, so table keys must follow the format and
// fit that length to be matched.
std::string StageFloorEffectAction::FloorKey(int value) {
    char key[32];
    std::snprintf(key, sizeof key, BattleEffectNames::kFloorKeyFormat, value);
    return key;
}

void StageFloorEffectAction::OnEvent(int, const void* data, int size) {
    // The defaults go in first, so a short payload or an unknown key does not leave the choice of
    // an earlier event in place.
    currentPrefab_ = defaultPrefab;
    currentVoice_ = defaultVoice;
    if (const std::optional<int> value = EffectPlacement::ReadInt(data, size)) {
        const std::string key = FloorKey(*value);
        for (const stStageFloorTable& entry : table) {
            // The first row with the key wins over later duplicates. A matching row replaces both
            // values even where its own are empty: without a prefab the error below is logged and
            // Spawn later falls back to defaultPrefab, while the voice stays the row's.
            if (entry.key != key) continue;
            currentPrefab_ = entry.EffectPrefab;
            currentVoice_ = entry.voice;
            break;
        }
    }
    if (!currentPrefab_) {
        DebugLog::LogError(BattleEffectNames::kNoFloorPrefab);
        return;
    }
    if (currentPrefab_->GetComponent<TOPoolableObject>()) TOObjectPool::Preload(*currentPrefab_);
}

void StageFloorEffectAction::Prepare() {
    // The handler holds a bare this, so the subscription must end before the action does; Release
    // sees to that.
    subscription_ = BattleEventHub::get_Instance().Subscribe(
        BattleEffectNames::kFloorSpawnEvent, [this](int player, const void*, int) { Spawn(player); });
}

void StageFloorEffectAction::Release() {
    if (subscription_) subscription_->Dispose();
    // Emptying the optional makes a second Release do nothing.
    subscription_.reset();
}

void StageFloorEffectAction::Spawn(int player) {
    platform::Ref<platform::GameObject> prefab = currentPrefab_;
    if (!prefab) {
        DebugLog::LogWarning(BattleEffectNames::kNoCurrentFloorPrefab);
        prefab = defaultPrefab;
    }
    if (!prefab) {
        DebugLog::LogError(BattleEffectNames::kNoFloorPrefab);
        return;
    }
    BattleSceneController* const scene = EffectPlacement::SceneOrError();
    if (!scene) return;
    // No record list ends the spawn silently, while an empty list is logged as an error.
    const std::vector<BoneTransformRecord>* records = scene->GetBoneTransforms(player);
    if (!records) return;
    if (records->empty()) {
        DebugLog::LogError(BattleEffectNames::kNoRecords);
        return;
    }
    // The first bone record gives the place on the ground plane; its height is replaced, so the
    // floor lies on the ground even when the bone is in the air.
    platform::Vector3 at = EffectPlacement::BonePosition(records->front());
    at.y = BattleEffectNames::kGroundHeight;
    platform::GameObject* const instance = TOObjectPool::InstantiateAt(*prefab, at, prefab->transform().rotation());
    if (!instance) return;
    EffectPlacement::ApplyMirror(*instance, *prefab,
                                 EffectPlacement::MirrorsBySide(player, scene->get_LocalPlayerIndex(), flipBySide),
                                 flipDepth);
    // The voice comes last, so a spawn that stopped earlier stays silent.
    if (!currentVoice_.empty()) BattleVoicePlayer::Play(player, currentVoice_, false);
}
