// Request names: path normalising, the location rules, refused names, and the handle store.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/bridge/battle_resource_codes.h"
#include "game/battle/load_request_store.h"
#include "game/battle/resource_name_analysis.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

struct PathCase {
    const char* in;
    const char* out;
};

class NormalizePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(NormalizePathTest, KeepsWhatItIsGiven) {
    EXPECT_EQ(BattleNativeBridge::NormalizePath(GetParam().in), GetParam().out);
}

// Dot segments are dropped and each ".." cancels the segment before it, so "a/./b/../c" becomes
// "a/c". In "x/../../y" the x uses up the first ".." and the second has nothing left to cancel, so
// it stays in front. Empty segments and a trailing slash survive, and a path that cancels out
// completely gives an empty string, not ".".
INSTANTIATE_TEST_SUITE_P(Paths, NormalizePathTest,
                         testing::Values(PathCase{"a/./b/../c", "a/c"}, PathCase{"a//b", "a//b"},
                                         PathCase{"x/../../y", "../y"}, PathCase{"../x", "../x"},
                                         PathCase{"", ""}, PathCase{"./a/", "a/"}, PathCase{"a/..", ""}));

constexpr int32_t kModel = BattleResourceCodes::kModelCode;
const int32_t kVoice = BattleResourceCodes::Code(BattleResourceCodes::kVoiceIndex);
const int32_t kPack = BattleResourceCodes::Code(BattleResourceCodes::kPackIndex);

struct RuleCase {
    int32_t type;
    const char* name;
    // False in the pack rows and true in the model and voice rows. Where a bundle is found, the
    // pack rows expect an asset name ending in ".bytes" and the others expect the last path
    // segment as it stands.
    bool keep;
    // Empty when no rule places the name in a bundle.
    std::optional<BundleLocation> expected;
};

class LocationRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(LocationRuleTest, TheFirstRuleThatAppliesPlacesTheName) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(ResourceNameAnalysis::Choose(c.type, c.name, c.keep), c.expected) << c.name;
}

// A marker alone does not place a name when its rule needs a number: "data/@charamotion_002" gives
// "chara_002", but "data/@chara" gives nothing. The digits count as written, so "Sound_Voice_002"
// is placed and "Sound_Voice_2" is not.
INSTANTIATE_TEST_SUITE_P(
    Rules, LocationRuleTest,
    testing::Values(
        // Effects, and the shared set for an effect name that also holds the local marker.
        RuleCase{kPack, "fx/@effect/spark", false, BundleLocation{"battle_effects", "spark.bytes"}},
        RuleCase{kPack, "fx/@effect/local/@shared/set004/glow", false,
                 BundleLocation{"chara_set004", "glow.bytes"}},
        RuleCase{kPack, "@effect/local/glow", false, std::nullopt},
        // Camera data without a set: no bundle.
        RuleCase{kPack, "@camera/intro", false, std::nullopt},
        RuleCase{kPack, "@camera/set001/intro", false, BundleLocation{"chara_set001", "intro.bytes"}},
        // Character data.
        RuleCase{kPack, "data/@charamotion_002", false, BundleLocation{"chara_002", "@charamotion.bytes"}},
        RuleCase{kPack, "data/@chara", false, std::nullopt},
        // The system tables by exact name.
        RuleCase{kPack, "@system/table", false, BundleLocation{"battle_system", "system_table.bytes"}},
        RuleCase{kPack, "@system/params", false, BundleLocation{"battle_system", "system_params.bytes"}},
        RuleCase{kPack, "x/@system/params", false, std::nullopt},
        // Models, costumes and held items.
        RuleCase{kModel, "Char/Char_002", true, BundleLocation{"chara_002", "Char_002"}},
        RuleCase{kModel, "Char/Char_002_01", true, BundleLocation{"chara_002", "Char_002_01"}},
        RuleCase{kModel, "item/sword", true, BundleLocation{"battle_items", "sword"}},
        RuleCase{kModel, "Char/Hero", true, std::nullopt},
        // Voices.
        RuleCase{kVoice, "Sound_Voice_002", true, BundleLocation{"chara_002", "Sound_Voice_002"}},
        RuleCase{kVoice, "Sound_Voice_2", true, std::nullopt},
        // The engine's data names come from the resources.
        RuleCase{kPack, "packfile/common", false, std::nullopt},
        RuleCase{kPack, "Char/Char_002", false, std::nullopt}));

struct RefusalCase {
    const char* name;
    bool refused;
};

class RefusedNameTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedNameTest, NamesThatLeaveTheRootAreRefused) {
    EXPECT_EQ(ResourceNameAnalysis::IsRefused(GetParam().name), GetParam().refused) << GetParam().name;
}

// What counts is where the path ends up, not whether it holds "..": "a/../b" stays inside as "b"
// and is accepted, while "x/../../y" comes out as "../y" and is refused. Absolute paths,
// backslashes and control characters such as tab and 0x7f are refused as well.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         testing::Values(RefusalCase{"../x", true}, RefusalCase{"/x", true},
                                         RefusalCase{"a\\b", true}, RefusalCase{"x/../../y", true},
                                         RefusalCase{"a\tb", true}, RefusalCase{"a\x7f", true},
                                         RefusalCase{"a/../b", false}, RefusalCase{"packfile/common", false},
                                         RefusalCase{"a//b", false}, RefusalCase{"item/sword", false}));

TEST(RefusedName, ANulInsideTheNameIsRefused) {
    // The explicit length of 3 keeps the NUL and the "b" in the view; built from the bare literal,
    // the view would stop at "a" and test a different name.
    EXPECT_TRUE(ResourceNameAnalysis::IsRefused(std::string_view("a\0b", 3)));
}

class LoadRequestStoreTest : public platform::testing::RuntimeTest {
protected:
    // The counter is static and outlives each store, so it goes back to 0 here; the exact handles
    // expected below depend on it.
    LoadRequestStoreTest() { LoadRequestStore::HandleCounter = 0; }
    LoadRequestStore store;
};

TEST_F(LoadRequestStoreTest, HandlesComeFromOneCounterAndWrapSkippingFiledOnes) {
    LoadRequestStore other;
    const platform::Ref<platform::GameObject> a = platform::GameObject::Create("a");
    EXPECT_EQ(store.AddAsset(a), 0);
    EXPECT_EQ(other.AddScene("s"), 1) << "one counter for every store";
    EXPECT_EQ(store.AddAsset(a), 2);
    // The counter holds the next handle to give out, so the largest int32 is itself handed out
    // before the wrap to 0.
    LoadRequestStore::HandleCounter = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(store.AddAsset(a), std::numeric_limits<int32_t>::max());
    // 0 is filed in this store and skipped; 1 is filed only in the other one.
    EXPECT_EQ(store.AddAsset(a), 1);
}

TEST_F(LoadRequestStoreTest, AssetsResolveUntilReleased) {
    const platform::Ref<platform::GameObject> a = platform::GameObject::Create("a");
    const int32_t handle = store.AddAsset(a);
    EXPECT_EQ(store.GetAsset(handle).get(), a.get());
    EXPECT_FALSE(store.GetAsset(handle + 1));
    store.Release(handle);
    EXPECT_FALSE(store.GetAsset(handle));
    // Releasing a handle that is already gone must leave the store as it was.
    store.Release(handle);
    EXPECT_EQ(store.Count(), 0u);
}

TEST_F(LoadRequestStoreTest, ReleasingASceneHandleUnloadsTheSceneOnce) {
    int built = 0;
    platform::SceneManager::RegisterScene("s_release", [&] {
        ++built;
        platform::GameObject::Create("s_release_root");
    });
    platform::SceneManager::LoadScene("s_release", platform::LoadSceneMode::Additive);
    // The load takes effect during the frame, so the scene is checked after a tick; the unload
    // below is waited for in the same way.
    tick();
    ASSERT_TRUE(platform::SceneManager::GetSceneByName("s_release").isLoaded());
    const int32_t handle = store.AddScene("s_release");
    EXPECT_TRUE(store.HasScene(handle));
    store.Release(handle);
    EXPECT_FALSE(store.HasScene(handle));
    tick();
    EXPECT_FALSE(platform::SceneManager::GetSceneByName("s_release").isLoaded());
    // Loaded again by someone else: a second release of the old handle must not unload it.
    platform::SceneManager::LoadScene("s_release", platform::LoadSceneMode::Additive);
    tick();
    store.Release(handle);
    tick();
    EXPECT_TRUE(platform::SceneManager::GetSceneByName("s_release").isLoaded());
    // Both loads ran the builder, so the scene still loaded above is the second one and not a
    // leftover of the first.
    EXPECT_EQ(built, 2);
}

}  // namespace
