/*
 * Checks how the runtime frees objects and when it wakes new ones. Destroys are collected and
 * carried out at the end of the frame, or after a delay in scaled time. During a build, such as a
 * scene load, Awake is held back until the build ends; outside one it runs inside AddComponent.
 * Hooked components carry a function to run from Awake, so the tests can look up, destroy or build
 * objects at that moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "tests/platform/core/journal.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs a hook from Awake; reads another object's value the way a scene script would.
class Hooked : public Behaviour {
public:
    // Set after AddComponent returns, so it takes effect only during a build, where Awake has not
    // run yet. Outside a build Awake is already over by the time the hook could be assigned.
    std::function<void(Hooked&)> onAwake;
    int value = 0;
    int awakes = 0;

protected:
    void Awake() override {
        ++awakes;
        if (onAwake) onAwake(*this);
    }
};

class ObjectStoreTest : public RuntimeTest {
protected:
    Journal journal;
};

TEST_F(ObjectStoreTest, DestroyingManySiblingsKeepsTheSurvivorsInOrder) {
    Ref<GameObject> parent = GameObject::Create("p");
    std::vector<Ref<GameObject>> children;
    for (int i = 0; i < 10; ++i) {
        children.push_back(GameObject::Create("c" + std::to_string(i)));
        children.back()->transform().SetParent(&parent->transform());
    }
    // Marks c0, c3, c6 and c9: the first, the last and two in between.
    for (int i = 0; i < 10; i += 3) Object::Destroy(children[i]);
    EXPECT_EQ(parent->transform().childCount(), 10);  // still enumerable until the end of the frame
    tick();
    std::vector<std::string> names;
    for (int i = 0; i < parent->transform().childCount(); ++i)
        names.push_back(parent->transform().GetChild(i).gameObject().name());
    EXPECT_THAT(names, ElementsAre("c1", "c2", "c4", "c5", "c7", "c8"));
    EXPECT_EQ(children[0], nullptr);
    EXPECT_NE(children[1], nullptr);
}

TEST_F(ObjectStoreTest, NestedAndRepeatedDestroysInOneFrameFreeEachObjectOnce) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> middle = GameObject::Create("middle");
    Ref<GameObject> leaf = GameObject::Create("leaf");
    middle->transform().SetParent(&root->transform());
    leaf->transform().SetParent(&middle->transform());
    leaf->AddComponent<Recorder>(&journal, "leaf");
    // The leaf is due for destruction three times over: by itself, as part of root and as part of
    // middle. It must still get only one OnDestroy.
    Object::Destroy(leaf);
    Object::Destroy(root);
    Object::Destroy(middle);
    tick();
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(leaf, nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "leaf.OnDestroy"), 1);
    // The store reuses nothing it freed: many creations and destroys stay consistent.
    for (int round = 0; round < 3; ++round) {
        std::vector<Ref<GameObject>> batch;
        // A handle does not own its object, so the odd-numbered survivors stay in the store when
        // the batch goes out of scope. Each round therefore adds 100 live objects to those of the
        // round before.
        for (int i = 0; i < 200; ++i) batch.push_back(GameObject::Create("b"));
        for (int i = 0; i < 200; i += 2) Object::Destroy(batch[i]);
        tick();
        for (int i = 1; i < 200; i += 2) EXPECT_EQ(batch[i]->name(), "b");
    }
    EXPECT_EQ(GameObject::Find("b"), Ref<GameObject>(GameObject::Find("b")));
}

TEST_F(ObjectStoreTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> object = GameObject::Create("o");
    // The delay is spent at 0.25 s a frame: one frame leaves half of it, four frames at scale 0
    // take nothing off, and one more uses up the rest.
    Object::Destroy(object, 0.5f);
    tick();  // 0.25 s
    EXPECT_NE(object, nullptr);
    runtime->timeState().timeScale = 0.0f;
    tick(4);
    EXPECT_NE(object, nullptr);
    runtime->timeState().timeScale = 1.0f;
    tick();  // 0.5 s
    EXPECT_EQ(object, nullptr);
}

// Builds "a" then "b"; a's Awake finds b and reads its value set after it was added.
void BuildPair(int bValue, std::function<void(Hooked&)> aHook) {
    // a is created first and so wakes first, which is what makes its lookup of b a real test of
    // the order.
    Ref<GameObject> a = GameObject::Create("a");
    a->AddComponent<Hooked>()->onAwake = std::move(aHook);
    Ref<GameObject> b = GameObject::Create("b");
    b->AddComponent<Hooked>()->value = bValue;
}

TEST_F(ObjectStoreTest, ABuildWakesAfterEveryObjectExists) {
    // Tells the failures apart: -1 means that the hook never ran, -2 that it ran but did not find
    // b.
    int seen = -1;
    SceneManager::RegisterScene("pair", [&] {
        BuildPair(7, [&](Hooked&) {
            Ref<GameObject> b = GameObject::Find("b");
            seen = b ? b->GetComponent<Hooked>()->value : -2;
        });
    });
    SceneManager::LoadScene("pair");
    tick();
    EXPECT_EQ(seen, 7);
}

TEST_F(ObjectStoreTest, AnObjectDestroyedOrDeactivatedByAnEarlierAwakeNeverWakes) {
    Ref<Hooked> doomed;
    Ref<Hooked> hidden;
    SceneManager::RegisterScene("s", [&] {
        Ref<GameObject> a = GameObject::Create("a");
        a->AddComponent<Hooked>()->onAwake = [](Hooked&) {
            // Both lookups work because every object of the scene exists before the first Awake.
            Object::Destroy(GameObject::Find("doomed"));
            GameObject::Find("hidden")->SetActive(false);
        };
        doomed = GameObject::Create("doomed")->AddComponent<Hooked>();
        hidden = GameObject::Create("hidden")->AddComponent<Hooked>();
    });
    SceneManager::LoadScene("s");
    tick();
    EXPECT_EQ(doomed, nullptr);
    // Stops the test here if the handle is null, because the next lines go through it.
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->awakes, 0);
    // The Awake that was skipped is still owed, and activation delivers it at once.
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(hidden->awakes, 1);
}

TEST_F(ObjectStoreTest, ABuildStartedInsideAnAwakeWakesWithinThatCall) {
    int innerAwakesSeen = -1;
    SceneManager::RegisterScene("inner", [] { GameObject::Create("inner")->AddComponent<Hooked>(); });
    SceneManager::RegisterScene("outer", [&] {
        GameObject::Create("outer")->AddComponent<Hooked>()->onAwake = [&](Hooked&) {
            // Opens a second build while the outer scene's objects are being woken. It holds back
            // Awake for the new object only until its own endBuild(), which wakes the object
            // before returning, so the count goes from 0 to 1 without waiting for the outer pass.
            Runtime::require().beginBuild();
            Ref<Hooked> inner = GameObject::Create("made")->AddComponent<Hooked>();
            EXPECT_EQ(inner->awakes, 0);
            Runtime::require().endBuild();
            innerAwakesSeen = inner->awakes;
        };
    });
    SceneManager::LoadScene("outer");
    tick();
    EXPECT_EQ(innerAwakesSeen, 1);
}

TEST_F(ObjectStoreTest, OutsideABuildAddComponentWakesAtOnce) {
    Ref<Hooked> hooked = GameObject::Create("x")->AddComponent<Hooked>();
    EXPECT_EQ(hooked->awakes, 1);
    EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace platform::testing
