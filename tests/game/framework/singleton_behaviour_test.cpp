#include "game/framework/singleton_behaviour.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::LogType;
using platform::Ref;
using platform::testing::LogCapture;

class ViewStack : public SingletonBehaviour<ViewStack> {};
class Registry : public SingletonBehaviour<Registry> {};

// Asks for its own kind while waking, as managers that register themselves do.
class SelfAware : public SingletonBehaviour<SelfAware> {
public:
    Ref<SelfAware> seenInAwake;

protected:
    void Awake() override { seenInAwake = Instance(); }
};

// Asks for a ViewStack while it is destroyed, as teardown code does; 1 = got one, 0 = got none.
class Client : public BaseBehaviour {
public:
    explicit Client(int* answer) : answer_(answer) {}

protected:
    void OnDestroy() override {
        *answer_ = ViewStack::Instance() ? 1 : 0;
        BaseBehaviour::OnDestroy();
    }

private:
    int* answer_;
};

std::size_t ObjectCount() {
    return platform::Object::FindObjectsOfType<GameObject>().size();
}

using SingletonBehaviourTest = platform::testing::RuntimeTest;

TEST_F(SingletonBehaviourTest, CreatesOneInstanceWhenNoneIsLoaded) {
    Ref<ViewStack> first = ViewStack::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().name(),
              std::string(ViewStack::kObjectNamePrefix) + platform::TypeName<ViewStack>());
    EXPECT_NE(first->gameObject().name().find("ViewStack"), std::string::npos);
    EXPECT_EQ(first->gameObject().GetComponents<ViewStack>().size(), 1u);
    EXPECT_EQ(ViewStack::Instance(), first);
    EXPECT_EQ(ObjectCount(), 1u);
}

TEST_F(SingletonBehaviourTest, ReturnsTheLoadedInstanceWithoutCreating) {
    Ref<ViewStack> placed = GameObject::Create("ui")->AddComponent<ViewStack>();
    EXPECT_EQ(ViewStack::Instance(), placed);
    EXPECT_EQ(ObjectCount(), 1u);
}

TEST_F(SingletonBehaviourTest, DuplicatesLogOneErrorAndTheFirstWins) {
    LogCapture log;
    Ref<ViewStack> first = GameObject::Create("a")->AddComponent<ViewStack>();
    GameObject::Create("b")->AddComponent<ViewStack>();
    EXPECT_EQ(ViewStack::Instance(), first);
    EXPECT_EQ(ViewStack::Instance(), first);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

TEST_F(SingletonBehaviourTest, DestroyingADuplicateKeepsTheInstance) {
    LogCapture log;
    Ref<ViewStack> first = GameObject::Create("a")->AddComponent<ViewStack>();
    Ref<ViewStack> duplicate = GameObject::Create("b")->AddComponent<ViewStack>();
    ASSERT_EQ(ViewStack::Instance(), first);
    platform::Object::Destroy(duplicate);
    tick();
    EXPECT_EQ(ViewStack::Instance(), first);
    EXPECT_EQ(log.count(LogType::Warning), 0u);
}

TEST_F(SingletonBehaviourTest, AnInstanceUnloadedWithItsSceneIsReplacedOnDemand) {
    LogCapture log;
    platform::SceneManager::RegisterScene("Menu", [] {});
    Ref<ViewStack> old = ViewStack::Instance();
    platform::SceneManager::LoadScene("Menu");
    tick();
    EXPECT_FALSE(old);
    Ref<ViewStack> fresh = ViewStack::Instance();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->gameObject().scene().name(), "Menu");
    EXPECT_EQ(log.count(LogType::Warning), 0u);
}

TEST_F(SingletonBehaviourTest, AtQuitTheDestroyedInstanceIsNotRecreated) {
    LogCapture log;
    int early = -1;
    int late = -1;
    // Objects go in creation order at quit.
    GameObject::Create("early")->AddComponent<Client>(&early);
    Ref<ViewStack> cached = GameObject::Create("ui")->AddComponent<ViewStack>();
    GameObject::Create("late")->AddComponent<Client>(&late);
    ASSERT_EQ(ViewStack::Instance(), cached);
    runtime->quit();
    EXPECT_EQ(early, 1);  // still there while the instance lives
    EXPECT_EQ(late, 0);   // after it went: none, and nothing was created during shutdown
    EXPECT_EQ(ViewStack::Instance(), nullptr);
    EXPECT_EQ(log.count(LogType::Warning), 2u);
}

TEST_F(SingletonBehaviourTest, TheLatchBelongsToOneRun) {
    ViewStack::Instance();
    restart();  // the old run quit and latched
    EXPECT_TRUE(ViewStack::Instance());
}

TEST_F(SingletonBehaviourTest, TypesShareNothing) {
    Ref<ViewStack> view = ViewStack::Instance();
    Ref<Registry> registry = Registry::Instance();
    EXPECT_NE(&view->gameObject(), &registry->gameObject());
    platform::Object::DestroyImmediate(&view->gameObject());
    EXPECT_EQ(Registry::Instance(), registry);
}

TEST_F(SingletonBehaviourTest, AwakeMaySeeItsOwnInstance) {
    Ref<SelfAware> instance = SelfAware::Instance();
    EXPECT_EQ(instance->seenInAwake, instance);
    EXPECT_EQ(ObjectCount(), 1u);
}

TEST(SingletonBehaviourNoRuntimeTest, WithoutARuntimeThereIsNoInstance) {
    LogCapture log;
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(log.count(LogType::Warning), 1u);
}

}  // namespace
