#include <gtest/gtest.h>

#include <fstream>

#include "game/framework/debug_log.h"
#include "game/framework/transform_util.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::LogType;
using platform::Ref;
using platform::Vector3;
using platform::testing::LogCapture;

constexpr const char* kPrefabPath = "Effects/Spark";

class InstantiateHelpersTest : public platform::testing::RuntimeTest {
protected:
    InstantiateHelpersTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = dataDir.path() / "resources";
        chosen.layerNames = {{9, "Effects"}};
        restart(std::move(chosen));
        const auto file = dataDir.path() / "resources" / (std::string(kPrefabPath) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"kind": "prefab", "root": {"name": "Spark",
            "transform": {"fields": {"localPosition": [1, 2, 3]}}}})";
        parent = GameObject::Create("parent");
        parent->transform().setPosition({10, 0, 0});
    }
    Ref<GameObject> parent;
};

TEST_F(InstantiateHelpersTest, InstantiateFromResourcesNamesAsThePathUnderTheParent) {
    Ref<GameObject> spark = TransformUtil::InstantiateFromResources(*parent, kPrefabPath, "Effects");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->name(), kPrefabPath);
    EXPECT_EQ(spark->transform().parent(), &parent->transform());
    EXPECT_EQ(spark->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(spark->layer(), 9);

    Ref<GameObject> placed = TransformUtil::InstantiateFromResources(parent->transform(), kPrefabPath, 4, 5, 6);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().parent(), &parent->transform());
    EXPECT_EQ(placed->transform().position(), Vector3(4, 5, 6));
    EXPECT_EQ(placed->layer(), 0);
}

TEST_F(InstantiateHelpersTest, InstantiateFromResourcesFailsQuietlyOnlyForAnEmptyPath) {
    LogCapture log;
    EXPECT_EQ(TransformUtil::InstantiateFromResources(*parent, "", "Effects"), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 0u);
    EXPECT_EQ(TransformUtil::InstantiateFromResources(*parent, "Effects/Missing", 0, 0, 0), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains(std::string(TransformUtil::kMissingResourceText) + "Effects/Missing"));
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(InstantiateHelpersTest, FindOrInstantiateReusesANamedObject) {
    Ref<GameObject> prefab = GameObject::Create("template");
    Ref<GameObject> made = TransformUtil::FindOrInstantiate("Manager", prefab);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, prefab);
    EXPECT_EQ(made->name(), "Manager");
    EXPECT_EQ(TransformUtil::FindOrInstantiate("Manager", prefab), made);
}

class Ticker : public platform::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class AssertPauseTest : public platform::testing::RuntimeTest {};

TEST_F(AssertPauseTest, AFailedAssertionKeepsADefaultRuntimeRunning) {
    Ref<Ticker> ticker = GameObject::Create("t")->AddComponent<Ticker>();
    tick();
    ticker->updates = 0;
    LogCapture log;
    DebugLog::Assert(false);
    tick(100);
    EXPECT_EQ(ticker->updates, 100);
    EXPECT_FALSE(runtime->isPaused());
}

TEST_F(AssertPauseTest, WithPauseOnBreakTheLoopPausesUntilResumed) {
    platform::RuntimeOptions chosen = options();
    chosen.pauseOnBreak = true;
    restart(std::move(chosen));
    Ref<Ticker> ticker = GameObject::Create("t")->AddComponent<Ticker>();
    tick();
    LogCapture log;
    DebugLog::Assert(false);
    tick(10);
    EXPECT_TRUE(runtime->isPaused());
    EXPECT_EQ(ticker->updates, 1);
    runtime->setPaused(false);
    tick(10);
    EXPECT_EQ(ticker->updates, 11);
}

}  // namespace
