/*
 * Gathers the registration of the effect types in one function, which holds no state beyond the
 * registry passed in. Control runs straight down the list, and each class describes its own name,
 * base, fields and methods in its static register function. The list starts with the poolable
 * type, which is looked up first and registered only if absent. A new effect type needs both its
 * header above and a call below.
 */
#include "game/battle_fx/effects/battle_effect_types.h"

#include "game/battle_fx/effects/attached_scene_effect.h"
#include "game/battle_fx/effects/battle_action_runner.h"
#include "game/battle_fx/effects/battle_action_table.h"
#include "game/battle_fx/effects/battle_voice_trigger.h"
#include "game/battle_fx/effects/bone_anchored_effect.h"
#include "game/battle_fx/effects/bone_follow_effect.h"
#include "game/battle_fx/effects/bone_offset_effect_action.h"
#include "game/battle_fx/effects/battle_particle_effect.h"
#include "game/battle_fx/effects/stage_dimmer.h"
#include "game/battle_fx/effects/stage_dimmer_reader.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/to_poolable_object.h"
#include "platform/anim/particle_system.h"
#include "game/battle_fx/effects/camera_actions.h"
#include "game/battle_fx/effects/camera_facing_fade.h"
#include "game/battle_fx/effects/layer_switch_on_event.h"
#include "game/battle_fx/effects/light_intensity_fade.h"
#include "game/battle_fx/effects/particle_emission_follower.h"
#include "game/battle_fx/effects/periodic_pooled_spawner.h"
#include "game/battle_fx/effects/random_floor_effect_action.h"
#include "game/battle_fx/effects/reflection_plane_spawn_action.h"
#include "game/battle_fx/effects/render_queue_offset.h"
#include "game/battle_fx/effects/root_id_switch.h"
#include "game/battle_fx/effects/save_store_bootstrap.h"
#include "game/battle_fx/effects/screen_reflection_plane.h"
#include "game/battle_fx/effects/camera_fov_sync.h"
#include "game/battle_fx/effects/effect_beam.h"
#include "game/battle_fx/effects/waypoint_walker.h"
#include "game/battle_fx/effects/scale_pulse.h"
#include "game/battle_fx/effects/spawn_at_bone_action.h"
#include "game/battle_fx/effects/stage_floor_effect_action.h"
#include "game/battle_fx/effects/debug_cpu_ai_keys.h"
#include "game/battle_fx/effects/empty_stage_components.h"
#include "game/battle_fx/effects/fps_counter.h"
#include "game/battle_fx/effects/random_hide.h"
#include "game/battle_fx/effects/scrolling_materials.h"
#include "game/battle_fx/effects/self_switching_components.h"
#include "game/battle_fx/effects/state_machine_tester.h"
#include "game/battle_fx/effects/subtitle_scheduler.h"

// Types such as BattleActionTable and BattleParticleEffect return at once when the registry
// already has them, so a repeated call adds no second entry for those.
void RegisterBattleEffectTypes(platform::TypeRegistry& registry) {
    // The effect prefabs are pooled.
    if (!registry.find<TOPoolableObject>()) TOPoolableObject::RegisterType(registry);
    PooledPrefabAction::RegisterType(registry);
    // This call also registers BattleActionSet, the table's base, and the BattleActionDefinition
    // struct, so neither has a line of its own here.
    BattleActionTable::RegisterType(registry);
    // Besides its list of sets, the runner registers two methods by name, which is what lets the
    // scene call it without knowing its type.
    BattleActionRunner::RegisterType(registry);
    SpawnAtDataPositionAction::RegisterType(registry);
    BoneOffsetEffectAction::RegisterType(registry);
    SpawnAtBoneAction::RegisterType(registry);
    RandomFloorEffectAction::RegisterType(registry);
    StageFloorEffectAction::RegisterType(registry);
    FighterPairCameraAction::RegisterType(registry);
    FighterCameraAction::RegisterType(registry);
    CameraShotAction::RegisterType(registry);
    BattleVoiceTrigger::RegisterType(registry);
    BoneFollowEffect::RegisterType(registry);
    BoneAnchoredEffect::RegisterType(registry);
    // A pure marker: only its name and base are registered, as it has no fields.
    AttachedSceneEffect::RegisterType(registry);
    // A platform type, registered here because BattleParticleEffect, next in the list, looks for
    // this component on its object and works through it.
    platform::ParticleSystem::RegisterType(registry);
    BattleParticleEffect::RegisterType(registry);
    StageDimmer::RegisterType(registry);
    // BattleParticleEffect takes its dim value from this component when one sits on the same
    // object.
    StageDimmerReader::RegisterType(registry);
    // BattleParticleEffect looks for this component on its parent; finding it keeps the effect
    // from returning to the pool when its particles end.
    TimedEffectScript::RegisterType(registry);
    ScalePulse::RegisterType(registry);
    ParticleEmissionFollower::RegisterType(registry);
    LayerSwitchOnEvent::RegisterType(registry);
    PeriodicPooledSpawner::RegisterType(registry);
    CameraFacingFade::RegisterType(registry);
    LightIntensityFade::RegisterType(registry);
    ReflectionPlaneSpawnAction::RegisterType(registry);
    ScreenReflectionPlane::RegisterType(registry);
    CameraFovSync::RegisterType(registry);
    // Calls RegisterTypes, not RegisterType, as do EmptyStageComponent and SelfDeactivatingElement
    // below.
    RootIdSwitch::RegisterTypes(registry);
    SaveStoreBootstrap::RegisterType(registry);
    WaypointWalker::RegisterType(registry);
    EffectBeam::RegisterType(registry);
    RenderQueueOffset::RegisterType(registry);
    RandomHide::RegisterType(registry);
    EmptyStageComponent::RegisterTypes(registry);
    SubtitleScheduler::RegisterType(registry);
    ScrollingMaterials::RegisterType(registry);
    FpsCounter::RegisterType(registry);
    DebugCpuAiKeys::RegisterType(registry);
    StateMachineTester::RegisterType(registry);
    SelfDeactivatingElement::RegisterTypes(registry);
}
