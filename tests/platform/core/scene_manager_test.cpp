/*
 * Checks how scenes are loaded, unloaded and made active, and in which order objects and listeners
 * hear of it. Load and unload requests are queued and take effect in the next tick(), so the tests
 * make a request, tick, then look. Each registered scene builds one root object whose Recorder
 * writes its callbacks into a shared journal, and comparing that journal with a fixed list pins
 * the order. Errors are counted through a log capture, since a bad request is logged, not thrown.
 */
#include "platform/core/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/journal.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneManagerTest : public RuntimeTest {
protected:
    // Scene "Menu" gets a root named "MenuRoot" that records under the name "Menu". The builder
    // runs long after the loop has ended, so it copies name; the pointer stays valid because it
    // points to a string literal.
    SceneManagerTest() {
        for (const char* name : {"Menu", "Battle", "Overlay"}) {
            SceneManager::RegisterScene(name, [this, name] {
                GameObject::Create(std::string(name) + "Root")->AddComponent<Recorder>(&journal, name);
            });
        }
    }
    // Recorders hold a pointer to this and still write during shutdown. The base TearDown ends the
    // runtime before this member is destroyed, and a fixture that overrides TearDown must keep
    // that order.
    Journal journal;
};

TEST_F(SceneManagerTest, SingleLoadReplacesTheSceneAtTheNextFrame) {
    Ref<GameObject> old = GameObject::Create("old");
    old->AddComponent<Recorder>(&journal, "old");
    const Scene first = SceneManager::GetActiveScene();
    // Drops what "old" recorded while being set up, so the list below starts with its teardown.
    journal.clear();

    SceneManager::LoadScene("Menu");
    EXPECT_THAT(journal, IsEmpty());  // not yet
    EXPECT_TRUE(old);

    std::vector<std::string> changes;
    // The listener writes into the same journal as the recorders, which places the notice among
    // their callbacks.
    SceneManager::sceneChanged().connect([&](const Scene& previous, const Scene& next) {
        changes.push_back(previous.name() + "->" + next.name());
        journal.push_back("sceneChanged");
    });
    tick();
    // Old objects go first, then the change notice, then the new scene wakes and runs its frame.
    EXPECT_THAT(journal, ElementsAre("old.OnDisable", "old.OnDestroy", "sceneChanged", "Menu.Awake",
                                     "Menu.OnEnable", "Menu.Start", "Menu.Update", "Menu.LateUpdate"));
    EXPECT_THAT(changes, ElementsAre("Untitled->Menu"));
    // The Ref and the Scene handle both outlive what they refer to and must report it as gone.
    EXPECT_FALSE(old);
    EXPECT_FALSE(first.isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(GameObject::Find("MenuRoot")->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneManagerTest, KeptObjectsSurviveSingleLoads) {
    Ref<GameObject> keeper = GameObject::Create("keeper");
    Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&keeper->transform());
    Object::DontDestroyOnLoad(child.get());  // applies to the whole hierarchy from its root
    SceneManager::LoadScene("Menu");
    tick();
    SceneManager::LoadScene("Battle");
    tick();
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(child);
    // Only the child was marked, yet its root has moved too. The holding scene is left out of
    // sceneCount(), which therefore stays at 1.
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
    SceneManager::LoadScene("Menu");
    tick();
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    tick();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load does not take over the active role; the new objects still belong to their
    // own scene.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    Ref<GameObject> overlay = GameObject::Find("OverlayRoot");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->scene().name(), "Overlay");

    int changes = 0;
    SceneManager::sceneChanged().connect([&](const Scene&, const Scene&) { ++changes; });
    SceneManager::UnloadScene("Overlay");
    tick();
    EXPECT_FALSE(overlay);
    EXPECT_EQ(changes, 0);  // the active scene stayed

    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    tick();
    // Here the active scene itself is unloaded, so the role passes to the one that remains and
    // listeners hear of it once. The counter was still 0 after the additive load just before.
    SceneManager::UnloadScene("Menu");
    tick();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Overlay");
}

TEST_F(SceneManagerTest, ALoadedSceneBecomesActiveAndTakesTheNewObjects) {
    SceneManager::LoadScene("Menu");
    tick();
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    tick();
    std::vector<std::string> changes;
    SceneManager::sceneChanged().connect([&](const Scene& previous, const Scene& next) {
        changes.push_back(previous.name() + "->" + next.name());
    });
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Overlay")));
    // Choosing the scene that is already active succeeds but sends no second notice.
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Overlay")));
    EXPECT_THAT(changes, ElementsAre("Menu->Overlay"));
    EXPECT_EQ(GameObject::Create("made")->scene().name(), "Overlay");

    LogCapture log;
    // Two ways to fail, a name that isn't loaded and an empty handle: each returns false, logs one
    // error and leaves the active scene alone.
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Battle")));  // not loaded
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene{}));
    EXPECT_EQ(log.count(LogType::Error), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Overlay");
}

TEST_F(SceneManagerTest, TheTargetFrameRateIsKeptForTheHost) {
    // -1 is the value before anything sets a rate.
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::setTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST_F(SceneManagerTest, BadRequestsAreLoggedAndChangeNothing) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    SceneManager::UnloadScene("Battle");    // not loaded
    SceneManager::UnloadScene("Untitled");  // the only one
    // The tick would carry out anything wrongly queued, so the checks after it cover delayed
    // effects as well as immediate ones.
    tick();
    EXPECT_EQ(log.count(LogType::Error), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(SceneManagerTest, ListenerErrorDoesNotStopTheLoad) {
    LogCapture log;
    // The exception is caught and logged under LogType::Exception, and the scene's objects are
    // still built although the notice comes before them.
    SceneManager::sceneChanged().connect(
        [](const Scene&, const Scene&) { throw std::runtime_error("listener"); });
    SceneManager::LoadScene("Battle");
    tick();
    EXPECT_TRUE(GameObject::Find("BattleRoot"));
    EXPECT_EQ(log.count(LogType::Exception), 1u);
}

}  // namespace
}  // namespace platform::testing
