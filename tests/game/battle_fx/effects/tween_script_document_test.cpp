// Tween scripts as prefab documents: the samples, the version-0 fixture, and data of the wrong shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/battle_fx/effects/tween_script_player.h"
#include "game/battle_fx/effects/tween_script_types.h"
#include "platform/audio/audio_types.h"
#include "platform/core/core_types.h"
#include "platform/core/document_error.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_ops.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;

// A file that cannot be opened gives an empty string and no error here, so a wrong name or
// BATTLE_SOURCE_DIR shows up later, in what Load makes of the empty text.
std::string ReadSample(const char* name) {
    std::ifstream file(std::filesystem::path(BATTLE_SOURCE_DIR) / "data/battle_fx/tweens" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Takes documents along the whole route from JSON text to a live player: parse, build the prefab,
// instantiate a copy, and fetch the player from it. The tests then check the fields on that copy.
class TweenScriptDocumentTest : public platform::testing::RuntimeTest {
protected:
    TweenScriptDocumentTest() {
        // Documents name their component types by string, such as "TweenScriptPlayer", so the
        // types must be registered before a test calls Load. The constructor runs again for every
        // test, and these calls with it.
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        platform::RegisterCoreTypes(registry);
        platform::RegisterRenderTypes(registry);
        platform::audio::RegisterAudioTypes(registry);
        RegisterTweenScriptTypes(registry);
    }
    // The name goes to both the parser and the prefab loader. The result is null when the root
    // object has no TweenScriptPlayer, which is why callers assert it before use. Errors in the
    // document leave as exceptions.
    Ref<TweenScriptPlayer> Load(const std::string& text, const std::string& name) {
        platform::GameObject& prefab =
            platform::DocumentLoader::LoadPrefab(platform::DocumentLoader::Parse(text, name), name);
        Ref<platform::GameObject> copy = platform::Object::Instantiate(Ref<platform::GameObject>(prefab));
        return copy->GetComponent<TweenScriptPlayer>();
    }
};

TEST_F(TweenScriptDocumentTest, TheSampleScriptLoadsWholeAndPlays) {
    Ref<TweenScriptPlayer> player = Load(ReadSample("sample_tween_script.json"), "sample_tween_script.json");
    ASSERT_TRUE(player);
    // The sizes are asserted, not just expected, because the lines below index into the groups and
    // tracks and must not run on shorter data.
    ASSERT_EQ(player->groups.size(), 2u);
    EXPECT_TRUE(player->repeat);
    const TweenGroupData& pulse = player->groups[1];
    EXPECT_TRUE(pulse.Repeat);
    EXPECT_EQ(pulse.RepeatCount, 3);
    ASSERT_EQ(pulse.Tracks.size(), 2u);
    EXPECT_EQ(pulse.Tracks[0].LoopType, platform::Tween::kEasePingPong);
    EXPECT_EQ(pulse.Tracks[1].Color, (platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(player->groups[0].Tracks[2].Curve.keys().size(), 2u);
    // 4 x 0.25 s is one second. Nothing here calls Build, so the count of 1 comes from the player
    // building its own script, and the script's repeat has not come round yet.
    tick(4, 0.25f);
    EXPECT_EQ(player->BuildCount(), 1);
    EXPECT_GT(player->transform().position().y, 0.0f);
    EXPECT_FALSE(platform::Tween::TweensOf(player->gameObject()).empty());
}

TEST_F(TweenScriptDocumentTest, VersionZeroDataIsUpgradedWhenThePlayerWakes) {
    // The capture has to exist before Load: no frame runs in this test, so the upgrade and its log
    // line happen while the copy is being instantiated.
    platform::testing::LogCapture log;
    Ref<TweenScriptPlayer> player =
        Load(ReadSample("version0_tween_script.json"), "version0_tween_script.json");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->dataVersion, 220);
    // The upgrade fills in both the operation's name and its numeric kind, and the two must agree.
    EXPECT_EQ(player->groups[0].Tracks[0].OperationName, "move");
    EXPECT_EQ(player->groups[0].Tracks[0].Kind, platform::TweenOps::kMove);
    EXPECT_EQ(player->groups[0].Tracks[1].Kind, platform::TweenOps::kRotateY);
    EXPECT_TRUE(log.contains("upgraded to operation moveSplineLocal"));
}

TEST_F(TweenScriptDocumentTest, DataOfTheWrongShapeFailsWithADocumentErrorNamingTheField) {
    // The document is valid JSON with known field names; the one thing wrong is a string where
    // Duration needs a number.
    const std::string bad = R"({"kind": "prefab", "root": {"name": "Bad", "components": [
        {"type": "TweenScriptPlayer", "fields": {"groups": [{"Tracks": [{"Duration": "long"}]}]}}]}})";
    try {
        Load(bad, "bad");
        // FAIL records the failure and returns from the test, so the catch below handles just what
        // Load throws. An exception of another type passes the catch and googletest reports it as
        // a failure.
        FAIL() << "loaded";
    } catch (const platform::DocumentError& error) {
        EXPECT_NE(std::string(error.what()).find("Duration"), std::string::npos) << error.what();
    }
}

}  // namespace
