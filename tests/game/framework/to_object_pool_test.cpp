#include "game/framework/to_object_pool.h"

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

// Counts the final destruction calls the pool makes through the registry.
class Farewell : public platform::Behaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry) {
        registry.add<Farewell>("ToObjectPoolTest.Farewell")
            .method(TOPrefabPool::kFinalDestroyMethod, &Farewell::OnPoolFinalDestroy,
                    platform::kInstance | platform::kNonPublic);
    }
    static inline int calls = 0;

private:
    void OnPoolFinalDestroy() { ++calls; }
};

class TOObjectPoolTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        TOPoolableObject::RegisterType(platform::TypeRegistry::instance());
        Farewell::RegisterType(platform::TypeRegistry::instance());
        TOObjectPool::Reset();
        Farewell::calls = 0;
    }
    void TearDown() override {
        TOObjectPool::Reset();
        RuntimeTest::TearDown();
    }
    Ref<GameObject> MakePrefab(const char* name, int limit) {
        Ref<GameObject> prefab = GameObject::Create(name);
        prefab->transform().setPosition({4, 5, 6});
        prefab->AddComponent<TOPoolableObject>()->poolLimit = limit;
        return prefab;
    }
};

TEST_F(TOObjectPoolTest, AFullPoolFallsBackToAnOrdinaryCopyAtTheOrigin) {
    const Ref<GameObject> prefab = MakePrefab("Spark", 2);
    GameObject* first = TOObjectPool::Instantiate(*prefab);
    GameObject* second = TOObjectPool::Instantiate(*prefab);
    GameObject* third = TOObjectPool::Instantiate(*prefab);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->GetComponent<TOPoolableObject>()->serialNumber() + 1,
              second->GetComponent<TOPoolableObject>()->serialNumber());
    EXPECT_EQ(first->transform().position(), (Vector3{4, 5, 6}));
    EXPECT_FALSE(third->GetComponent<TOPoolableObject>());
    EXPECT_EQ(third->transform().position(), Vector3::zero());
}

TEST_F(TOObjectPoolTest, DestroyParksAndTheNextInstantiateReusesTheSameObject) {
    const Ref<GameObject> prefab = MakePrefab("Spark", 2);
    GameObject* made = TOObjectPool::Instantiate(*prefab);
    TOObjectPool::Destroy(*made);
    EXPECT_FALSE(made->activeSelf());
    EXPECT_TRUE(made->GetComponent<TOPoolableObject>()->available());
    tick();
    GameObject* again = TOObjectPool::InstantiateAt(*prefab, {1, 2, 3}, platform::Quaternion::identity());
    EXPECT_EQ(again, made);
    EXPECT_EQ(again->GetComponent<TOPoolableObject>()->useCount(), 2);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_EQ(again->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Farewell::calls, 0);
}

TEST_F(TOObjectPoolTest, PreloadFillsUpToTheCountWithInactiveInstancesUnderTheContainer) {
    const Ref<GameObject> prefab = MakePrefab("Spark", 5);
    prefab->GetComponent<TOPoolableObject>()->preloadCount = 3;
    GameObject* inUse = TOObjectPool::Instantiate(*prefab);
    TOObjectPool::Preload(*prefab);
    EXPECT_FALSE(TOObjectPool::Preloading());
    const std::vector<TOPoolableObject*> all = inUse->GetComponent<TOPoolableObject>()->LiveInstances(false);
    ASSERT_EQ(all.size(), 3u);
    platform::Transform* container = all[1]->transform().parent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->childCount(), 2);
    EXPECT_EQ(container->gameObject().name(), std::string(TOPrefabPool::kContainerPrefix) + "Spark");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(container->GetChild(i).gameObject().activeSelf());
        EXPECT_TRUE(container->GetChild(i).gameObject().GetComponent<TOPoolableObject>()->preloaded());
    }

    platform::testing::LogCapture log;
    const Ref<GameObject> plain = GameObject::Create("Plain");
    TOObjectPool::Preload(*plain);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
}

TEST_F(TOObjectPoolTest, PooledChildrenGoBackToTheirOwnPools) {
    const Ref<GameObject> parentPrefab = MakePrefab("Parent", 3);
    const Ref<GameObject> childPrefab = MakePrefab("Child", 3);
    // An ordinary parent: it is destroyed, its pooled child parked.
    const Ref<GameObject> ordinary = GameObject::Create("Ordinary");
    GameObject* child = TOObjectPool::Instantiate(*childPrefab);
    child->transform().SetParent(&ordinary->transform());
    TOObjectPool::Destroy(*ordinary);
    tick();
    EXPECT_FALSE(ordinary);
    EXPECT_TRUE(child->GetComponent<TOPoolableObject>()->available());

    // A pooled parent taken back: its pooled child goes under the child's own container.
    GameObject* pooledParent = TOObjectPool::Instantiate(*parentPrefab);
    GameObject* pooledChild = TOObjectPool::Instantiate(*childPrefab);
    EXPECT_EQ(pooledChild, child);
    pooledChild->transform().SetParent(&pooledParent->transform());
    TOObjectPool::Destroy(*pooledParent);
    EXPECT_TRUE(pooledChild->GetComponent<TOPoolableObject>()->available());
    EXPECT_EQ(pooledChild->transform().parent()->gameObject().name(),
              std::string(TOPrefabPool::kContainerPrefix) + "Child");
    EXPECT_EQ(pooledParent->transform().childCount(), 0);
}

TEST_F(TOObjectPoolTest, DestroyPoolDestroysInstancesAndCallsTheFinalMethod) {
    const Ref<GameObject> prefab = MakePrefab("Spark", 3);
    prefab->AddComponent<Farewell>();
    const Ref<GameObject> made(TOObjectPool::Instantiate(*prefab));
    TOObjectPool::DestroyPool(*prefab);
    tick();
    EXPECT_FALSE(made);
    EXPECT_EQ(Farewell::calls, 1);
    // A fresh pool afterwards.
    GameObject* again = TOObjectPool::Instantiate(*prefab);
    EXPECT_EQ(again->GetComponent<TOPoolableObject>()->useCount(), 1);
}

}  // namespace
