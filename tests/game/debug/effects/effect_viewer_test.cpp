// The effect viewer: stepping through its list, the second spawn point and the delayed second effect,
// replays, the light and material buttons, and the controls it draws for early and late entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle_fx/timed_effect_script.h"
#include "game/debug/effects/effect_names.h"
#include "game/debug/effects/effect_viewer.h"
#include "game/ui/ui_types.h"
#include "platform/anim/anim_types.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/render_settings.h"
#include "platform/ui/immediate_gui.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
namespace names = effect_viewer_names;

// Four effects with codes 0, 2, 1, 3 at the viewer (0, 0, 0) and spawn points at x = 1, 2, 3.
class EffectViewerTest : public platform::testing::RuntimeTest {
protected:
    EffectViewerTest() {
        platform::ImmediateGui::Reset();
        // The effects are copied through the type registry.
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        platform::RegisterAnimTypes(registry);
        platform::RegisterRenderTypes(registry);
        TimedEffectScript::RegisterType(registry);
        EffectViewer::RegisterType(registry);
        platform::RenderSettings::setAmbientLight(platform::RenderSettings::kDefaultAmbientLight);
        const Ref<GameObject> object = GameObject::Create("Viewer");
        object->SetActive(false);
        viewer = object->AddComponent<EffectViewer>();
        viewer->model = GameObject::Create("Model");
        viewer->model->AddComponent<platform::Animator>();
        for (int i = 1; i <= 3; ++i) {
            const Ref<GameObject> point = GameObject::Create("Point" + std::to_string(i));
            point->transform().setPosition(Vector3(static_cast<float>(i), 0, 0));
            (i == 1 ? viewer->spawnPoint1 : i == 2 ? viewer->spawnPoint2 : viewer->spawnPoint3) = point;
        }
        for (const char* name : {"Zero", "Two", "One", "Three"}) {
            const Ref<GameObject> prefab = GameObject::Create(name);
            prefab->SetActive(false);
            prefab->AddComponent<TimedEffectScript>()->speed = 6.0f;
            prefab->SetActive(true);
            prefabs.push_back(prefab);
        }
        viewer->effectPrefabs = prefabs;
        viewer->spawnCodes = {0, 2, 1, 3};
    }
    ~EffectViewerTest() override { platform::ImmediateGui::Reset(); }

    void Begin(int startIndex = 0) {
        viewer->startIndex = startIndex;
        viewer->gameObject().SetActive(true);
        tick();
    }
    void Press(const char* caption) {
        platform::ImmediateGui::PressButton(caption);
        tick();
    }
    std::string CurrentName() const {
        return viewer->get_Current() ? viewer->get_Current()->name() : std::string("none");
    }
    static std::vector<std::string> Drawn(platform::GuiCommand::Kind kind) {
        std::vector<std::string> texts;
        for (const auto& command : platform::ImmediateGui::LastPass(kind)) texts.push_back(command.text);
        return texts;
    }

    Ref<EffectViewer> viewer;
    std::vector<Ref<GameObject>> prefabs;
};

TEST_F(EffectViewerTest, SteppingWrapsAtBothEndsOfTheList) {
    Begin();
    EXPECT_EQ(viewer->get_Index(), 0);
    Press(names::kPrevious);
    EXPECT_EQ(viewer->get_Index(), 3) << "back from 0 to the last";
    EXPECT_EQ(CurrentName(), "Three(Clone)");
    EXPECT_EQ(viewer->get_Current()->transform().position(), Vector3(3, 0, 0)) << "code 3: spawn point 3";
    Press(names::kNext);
    EXPECT_EQ(viewer->get_Index(), 0) << "forward from the last to 0";
    EXPECT_EQ(viewer->get_Current()->transform().position(), Vector3(0, 0, 0)) << "code 0: the viewer";
    EXPECT_EQ(viewer->get_Current()->transform().parent(), &viewer->transform());
    const auto script = viewer->get_Current()->GetComponent<TimedEffectScript>();
    EXPECT_EQ(script->target, viewer->model) << "aimed at the model";
}

TEST_F(EffectViewerTest, CodeTwoShowsItsPointAndSpawnsTheSecondPrefabTwoSecondsLater) {
    Begin();
    EXPECT_FALSE(viewer->spawnPoint2->activeSelf());
    Press(names::kNext);
    EXPECT_TRUE(viewer->spawnPoint2->activeSelf());
    EXPECT_EQ(viewer->get_Current()->transform().position(), Vector3(2, 0, 0));
    tick(6);  // 1.5 s after the change
    EXPECT_FALSE(viewer->get_Secondary()) << "not before 2 s";
    tick(3);
    ASSERT_TRUE(viewer->get_Secondary());
    EXPECT_EQ(viewer->get_Secondary()->name(), "Two(Clone)") << "the list's second prefab";
    EXPECT_EQ(viewer->get_Secondary()->transform().position(), Vector3(0, 0, 0)) << "at the viewer";

    Press(names::kNext);
    EXPECT_FALSE(viewer->spawnPoint2->activeSelf()) << "code 1 hides it";
    EXPECT_FALSE(viewer->get_Secondary()) << "a change removes the second effect";
}

TEST_F(EffectViewerTest, AChangeWithinTwoSecondsCancelsTheSecondSpawn) {
    Begin();
    Press(names::kNext);
    tick(4);
    Press(names::kPrevious);
    tick(12);
    EXPECT_FALSE(viewer->get_Secondary());
    int clones = 0;
    for (const Ref<GameObject>& object : platform::Object::FindObjectsOfType<GameObject>())
        if (object->name() == "Two(Clone)") ++clones;
    EXPECT_EQ(clones, 0);
}

TEST_F(EffectViewerTest, AFinishedEffectReappearsAtItsSpawnPositionOnTheNextFrame) {
    Begin(2);
    const Ref<GameObject> current = viewer->get_Current();
    current->transform().setPosition(Vector3(9, 9, 9));
    for (int round = 0; round < 2; ++round) {
        current->GetComponent<TimedEffectScript>()->Finish();
        EXPECT_FALSE(current->activeSelf());
        tick();
        EXPECT_TRUE(current->activeSelf()) << round;
        EXPECT_EQ(current->transform().position(), Vector3(1, 0, 0)) << "code 1: spawn point 1";
    }
}

TEST_F(EffectViewerTest, LightsDimAndComeBackAndMaterialsSwapInTurn) {
    viewer->sceneLight = GameObject::Create("Light")->AddComponent<platform::Light>();
    viewer->sceneLight->setIntensity(0.8f);
    const Ref<platform::MeshRenderer> a = GameObject::Create("A")->AddComponent<platform::MeshRenderer>();
    const Ref<platform::MeshRenderer> b = GameObject::Create("B")->AddComponent<platform::MeshRenderer>();
    viewer->rendererA = a;
    viewer->rendererB = b;
    for (int i = 0; i < 3; ++i) viewer->materials.push_back(platform::Material::Create(platform::Shader::Find("Standard")));
    Begin();
    Press(names::kLights);
    EXPECT_EQ(viewer->sceneLight->intensity(), 0.0f);
    EXPECT_EQ(platform::RenderSettings::ambientLight(), EffectViewer::kDimAmbient);
    Press(names::kLights);
    EXPECT_EQ(viewer->sceneLight->intensity(), 0.8f);
    EXPECT_EQ(platform::RenderSettings::ambientLight(), platform::RenderSettings::kDefaultAmbientLight);
    Press(names::kMaterials);
    EXPECT_EQ(a->sharedMaterial(), viewer->materials[1]);
    EXPECT_EQ(b->sharedMaterial(), viewer->materials[2]);
    Press(names::kMaterials);
    EXPECT_EQ(a->sharedMaterial(), viewer->materials[0]);
    EXPECT_EQ(b->sharedMaterial(), viewer->materials[0]);
}

TEST_F(EffectViewerTest, TheSpeedAndFollowControlsDriveTheEffectUpToEntrySixteen) {
    Begin();
    EXPECT_EQ(viewer->effectSpeed, 6.0f) << "taken from the spawned effect";
    platform::ImmediateGui::SetSlider(names::kSpeedSlider, 12.0f);
    tick();
    EXPECT_EQ(viewer->get_Current()->GetComponent<TimedEffectScript>()->speed, 12.0f);
    Press(names::kFollow);
    EXPECT_TRUE(viewer->get_Follow());
    tick();
    EXPECT_TRUE(viewer->model->GetComponent<platform::Animator>()->enabled()) << "follow drives the animator";
    EXPECT_TRUE(viewer->get_Current()->GetComponent<TimedEffectScript>()->followTarget);
    EXPECT_EQ(Drawn(platform::GuiCommand::Kind::Toggle), std::vector<std::string>{names::kFollow});

    // Past index 15 only the selection, the name and the light and material buttons are drawn.
    for (int i = 0; i < 13; ++i) viewer->effectPrefabs.push_back(prefabs[0]);
    viewer->spawnCodes.resize(viewer->effectPrefabs.size(), 0);
    for (int i = 0; i < 16; ++i) viewer->ChangeSelection(1);
    tick();
    EXPECT_EQ(viewer->get_Index(), 16);
    EXPECT_EQ(Drawn(platform::GuiCommand::Kind::Button),
              (std::vector<std::string>{names::kPrevious, names::kNext, names::kLights, names::kMaterials}));
    EXPECT_TRUE(Drawn(platform::GuiCommand::Kind::Toggle).empty());
    EXPECT_TRUE(Drawn(platform::GuiCommand::Kind::Slider).empty());
    EXPECT_EQ(Drawn(platform::GuiCommand::Kind::Label), std::vector<std::string>{"Effect: Zero"});
}

TEST_F(EffectViewerTest, AnEffectWithoutItsScriptIsSpawnedAndAnOutOfRangeCodeSpawnsNothing) {
    const Ref<GameObject> bare = GameObject::Create("Bare");
    viewer->effectPrefabs = {bare, prefabs[1]};
    viewer->spawnCodes = {1, 7};
    Begin();
    ASSERT_TRUE(viewer->get_Current());
    EXPECT_EQ(viewer->get_Current()->transform().position(), Vector3(1, 0, 0));
    Press(names::kNext);
    EXPECT_FALSE(viewer->get_Current()) << "code 7 spawns nothing";
}

}  // namespace
