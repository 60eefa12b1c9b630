// Lightmap binding of a loaded stage: the records captured from the scene, the indexes and
// scale-offsets put back on the renderers, the property blocks, and the errors that stop a pass.
#include "game/battle_fx/rendering/lightmap_binding.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/battle_render_names.h"
#include "platform/core/game_object.h"
#include "platform/render/lightmap_settings.h"
#include "platform/render/renderer.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;
using platform::Vector4;

class LightmapBindingTest : public platform::testing::RuntimeTest {
protected:
    LightmapBindingTest() {
        // The live mode starts at 0 and the data asks for 2, so a test can tell whether applying
        // the data changed the mode.
        platform::LightmapSettings::setLightmapsMode(0);
        data = platform::ScriptableObject::CreateInstance<LightmapBindingData>();
        data->lightmapsMode = 2;
    }
    // Makes a named object with a mesh renderer and no lightmap. The name matters because records
    // refer to their objects by name.
    static Ref<platform::Renderer> Stage(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<platform::MeshRenderer>();
    }
    Ref<LightmapBindingData> data;
};

TEST_F(LightmapBindingTest, OfTwoObjectsOfOneNameTheFirstGetsEveryRecord) {
    const Ref<platform::Renderer> first = Stage("Rock");
    const Ref<platform::Renderer> second = Stage("Rock");
    // Records are applied in order and both "Rock" records resolve to the first object, so the
    // later one wins: index 2 with its own scale-offset. A name that is not in the scene is
    // skipped and the pass still succeeds.
    data->records = {{"Rock", 1, {0.5f, 0.5f, 0, 0}}, {"Rock", 2, {0.25f, 0.25f, 0.5f, 0.5f}}, {"Missing", 0, {}}};
    EXPECT_TRUE(data->ApplyIndexes());
    EXPECT_EQ(first->lightmapIndex(), 2);
    EXPECT_EQ(first->lightmapScaleOffset(), Vector4(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(second->lightmapIndex(), -1);
    EXPECT_EQ(platform::LightmapSettings::lightmapsMode(), 2);
}

TEST_F(LightmapBindingTest, AStageWithoutLightmappedRenderersOnlySetsTheMode) {
    const Ref<platform::Renderer> plain = Stage("Plain");
    // Capture reads the live mode, so this 1 replaces the 2 from the fixture.
    platform::LightmapSettings::setLightmapsMode(1);
    data->Capture();
    EXPECT_TRUE(data->records.empty());
    EXPECT_EQ(data->lightmapsMode, 1);
    // Moved away from the captured value, so that the 1 found afterwards must come from
    // ApplyIndexes.
    platform::LightmapSettings::setLightmapsMode(0);
    EXPECT_TRUE(data->ApplyIndexes());
    EXPECT_EQ(platform::LightmapSettings::lightmapsMode(), 1);
    EXPECT_EQ(plain->lightmapIndex(), -1);
}

TEST_F(LightmapBindingTest, CaptureRecordsTheLightmappedRenderers) {
    const Ref<platform::Renderer> lit = Stage("Lit");
    // Index 0 is a valid lightmap and has to be recorded; a renderer without a lightmap has -1, as
    // "Unlit" does here.
    lit->setLightmapIndex(0);
    lit->setLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0});
    Stage("Unlit");
    data->Capture();
    ASSERT_EQ(data->records.size(), 1u);
    EXPECT_EQ(data->records[0].objectName, "Lit");
    EXPECT_EQ(data->records[0].scaleOffset, Vector4(0.5f, 0.5f, 0.25f, 0));
}

TEST_F(LightmapBindingTest, TheBinderSetsIndexesAndPropertyBlocksOnStart) {
    const Ref<platform::Renderer> lit = Stage("Lit");
    // The unique_ptr owns the texture and the data refers to it, so the map has to stay in scope
    // through the checks below.
    const auto map = std::make_unique<platform::Texture2D>(4, 4, "lightmap");
    data->textures = {Ref<platform::Texture2D>(map.get())};
    data->records = {{"Lit", 0, {0.5f, 0.5f, 0.25f, 0}}};
    const Ref<LightmapBinder> binder = platform::GameObject::Create("Stage")->AddComponent<LightmapBinder>();
    binder->data = data;
    // The binder does its work on start, which is why its data is assigned before this tick.
    tick();
    EXPECT_EQ(lit->lightmapIndex(), 0);
    EXPECT_EQ(lit->propertyBlock().GetTexture(BattleRenderNames::kLightmapTextureProperty), map.get());
    EXPECT_EQ(lit->propertyBlock().GetVector(BattleRenderNames::kLightmapScaleOffsetProperty), Vector4(0.5f, 0.5f, 0.25f, 0));
}

TEST_F(LightmapBindingTest, AFoundObjectWithoutARendererOrAnIndexBeyondTheTexturesStopsThePass) {
    platform::GameObject::Create("Bare");
    const Ref<platform::Renderer> later = Stage("Later");
    // "Bare" comes first on purpose: it exists but has no renderer, so the pass ends there and the
    // valid "Later" record is not reached.
    data->records = {{"Bare", 0, {}}, {"Later", 0, {}}};
    platform::testing::LogCapture log;
    EXPECT_FALSE(data->ApplyIndexes());
    EXPECT_EQ(later->lightmapIndex(), -1);
    EXPECT_EQ(platform::LightmapSettings::lightmapsMode(), 0) << "the mode is not set";

    // Index 3 with an empty texture list. This time the object and its renderer are found, so the
    // index is what stops the pass.
    data->records = {{"Later", 3, {}}};
    const Ref<LightmapBinder> binder = platform::GameObject::Create("Stage")->AddComponent<LightmapBinder>();
    binder->data = data;
    EXPECT_FALSE(binder->ApplyPropertyBlocks());
    EXPECT_TRUE(later->propertyBlock().isEmpty());
    // One error from each of the two failed passes.
    EXPECT_EQ(log.count(platform::LogType::Error), 2u);
}

}  // namespace
