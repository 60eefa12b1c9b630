// The fighter rig's bone binding and pose copy over whatever the engine and the scene hand it: the
// first byte is the bone count (0-63), then one signed byte per bone for its parent (negative, out of
// range or itself), one byte per bone picking its name (empty and duplicate names among them), and the
// rest is the frame's record block, 48 bytes a record, of any length. No transform may end up holding
// a value that is not finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/fighter_model_rig.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "tests/support/fake_bone_feed.h"

namespace {

constexpr const char* kNames[] = {"", "Root", "Arm", "Arm", "Leg", "Attachment", "Missing"};

struct World {
    World() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        feed.Install(engine);
        scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
    }
    platform::Runtime runtime;
    FakeBattleCore engine;
    FakeBoneFeed feed;
    platform::Ref<BattleSceneController> scene;
};

bool Finite(const platform::Transform& t) {
    const platform::Vector3 p = t.localPosition();
    const platform::Quaternion q = t.localRotation();
    const platform::Vector3 s = t.localScale();
    for (const float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size < 1) return 0;
    const std::size_t count = data[0] % 64;
    if (size < 1 + 2 * count) return 0;
    world.engine.clear();
    world.feed.parents.assign(count, 0);
    world.feed.names.assign(count, "");
    for (std::size_t i = 0; i < count; ++i) {
        world.feed.parents[i] = static_cast<std::int8_t>(data[1 + i]);
        world.feed.names[i] = kNames[data[1 + count + i] % (sizeof kNames / sizeof kNames[0])];
    }
    const std::size_t offset = 1 + 2 * count;
    std::vector<BoneTransformRecord> records((size - offset) / sizeof(BoneTransformRecord));
    if (!records.empty()) std::memcpy(static_cast<void*>(records.data()), data + offset, records.size() * sizeof(BoneTransformRecord));
    world.scene->SetBoneTransforms(0, records);

    const platform::Ref<platform::GameObject> model = platform::GameObject::Create("Model");
    platform::Transform* parent = &model->transform();
    for (const char* name : {"Root", "Arm", "Arm", "Leg"}) {
        const platform::Ref<platform::GameObject> bone = platform::GameObject::Create(name);
        bone->transform().SetParent(parent, false);
        parent = &bone->transform();
    }
    platform::GameObject::Create("Attachment")->transform().SetParent(&model->transform(), false);
    const platform::Ref<FighterModelRig> rig = model->AddComponent<FighterModelRig>();
    rig->PlayerIndex = 0;
    rig->Bind();
    rig->FrameUpdate();
    (void)rig->GetBoneTransform(static_cast<int>(count) - 1);
    (void)rig->GetBoneTransform("Arm");
    for (const auto& t : model->GetComponentsInChildren<platform::Transform>(true))
        if (!Finite(*t)) __builtin_trap();
    platform::Object::DestroyImmediate(model.get());
    return 0;
}
