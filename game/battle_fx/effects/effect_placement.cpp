/*
 * Stateless helpers that turn bone records and raw event payloads into positions and scales. Those
 * that can fail return null or an empty optional, so a caller has to test the result before it
 * places anything. PairTarget builds on BonePositionAt, which builds on BonePosition, so the x
 * negation is applied in one place.
 */
#include "game/battle_fx/effects/effect_placement.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/framework/debug_log.h"
#include "platform/core/transform.h"

namespace EffectPlacement {

BattleSceneController* SceneOrError() {
    BattleSceneController* const scene = BattleSceneController::get_Instance().get();
    if (!scene) DebugLog::LogError(BattleEffectNames::kNoBattleScene);
    return scene;
}

platform::Vector3 BonePosition(const BoneTransformRecord& record) {
    return {-record.position[0], record.position[1], record.position[2]};
}

std::optional<platform::Vector3> BonePositionAt(const std::vector<BoneTransformRecord>& records, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
        DebugLog::LogError(std::string(BattleEffectNames::kBoneOutOfRange) + std::to_string(index));
        return std::nullopt;
    }
    return BonePosition(records[static_cast<std::size_t>(index)]);
}

// With first -2, second 3 and t 0.5, bone 0 at x 2 and bone 3 at x 4 give x 3 at ground height. t
// is not clamped, so values outside 0 to 1 go past the bones.
std::optional<platform::Vector3> PairTarget(const std::vector<BoneTransformRecord>& records, int first, int second,
                                            float t) {
    std::optional<platform::Vector3> target = BonePositionAt(records, first == -2 ? 0 : first);
    if (!target) return std::nullopt;
    // A second index of -1 is never looked up, so it logs no error.
    if (second != -1) {
        const std::optional<platform::Vector3> toward = BonePositionAt(records, second);
        if (!toward) return std::nullopt;
        *target = *target + (*toward - *target) * t;
    }
    // Set after the blend, so the second bone's height cannot lift the target off the ground.
    if (first == -2) target->y = BattleEffectNames::kGroundHeight;
    return target;
}

bool MirrorsBySide(int player, int localPlayer, bool flipBySide) {
    return flipBySide ? player == localPlayer : player != localPlayer;
}

// A prefab scale of (2, 1, 1) becomes (-2, 1, 1) when mirrored and (-2, 1, -1) with flip depth;
// flip depth alone changes nothing.
void ApplyMirror(platform::GameObject& instance, const platform::GameObject& prefab, bool mirror, bool flipDepth) {
    platform::Vector3 scale = prefab.transform().localScale();
    if (mirror) {
        scale.x = -scale.x;
        if (flipDepth) scale.z = -scale.z;
    }
    instance.transform().setLocalScale(scale);
}

// NaN and infinite components are rejected as well, so they cannot reach a transform. The copy by
// memcpy puts no alignment demand on the payload, and bytes past the twelfth are ignored.
std::optional<platform::Vector3> ReadVector(const void* data, int size) {
    if (!data || size < 12) return std::nullopt;
    float values[3];
    std::memcpy(values, data, sizeof values);
    if (!std::isfinite(values[0]) || !std::isfinite(values[1]) || !std::isfinite(values[2])) return std::nullopt;
    return platform::Vector3{values[0], values[1], values[2]};
}

std::optional<int> ReadInt(const void* data, int size) {
    if (!data || size < 4) return std::nullopt;
    std::int32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// Every value other than 0 maps to 0, not just 1.
int OtherPlayer(int player) { return player == 0 ? 1 : 0; }

}  // namespace EffectPlacement
