/*
 * Tells the resource manager which class to create for the data of each type code. The Engine
 * constructor calls registerDataFileFactories() once the manager exists and before any mode can
 * ask for a load. The function first runs the helper for the animation codes, then adds the
 * battle's own tables.
 */
#include "battle/data_file_factories.h"

#include "base/resource/camera_param_data_file_handle.h"
#include "base/resource/customize_item_connect_data_resource.h"
#include "base/resource/event_sequence_data_resource.h"
#include "base/resource/resource_handle.h"
#include "base/resource/swing_bone_ignore_data_file_handle.h"
#include "base/resource/type_codes.h"
#include "battle/game_parameter_manager.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "fighter/buff_table.h"
#include "fighter/motion/motion_head_data.h"
#include "fighter/yarare_data.h"
#include "presentation/anim/bone_resource_data.h"

namespace {

// The swing-bone module's codes: the swing-bone list and the animation library's data.
void registerAnimationResourceFactories() {
    vesk::RegisterResourceDataFactory<SwingBoneIgnoreDataFileHandle>(vesk::kTypeSwingBoneIgnore);
    // Animation, helper-bone and swing-bone data share the general class, while bones and the
    // swing-bone ignore list have classes of their own.
    vesk::RegisterResourceDataFactory<vesk::ResourceDataGeneral>(vesk::kTypeAnimation);
    vesk::RegisterResourceDataFactory<vesk::BoneResourceData>(vesk::kTypeBone);
    vesk::RegisterResourceDataFactory<vesk::ResourceDataGeneral>(vesk::kTypeHelperBone);
    vesk::RegisterResourceDataFactory<vesk::ResourceDataGeneral>(vesk::kTypeSwingBone);
}

}  // namespace

void registerDataFileFactories() {
    // Runs ahead of the list below, so these five codes would win over a later registration of the
    // same code.
    registerAnimationResourceFactories();
    vesk::RegisterResourceDataFactory<PlayerAttackDataFileHandle>(vesk::kTypeAttackData);
    vesk::RegisterResourceDataFactory<PlayerAttackHitDataFileHandle>(vesk::kTypeAttackHitData);
    vesk::RegisterResourceDataFactory<PlayerYarareDataFileHandle>(vesk::kTypeHitReaction);
    vesk::RegisterResourceDataFactory<CameraParamDataFileHandle>(vesk::kTypeCameraParam);
    vesk::RegisterResourceDataFactory<EventSequenceDataResource>(vesk::kTypeEventSequence);
    // This class parses its bytes into a record on attach, and GameParameterManager::apply()
    // copies that record into the current rules.
    vesk::RegisterResourceDataFactory<GameParameterResourceData>(vesk::kTypeGameParameter);
    vesk::RegisterResourceDataFactory<BuffTableResourceData>(vesk::kTypeBuffTable);
    vesk::RegisterResourceDataFactory<CustomizeItemConnectDataResource>(vesk::kTypeCustomizeItemConnect);
    vesk::RegisterResourceDataFactory<CharacterMotHeadDataFileHandle>(vesk::kTypeMotionHead);
}
