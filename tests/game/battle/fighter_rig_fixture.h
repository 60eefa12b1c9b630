#pragma once
// A battle scene and host over the recording fake, with a fake bone feed of two bones ("Root" and its
// child "Arm") and the bridge's bone-name list to match: what the fighter rig and the lighting read.
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/primitive_prefab.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/fake_bone_feed.h"

namespace fighter_rig_testing {

class RigSceneTest : public platform::testing::RuntimeTest {
protected:
    RigSceneTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        feed.names = {"Root", "Arm"};
        feed.parents = {-1, 0};
        feed.Install(engine);
        savedBoneNames = BattleNativeBridge::BoneNames();
        // No resource requests: the host's resource loop waits instead of serving request 0.
        engine.on(&BattleCorePollResourceRequest, [](int*, const char**, int*) { return -1; });
        BattleNativeBridge::SetBoneNames(feed.names);
        scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        BattleNativeBridge::CreateInstance(platform::PrimitivePrefab::Line(),
                                           platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Sphere),
                                           platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cylinder),
                                           platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cube));
    }
    void TearDown() override {
        BattleNativeBridge::Shutdown();
        RuntimeTest::TearDown();
        // The bone-name list is the process's: the next test finds the host's own again.
        BattleNativeBridge::SetBoneNames(savedBoneNames);
    }

    BattleNativeBridge& host() { return *BattleNativeBridge::get_Instance(); }

    // A root with the given children chain; each name becomes one object under the previous one.
    static platform::Ref<platform::GameObject> Chain(const std::string& rootName, const std::vector<std::string>& names) {
        platform::Ref<platform::GameObject> root = platform::GameObject::Create(rootName);
        platform::Transform* parent = &root->transform();
        for (const std::string& name : names) {
            const platform::Ref<platform::GameObject> child = platform::GameObject::Create(name);
            child->transform().SetParent(parent, false);
            parent = &child->transform();
        }
        return root;
    }

    FakeBattleCore engine;
    FakeBoneFeed feed;
    std::vector<std::string> savedBoneNames;
    platform::Ref<BattleSceneController> scene;
};

}  // namespace fighter_rig_testing
