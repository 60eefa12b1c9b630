#pragma once
// The battle scene's controller as the scene's small components query it: the local side, each
// side's bone transforms of this frame, the game speed and whether the round phase is finished.
// Present only while a battle scene is loaded.
#include <array>
#include <vector>

#include "game/battle/bone_transform_record.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class BattleSceneController : public platform::Behaviour {
public:
    // The loaded controller, or null outside battle.
    static platform::Ref<BattleSceneController> get_Instance();

    int get_LocalPlayerIndex() const { return localPlayerIndex_; }
    void set_LocalPlayerIndex(int side) { localPlayerIndex_ = side; }
    // That side's records, or null for a side outside 0-1.
    const std::vector<BoneTransformRecord>* GetBoneTransforms(int side) const;
    void SetBoneTransforms(int side, std::vector<BoneTransformRecord> records);
    float get_GameSpeed() const { return gameSpeed_; }
    void set_GameSpeed(float speed) { gameSpeed_ = speed; }
    bool get_PhaseDone() const { return phaseDone_; }
    void set_PhaseDone(bool done) { phaseDone_ = done; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int localPlayerIndex_ = 0;
    std::array<std::vector<BoneTransformRecord>, 2> bones_;
    float gameSpeed_ = 1.0f;
    bool phaseDone_ = false;
};
