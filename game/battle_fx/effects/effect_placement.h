#pragma once
// What the effect actions and bone followers share: the battle scene (an error logged without one),
// bone positions (record position with x negated; an index beyond the records is a logged error), the
// side mirroring of spawned instances and the payload read of the engine's vector events.
#include <optional>
#include <vector>

#include "game/data/bone_transform_record.h"
#include "platform/core/game_object.h"
#include "platform/math/vector3.h"

class BattleSceneController;

namespace EffectPlacement {

// The battle scene, or null with one logged error.
BattleSceneController* SceneOrError();
platform::Vector3 BonePosition(const BoneTransformRecord& record);
// The bone's position; none with a logged error when the index lies outside the records.
std::optional<platform::Vector3> BonePositionAt(const std::vector<BoneTransformRecord>& records, int index);
// The target of a bone pair: the first bone (0 for -2), toward the second by t unless it is -1; for a
// first bone of -2 the height is the ground height. None when an index lies outside the records.
std::optional<platform::Vector3> PairTarget(const std::vector<BoneTransformRecord>& records, int first, int second,
                                            float t);
// With flip by side an effect of the local player is mirrored, without it one of the opponent.
bool MirrorsBySide(int player, int localPlayer, bool flipBySide);
// The instance's scale becomes the prefab's, its x negated when mirrored (z too with flip depth): a
// pooled instance does not keep the sign of its previous use.
void ApplyMirror(platform::GameObject& instance, const platform::GameObject& prefab, bool mirror, bool flipDepth);
// The three floats at the data pointer, or none for a null pointer or fewer than 12 bytes.
std::optional<platform::Vector3> ReadVector(const void* data, int size);
// The 32-bit value at the data pointer, or none for a null pointer or fewer than 4 bytes.
std::optional<int> ReadInt(const void* data, int size);
int OtherPlayer(int player);

}  // namespace EffectPlacement
