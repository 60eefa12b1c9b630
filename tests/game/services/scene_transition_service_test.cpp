/*
 * Exercises scene changes from the call to the callback: the started and finished broadcasts, the
 * overlay's states and the answer given to the caller. The fixture registers two small scenes,
 * places the service and the object registry on a boot object, and counts both events. Tests then
 * run frames by hand and compare what was recorded, including the overlay's state at the very
 * moment of the callback. A single load removes the boot object together with the service, while
 * additive loads and unloads leave both in place.
 */
#include "game/services/scene_transition_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/loading_overlay.h"
#include "game/data/typed_object_registry.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// An overlay that remembers every state it was put into.
class RecordingOverlay : public platform::Behaviour, public ILoadingOverlay {
public:
    // Keeps the whole sequence, so a test can tell an overlay that was set to idle from one that
    // was never touched.
    void SetState(int state) override { states.push_back(state); }
    int get_State() const override { return states.empty() ? 0 : states.back(); }
    std::vector<int> states;
};

class SceneTransitionServiceTest : public platform::testing::RuntimeTest {
protected:
    SceneTransitionServiceTest() {
        // Only the scenes registered here exist, wherever the test runs.
        platform::RuntimeOptions chosen = options();
        chosen.sceneDirectory = dataDir.path() / "no-scenes";
        // Has to come before the objects below are created, since they belong to the runtime that
        // this call starts.
        restart(std::move(chosen));
        ServiceLocator::Clear();
        // Debug is left out on purpose: the failure test asks for it and must find nothing.
        for (const char* name : {"Menu", "Battle"}) {
            platform::SceneManager::RegisterScene(name,
                                                  [name] { GameObject::Create(std::string(name) + "Root"); });
        }
        // Stands for the caller's scene; whether it is still found tells a single load from an
        // additive one.
        const Ref<GameObject> root = GameObject::Create("BootRoot");
        service = root->AddComponent<SceneTransitionService>();
        ServiceLocator::Register<SceneTransitionService>(service);
        const Ref<TypedObjectRegistry> registry = root->AddComponent<TypedObjectRegistry>();
        ServiceLocator::Register<TypedObjectRegistry>(registry);
        overlay = GameObject::Create("Overlay")->AddComponent<RecordingOverlay>();
        registry->RegisterLoadingOverlay(*overlay);
        MessageHub::AddListener(SceneTransitionService::kTransitionStartedEvent, onStarted);
        MessageHub::AddListener(SceneTransitionService::kTransitionFinishedEvent, onFinished);
    }
    ~SceneTransitionServiceTest() override {
        // The listeners capture this fixture, so they are removed before its members are
        // destroyed. The same callback objects serve for adding and removing, which is why they
        // are members.
        MessageHub::RemoveListener(SceneTransitionService::kTransitionStartedEvent, onStarted);
        MessageHub::RemoveListener(SceneTransitionService::kTransitionFinishedEvent, onFinished);
        ServiceLocator::Clear();
    }

    SceneTransitionService::Callback Recorder() {
        return [this](bool done) {
            answers.push_back(done);
            // Read inside the callback, because by the time a test looks the overlay may have
            // moved on.
            stateAtCallback = overlay->get_State();
        };
    }

    Ref<SceneTransitionService> service;
    Ref<RecordingOverlay> overlay;
    std::vector<bool> answers;
    // Minus one is not a state set by these tests, so it means that no callback has run yet.
    int stateAtCallback = -1;
    int started = 0;
    int finished = 0;
    MessageCallback<> onStarted = [this] { ++started; };
    MessageCallback<> onFinished = [this] { ++finished; };
};

TEST_F(SceneTransitionServiceTest, GetAnswersTheRegisteredServiceAndRaisesWithoutOne) {
    EXPECT_EQ(&SceneTransitionService::Get(), service.get());
    ServiceLocator::Clear();
    EXPECT_THROW(SceneTransitionService::Get(), std::runtime_error);
}

TEST_F(SceneTransitionServiceTest, SceneNamesComeFromTheEnumerationAndAnOtherIdNamesNoScene) {
    EXPECT_EQ(SceneTransitionService::SceneName(SceneTransitionService::kBattleScene), "Battle");
    // The boot scene is the case where the constant and the scene's name differ.
    EXPECT_EQ(SceneTransitionService::SceneName(SceneTransitionService::kBootScene), "Start");
    EXPECT_EQ(SceneTransitionService::SceneName(SceneTransitionService::kMenuScene), "Menu");
    // An id outside the enumeration comes back as its decimal text.
    EXPECT_EQ(SceneTransitionService::SceneName(9), "9");
}

// The loaded scene replaces the caller's: nothing is told of its end, even after a started event.
TEST_F(SceneTransitionServiceTest, ASingleLoadNeverCallsBackNorBroadcastsFinished) {
    // The overlay would otherwise go with the replaced scene, and its list of states could not be
    // read at the end.
    platform::Object::DontDestroyOnLoad(&overlay->gameObject());
    service->LoadScene(SceneTransitionService::kMenuScene, Recorder(), true, 0);
    // Raised during the call itself, before any frame has run.
    EXPECT_EQ(started, 1);
    tick(4);
    EXPECT_TRUE(GameObject::Find("MenuRoot"));
    // The service is a component of this object, so it is gone as well and has nobody left to
    // answer for it.
    EXPECT_FALSE(GameObject::Find("BootRoot"));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(overlay->states.empty());
}

TEST_F(SceneTransitionServiceTest, AnAdditiveLoadWithoutBroadcastRaisesNoEventAndLeavesTheOverlayIdle) {
    service->LoadScene(SceneTransitionService::kBattleScene, Recorder(), false, 1);
    tick(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(GameObject::Find("BattleRoot"));
    EXPECT_TRUE(GameObject::Find("BootRoot"));
    EXPECT_EQ(started + finished, 0);
    // The idle state is set at the end of an additive load even though no transition state came
    // before it.
    EXPECT_EQ(overlay->states, std::vector<int>{ILoadingOverlay::kIdle});
}

TEST_F(SceneTransitionServiceTest, AFailedAdditiveLoadIsLoggedCallsBackFalseAndStillFinishes) {
    platform::testing::LogCapture log;
    service->LoadScene(SceneTransitionService::kDebugScene, Recorder(), true, 1);
    tick(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(overlay->states, std::vector<int>{ILoadingOverlay::kIdle});
    EXPECT_EQ(started, 1);
    // The finished event follows a failure too, so a listener that counts starts against finishes
    // stays balanced.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.contains("the scene Debug did not load"));
}

// The overlay shows the transition from the call until the caller has heard of the end.
TEST_F(SceneTransitionServiceTest, AnUnloadHoldsTheOverlayInItsTransitionStateUntilItEnds) {
    // Loaded through the scene manager and not the service, so the event counters and the overlay
    // are still untouched when the unload begins.
    platform::SceneManager::LoadScene("Battle", platform::LoadSceneMode::Additive);
    tick();
    ASSERT_TRUE(GameObject::Find("BattleRoot"));
    service->UnloadScene(SceneTransitionService::kBattleScene, Recorder(), true);
    EXPECT_EQ(overlay->get_State(), ILoadingOverlay::kTransition);
    EXPECT_EQ(started, 1);
    // Runs frame by frame up to the answer, checking that the overlay does not fall back to idle
    // in between.
    for (int i = 0; i < 4 && answers.empty(); ++i) {
        tick();
        if (answers.empty()) {
            EXPECT_EQ(overlay->get_State(), ILoadingOverlay::kTransition);
        }
    }
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Fixes the order at the end: the caller is told first, and the overlay goes idle after that.
    EXPECT_EQ(stateAtCallback, ILoadingOverlay::kTransition);
    EXPECT_EQ(overlay->states, (std::vector<int>{ILoadingOverlay::kTransition, ILoadingOverlay::kIdle}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(GameObject::Find("BattleRoot"));
}

TEST_F(SceneTransitionServiceTest, TheLoggedLoadTimeIsTheSumOfTheFrameTimesWhileTheLoadRuns) {
    const platform::AsyncOperation load = platform::AsyncOperation::Pending();
    // Replaces the real loader with an operation that the test finishes itself, so the number of
    // loading frames is known exactly.
    service->set_AdditiveLoader([&](std::string_view) { return load; });
    platform::testing::LogCapture log;
    service->LoadScene(SceneTransitionService::kBattleScene, Recorder(), false, 1);
    // The three frames before completion add up to 0.25 + 0.5 + 0.125 = 0.875. The later frames
    // are long, so counting one of them by mistake would change the text visibly.
    tick(1, 0.25f);
    tick(1, 0.5f);
    tick(1, 0.125f);
    load.complete();
    tick(1, 2.0f);  // the frame that sees it done adds nothing
    tick(1, 4.0f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(log.contains("SceneTransitionService: loaded Battle in 0.875 s")) << "load time";
}

// Without any overlay registered the transitions still end, with the registry's error.
TEST_F(SceneTransitionServiceTest, WithoutAnOverlayTheTransitionStillEnds) {
    // Empties the locator and puts back the same service with a new registry that has had no
    // overlay registered.
    ServiceLocator::Clear();
    ServiceLocator::Register<SceneTransitionService>(service);
    ServiceLocator::Register<TypedObjectRegistry>(
        GameObject::Create("Registry")->AddComponent<TypedObjectRegistry>());
    platform::testing::LogCapture log;
    service->LoadScene(SceneTransitionService::kBattleScene, Recorder(), true, 1);
    tick(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.contains(TypedObjectRegistry::kNoLoadingOverlay));
}

}  // namespace
