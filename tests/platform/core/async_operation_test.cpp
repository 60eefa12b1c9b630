/*
 * Runs coroutines that await a scene load or a hand-written enumerator, and checks the frame in
 * which each one resumes. The coroutines write what they saw into structs or ints owned by the
 * test, which reads them after ticking. StartCoroutine runs the body at once up to its first real
 * wait, so the frame counts start with the calling frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/async_operation.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "tests/platform/core/test_types.h"

namespace platform::testing {
namespace {

class Host : public Behaviour {};

// Steps answer the listed results in turn; each step records its frame.
class Steps : public Enumerator {
public:
    explicit Steps(std::vector<bool> answers) : answers_(std::move(answers)) {}
    // The frame is noted even for the step that answers false. Once the list runs out the answer
    // is false, so a surplus step ends the wait but still shows up in frames.
    bool MoveNext() override {
        frames.push_back(Time::frameCount());
        const bool more = next_ < answers_.size() && answers_[next_];
        ++next_;
        return more;
    }
    std::vector<int> frames;

private:
    std::vector<bool> answers_;
    std::size_t next_ = 0;
};

using AsyncOperationTest = DocumentTest;

// The starting values cannot come from a finished load: awakes stays -1 if the coroutine never
// resumed and becomes -2 if it resumed but found no Fighter.
struct ArenaSeen {
    int awakes = -1;
    float progress = -1.0f;
    bool done = false;
    int completions = 0;
};

// Coroutine parameters live in the frame; lambda captures would not outlive the call.
Routine AwaitArena(ArenaSeen* seen) {
    AsyncOperation operation = SceneManager::LoadSceneAsync("Arena");
    // Hooked up before the await, so the callback is in place when the load completes.
    operation.onCompleted([seen] { ++seen->completions; });
    EXPECT_FALSE(operation.isDone());
    co_await operation;
    Ref<GameObject> fighter = GameObject::Find("Fighter");
    seen->awakes = fighter ? fighter->GetComponent<Probe>()->awakes : -2;
    seen->done = operation.isDone();
    seen->progress = operation.progress();
}

Routine AwaitSteps(Enumerator* steps, int* resumedAt) {
    co_await *steps;
    *resumedAt = Time::frameCount();
}

TEST_F(AsyncOperationTest, LoadSceneAsyncResumesAfterTheScenesAwakes) {
    writeScene("Arena", R"({"kind": "scene", "objects": [{"name": "Fighter", "components": [{"type": "Probe"}]}]})");
    Ref<GameObject> keeper = GameObject::Create("keeper");
    // The host runs the waiting coroutine, so its object has to survive the change of scene.
    Object::DontDestroyOnLoad(keeper.get());
    Ref<Host> host = keeper->AddComponent<Host>();
    ArenaSeen seen;
    host->StartCoroutine(AwaitArena(&seen));
    tick();
    EXPECT_EQ(seen.awakes, 1);
    EXPECT_TRUE(seen.done);
    EXPECT_FLOAT_EQ(seen.progress, 1.0f);
    EXPECT_EQ(seen.completions, 1);

    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    tick();
    AsyncOperation unload = SceneManager::UnloadSceneAsync("Arena");
    // Unloading is also spread over frames: not done in the calling frame, done after the next
    // tick.
    EXPECT_FALSE(unload.isDone());
    tick();
    EXPECT_TRUE(unload.isDone());
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere").isValid());
}

TEST_F(AsyncOperationTest, AnAwaitedEnumeratorIsSteppedOncePerFrameUntilDone) {
    Ref<Host> host = GameObject::Create("host")->AddComponent<Host>();
    Steps steps({true, true, false});
    int resumedAt = -1;
    tick();
    const int began = Time::frameCount();
    host->StartCoroutine(AwaitSteps(&steps, &resumedAt));
    // The steps need two further frames; the third tick would expose an extra step after the false
    // answer.
    tick(3);
    EXPECT_THAT(steps.frames, ::testing::ElementsAre(began, began + 1, began + 2));
    EXPECT_EQ(resumedAt, began + 2);

    Steps none({false});
    int finishedAt = -1;
    host->StartCoroutine(AwaitSteps(&none, &finishedAt));  // nothing left: no wait at all
    EXPECT_EQ(finishedAt, Time::frameCount());
}

}  // namespace
}  // namespace platform::testing
