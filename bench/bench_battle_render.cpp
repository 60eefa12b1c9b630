// The fighter rendering's per-frame work: two rigs of 150 bones posed from the engine's records with
// their tint and level of detail, the shadow-map fit over 2 x 3 levels of detail and 20 receivers,
// and the camera-following character light over 40 renderers. Each reports allocs_per_frame: heap
// requests per measured frame after the first (one property block is reused throughout).
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_new_counter.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/character_lighting_receiver.h"
#include "game/battle/character_lighting_settings.h"
#include "game/battle/fighter_model_rig.h"
#include "game/battle_fx/rendering/character_render_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/primitive_prefab.h"
#include "platform/render/renderer.h"

namespace {

using platform::Ref;

constexpr int kBones = 150;

// The engine's side of the rigs: a skeleton as a binary tree of bones (bone i under bone (i - 1) / 2,
// eight levels deep, about a real skeleton's depth), a tint that changes every frame.
struct BoneEngine {
    static inline std::vector<std::string> names;
    static inline float red = 0.0f;
    // Returns the full count whatever the capacity, so a caller can pass a null buffer to learn
    // the size first. At most 150 parents are written, and the root gets -1. Each parent index is
    // lower than its child's: bone 149 leads to 74, 36, 17, 8, 3, 1 and 0.
    static int BoneMap(int, int* buffer, int capacity) {
        if (buffer)
            for (int i = 0; i < capacity && i < kBones; ++i) buffer[i] = i == 0 ? -1 : (i - 1) / 2;
        return kBones;
    }
    // The pointer refers into the names vector, so it holds only until that vector changes. An
    // index outside the skeleton yields null.
    static const char* BoneName(int, int index) {
        return index >= 0 && index < kBones ? names[static_cast<std::size_t>(index)].c_str() : nullptr;
    }
    // Despite its name, this entry delivers the tint: four floats, so the caller's buffer needs
    // room for 16 bytes.
    static void ModelBounds(int, void* out) {
        const float tint[4] = {red, 0.5f, 0.5f, 1.0f};
        std::memcpy(out, tint, sizeof tint);
    }
    static int Flag2(int) { return 1; }
};

struct Scene {
    // The runtime is created in the initialiser list, before the body creates any game object.
    // Options is static, so calling it here does not depend on members that are not yet
    // constructed.
    Scene() : runtime(Options()) {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        for (int i = 0; i < kBones; ++i) BoneEngine::names.push_back("bone" + std::to_string(i));
        // Starts from the library's own table and replaces four entries, so the others keep their
        // usual functions. The table is installed before the bridge and the models are created,
        // because they are to see these answers.
        table = BattleCoreNative::Library();
        table.PlayerGetBoneMap = &BoneEngine::BoneMap;
        table.PlayerGetBoneName = &BoneEngine::BoneName;
        table.PlayerGetModelBounds = &BoneEngine::ModelBounds;
        table.PlayerIsModelFlag2 = &BoneEngine::Flag2;
        BattleCoreNative::Install(table);
        BattleNativeBridge::SetBoneNames(BoneEngine::names);
        scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        BattleNativeBridge::CreateInstance(platform::PrimitivePrefab::Line(),
                                           platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Sphere),
                                           platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cylinder),
                                           platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cube));
        // Both players receive the same records. Bones are spaced 0.01 apart in x, which puts bone
        // 149 at 1.49.
        std::vector<BoneTransformRecord> records(kBones);
        for (int i = 0; i < kBones; ++i) {
            BoneTransformRecord& r = records[static_cast<std::size_t>(i)];
            r.position = {0.01f * static_cast<float>(i), 1.0f, 0.0f};
            r.rest[4] = 1.0f;
            r.rest[5] = r.rest[6] = r.rest[7] = 1.0f;
        }
        scene->SetBoneTransforms(0, records);
        scene->SetBoneTransforms(1, records);
        const Ref<platform::GameObject> camera = platform::GameObject::Create(std::string(BattleRenderNames::kMainCameraObject));
        // The followed-light benchmark fetches this camera through Camera::main(), which goes by
        // the tag.
        camera->setTag(platform::Camera::kMainCameraTag);
        camera->transform().setPosition({0.0f, 1.5f, -8.0f});
        camera->AddComponent<platform::Camera>();
    }
    // The body runs before the members are destroyed, so the bridge shuts down and the entry
    // points are restored while the runtime and the table still exist.
    ~Scene() {
        BattleNativeBridge::Shutdown();
        BattleCoreNative::Restore();
    }
    static platform::RuntimeOptions Options() {
        platform::RuntimeOptions options;
        // With a manual clock, time does not follow the wall clock; the benchmarks pass their own
        // 1/60 s steps to tick.
        options.clock = std::make_shared<platform::ManualClock>();
        return options;
    }
    // A fighter with the tree of bones and three levels of two renderers each, placed for the player.
    Ref<platform::GameObject> Fighter(int player) {
        const Ref<platform::GameObject> prefab = platform::GameObject::Create("Fighter");
        std::vector<platform::Transform*> bones;
        for (int i = 0; i < kBones; ++i) {
            const Ref<platform::GameObject> bone = platform::GameObject::Create(BoneEngine::names[static_cast<std::size_t>(i)]);
            // Parents are created before their children, so the lookup in bones is always filled:
            // bone 5 goes under bone 2, as BoneMap reports. Only bone 0 hangs directly on the
            // fighter.
            bone->transform().SetParent(i == 0 ? &prefab->transform() : bones[static_cast<std::size_t>((i - 1) / 2)], false);
            bones.push_back(&bone->transform());
        }
        for (int i = 0; i < 6; ++i) {
            const Ref<platform::GameObject> mesh = platform::GameObject::Create("Mesh" + std::to_string(i));
            mesh->transform().SetParent(&prefab->transform(), false);
            mesh->AddComponent<platform::SkinnedMeshRenderer>();
        }
        prefab->AddComponent<platform::LODGroup>();
        prefab->AddComponent<CharacterLightingReceiver>();
        prefab->AddComponent<FighterModelRig>();
        // The bridge is given the prefab, which is then destroyed, and the model is fetched back
        // from the bridge. Everything after this must work on that model; pointers to the prefab's
        // bones or meshes are no longer usable.
        BattleNativeBridge::get_Instance()->SetPlayerModel(player, prefab);
        platform::Object::DestroyImmediate(prefab.get());
        const Ref<platform::GameObject> model = BattleNativeBridge::get_Instance()->GetPlayerModel(player);
        const auto renderers = model->GetComponentsInChildren<platform::Renderer>();
        std::vector<platform::LOD> levels(3);
        // Halving the index pairs the six renderers: 0 and 1 go to level 0, 2 and 3 to level 1, 4
        // and 5 to level 2. A seventh renderer would index past the three levels, so the mesh
        // count and the level count must change together.
        for (std::size_t i = 0; i < renderers.size(); ++i) levels[i / 2].renderers.push_back(renderers[i]);
        model->GetComponent<platform::LODGroup>()->SetLODs(levels);
        return model;
    }

    platform::Runtime runtime;
    BattleCoreEntryPoints table;
    Ref<BattleSceneController> scene;
};

// The first frame fills the reused storage; the measured ones follow.
template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    // The frame functions capture by reference, so this call advances the same variables the
    // measured frames go on from.
    frame();
    bench::CountFrames(state, frame);
}

void BM_TwoRigsPoseTintAndLod(benchmark::State& state) {
    Scene scene;
    platform::GameObject::Create(std::string(BattleRenderNames::kLightingSettingsObject))
        ->AddComponent<CharacterLightingSettings>();
    const std::array<Ref<FighterModelRig>, 2> rigs = {scene.Fighter(0)->GetComponent<FighterModelRig>(),
                                                      scene.Fighter(1)->GetComponent<FighterModelRig>()};
    // The tick comes after both fighters and the lighting settings exist, so their first-frame
    // work is done before Measure.
    scene.runtime.tick(1.0f / 60.0f);
    int frameIndex = 0;
    Measure(state, [&] {
        // Red alternates 1, 0, 1, 0, so the tint differs from the previous frame every time and
        // UpdateTint always meets a changed colour.
        BoneEngine::red = static_cast<float>(++frameIndex % 2);
        for (const auto& rig : rigs) {
            rig->ApplyBoneTransforms();
            rig->UpdateTint();
            rig->UpdateLod();
        }
    });
}
BENCHMARK(BM_TwoRigsPoseTintAndLod)->Unit(benchmark::kMicrosecond);

void BM_ShadowProjection(benchmark::State& state) {
    Scene scene;
    // The fighters stand 3 units apart, on either side of the origin, so the fit has to span both.
    scene.Fighter(0)->transform().setPosition({-1.5f, 0.0f, 0.0f});
    scene.Fighter(1)->transform().setPosition({1.5f, 0.0f, 0.0f});
    const Ref<platform::GameObject> root = platform::GameObject::Create(std::string(BattleRenderNames::kReceiversRootObject));
    const Ref<platform::Material> stage = platform::Material::Create(platform::Shader::Find("Battle/Stage"));
    // The keyword is set once on the material that all 20 tiles share, which marks every tile as a
    // shadow receiver.
    stage->EnableKeyword(BattleRenderNames::kShadowReceiverKeyword);
    for (int i = 0; i < 20; ++i) {
        const Ref<platform::GameObject> tile = platform::GameObject::Create("Tile" + std::to_string(i));
        tile->transform().SetParent(&root->transform(), false);
        tile->AddComponent<platform::MeshRenderer>()->setSharedMaterial(stage);
    }
    const Ref<platform::GameObject> light = platform::GameObject::Create(std::string(BattleRenderNames::kShadowObject));
    light->transform().setRotation(platform::Quaternion::Euler(60.0f, 20.0f, 0.0f));
    const Ref<CharacterRenderCamera> shadow = light->AddComponent<CharacterRenderCamera>();
    scene.runtime.tick(1.0f / 60.0f);
    // Collecting needs both models with their levels in place. It runs once here, so the measured
    // frames contain only the projection update.
    shadow->CollectPlayerLods();
    Measure(state, [&] { shadow->UpdateShadowProjection(); });
}
BENCHMARK(BM_ShadowProjection)->Unit(benchmark::kMicrosecond);

void BM_FollowedLightOverFortyRenderers(benchmark::State& state) {
    Scene scene;
    const Ref<CharacterLightingSettings> settings =
        platform::GameObject::Create(std::string(BattleRenderNames::kLightingSettingsObject))
            ->AddComponent<CharacterLightingSettings>();
    settings->lightDirection = {0.3f, -0.8f, 0.5f};
    // Four models of ten parts make the 40 renderers. Each receiver is added after its parts are
    // parented, so they are already its children.
    for (int r = 0; r < 4; ++r) {
        const Ref<platform::GameObject> model = platform::GameObject::Create("Model" + std::to_string(r));
        for (int i = 0; i < 10; ++i) {
            const Ref<platform::GameObject> part = platform::GameObject::Create("Part");
            part->transform().SetParent(&model->transform(), false);
            part->AddComponent<platform::SkinnedMeshRenderer>();
        }
        model->AddComponent<CharacterLightingReceiver>();
    }
    scene.runtime.tick(1.0f / 60.0f);
    // Following is switched on before the camera starts to turn, and the direction update is then
    // called directly in each measured frame.
    settings->SetFollowCamera(true);
    platform::Transform& camera = platform::Camera::main()->transform();
    float yaw = 0.0f;
    Measure(state, [&] {
        // The yaw grows by half a degree per call, 0.5 in the first frame and 1.0 in the next, so
        // the followed direction has to be worked out from a new camera rotation each time.
        camera.setRotation(platform::Quaternion::Euler(-5.0f, yaw += 0.5f, 0.0f));
        settings->UpdateFollowedDirection();
    });
}
BENCHMARK(BM_FollowedLightOverFortyRenderers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
