// Engine events reach every kind of effect action with whatever player and payload the engine queued:
// a short, missing or odd payload falls back to the documented default, a player outside the records
// or a bone beyond them ends the reaction with a logged error, and nothing escapes into the hub; the
// subtitle scheduler hears the model-detail events with any id. The first byte picks the key, the next
// four are the player, the rest (at most 64 bytes) the payload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle_fx/effects/battle_action_table.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/battle_fx/effects/battle_voice_trigger.h"
#include "game/battle_fx/effects/bone_offset_effect_action.h"
#include "game/battle_fx/effects/camera_actions.h"
#include "game/battle_fx/effects/random_floor_effect_action.h"
#include "game/battle_fx/effects/spawn_at_bone_action.h"
#include "game/battle_fx/effects/stage_floor_effect_action.h"
#include "game/battle_fx/effects/subtitle_scheduler.h"
#include "game/data/subtitle_table.h"
#include "game/framework/to_poolable_object.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "tests/support/fuzz_event_input.h"

namespace {

// Dispatches one event per input into a prepared battle world and then runs one frame. The world's
// action table ties most of these keys to an action with fixed settings, some of them out of range
// on purpose, and a subtitle scheduler stands beside it. Events travel through the shared
// BattleEventHub, so the entry point never calls an action itself. No exception is caught here, so
// one that gets out of the dispatch or the frame ends the run.
constexpr const char* kKeys[] = {"fz_data", "fz_offset", "fz_bone", "fz_ground", "fz_floor_random",
                                 "fz_floor_setup", BattleEffectNames::kFloorSpawnEvent, "fz_pair", "fz_fighter",
                                 "fz_shot", "fz_voice", BattleEffectNames::kFollowEndEvent,
                                 BattleEffectNames::kAnchoredEndEvent,
                                 // The subtitle scheduler's four events.
                                 BattleRenderNames::kLodEvents[0].data(), BattleRenderNames::kLodEvents[1].data(),
                                 BattleRenderNames::kLodEvents[2].data(), BattleRenderNames::kLodEvents[3].data()};
// Counted from the array, now 17, so an added key comes into reach by itself. Adding one anywhere
// but at the end shifts the positions that World uses for its definitions.
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr std::size_t kPayloadLimit = 64;

template <class T>
platform::Ref<T> Make() {
    return platform::ScriptableObject::CreateInstance<T>();
}

// Everything the events can act on. The runtime member is complete before the constructor body
// starts, and the body registers the types before it creates objects and assets that use them.
struct World {
    World() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterBattleTypes(registry);
        RegisterBattleEffectTypes(registry);
        scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        // The controller is here to hold the bone records that the actions look up, and it stays
        // disabled.
        scene->setEnabled(false);
        // Player 0 has six bones, player 1 none.
        scene->SetBoneTransforms(0, std::vector<BoneTransformRecord>(6));
        // The template sits under an inactive holder, so it is not live in the scene itself. The
        // actions that take a prefab all share this one.
        const platform::Ref<platform::GameObject> holder = platform::GameObject::Create("Prefabs");
        holder->SetActive(false);
        prefab = platform::GameObject::Create("Spark");
        prefab->transform().SetParent(&holder->transform());
        prefab->AddComponent<TOPoolableObject>()->poolLimit = 8;

        table = Make<BattleActionTable>();
        const auto data = Make<SpawnAtDataPositionAction>();
        data->prefab = prefab;
        data->flipBySide = true;
        const auto offset = Make<BoneOffsetEffectAction>();
        offset->prefab = prefab;
        const auto bone = Make<SpawnAtBoneAction>();
        bone->prefab = prefab;
        // A valid index, as player 0 has records 0 to 5. The pair thus covers one bone that is
        // found and one that is not.
        bone->firstBone = 2;
        bone->secondBone = 9;  // beyond player 0's records
        bone->attachFollower = true;
        bone->subscribeEnd = true;
        bone->life = 3;
        const auto ground = Make<SpawnAtBoneAction>();
        ground->prefab = prefab;
        // A negative bone number, below any record index, so this key takes the same action class
        // through other settings than the one above.
        ground->firstBone = -2;
        ground->useOppositePlayer = true;
        const auto random = Make<RandomFloorEffectAction>();
        random->prefab = prefab;
        // Two sets of unequal length, three numbers and one, with a negative number among them.
        random->sets = {{{1, -1, 5}}, {{7}}};
        floor = Make<StageFloorEffectAction>();
        floor->defaultPrefab = prefab;
        floor->defaultVoice = "v";
        // One floor key has a row of its own. Other floors have none, which is what the default
        // prefab and voice above are for.
        floor->table = {{StageFloorEffectAction::FloorKey(1), prefab, ""}};
        const auto voice = Make<BattleVoiceTrigger>();
        voice->kind = 3;
        // Keys are taken by position. Positions 6 and 11 to 16 are left out: those events have no
        // definition in this table and can only reach other listeners of the hub, such as the
        // subtitle scheduler.
        table->Definitions = {{kKeys[0], data},          {kKeys[1], offset},
                              {kKeys[2], bone},          {kKeys[3], ground},
                              {kKeys[4], random},        {kKeys[5], floor},
                              {kKeys[7], Make<FighterPairCameraAction>()},
                              {kKeys[8], Make<FighterCameraAction>()},
                              {kKeys[9], Make<CameraShotAction>()},
                              {kKeys[10], voice}};
        // Build comes after Definitions is filled, and Prepare after the floor's defaults and rows
        // are set.
        table->Build();
        floor->Prepare();
        const auto subtitles = Make<SubtitleTable>();
        // Two rows only, sub_0000 and sub_0001, so an event with any other id asks for a subtitle
        // that is not there.
        subtitles->LoadCsv("sub_0000,zero,0,2,nought,1,3\nsub_0001,one,1,4,uno,0,1\n");
        platform::GameObject::Create("Subtitles")->AddComponent<SubtitleScheduler>()->table = subtitles;
    }

    // Declared first, so it is constructed before the references below and destroyed after them.
    platform::Runtime runtime;
    platform::Ref<BattleSceneController> scene;
    platform::Ref<platform::GameObject> prefab;
    platform::Ref<BattleActionTable> table;
    platform::Ref<StageFloorEffectAction> floor;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = FuzzWorld<World>();
    // The key count is passed in because the event number indexes kKeys below with no further
    // check. Input that yields no event is dropped before anything is dispatched.
    std::optional<FuzzEventInput> input = FuzzEventInput::Read(data, size, kKeyCount);
    if (!input) return 0;
    // Long payloads are cut, not refused: 200 bytes go out as their first 64. This also keeps the
    // length well within the int that Dispatch is given.
    if (input->payload.size() > kPayloadLimit) input->payload.resize(kPayloadLimit);
    const std::vector<std::uint8_t>& payload = input->payload;
    // An empty payload goes out as a null pointer with length 0, since data() of an empty vector
    // need not be null. Listeners therefore meet the case of no payload in one fixed form.
    BattleEventHub::get_Instance().Dispatch(kKeys[input->event], input->value,
                                            payload.empty() ? nullptr : payload.data(),
                                            static_cast<int>(payload.size()));
    world.runtime.tick(1.0f / 60.0f);
    return 0;
}
