/*
 * Checks a registry that files shared objects in one list per run-time type, with lookup by C++
 * type or by type name reading the same list. Registering appends an object, or moves it to the
 * end if it is already listed, and unregistering takes it out. The registry is itself a component
 * found through the static service locator, so the fixture registers a new one before each test
 * and clears the locator afterwards. The player options are looked up once and then remembered.
 */
#include "game/data/typed_object_registry.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/player_options.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::LogType;
using platform::testing::LogCapture;

// The virtual destructor makes these classes polymorphic, so a Boss held through a Tracked pointer
// can still be recognised as a Boss at run time.
class Tracked {
public:
    virtual ~Tracked() = default;
};
class Fighter : public Tracked {};
class Boss : public Fighter {};

class TypedObjectRegistryTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        ServiceLocator::Clear();
        // Registering hands the component back, so the tests can call it directly while
        // `TypedObjectRegistry::Get` finds the same one through the locator.
        registry = ServiceLocator::Register(
            platform::GameObject::Create("registry")->AddComponent<TypedObjectRegistry>());
    }
    void TearDown() override {
        ServiceLocator::Clear();
        RuntimeTest::TearDown();
    }
    platform::Ref<TypedObjectRegistry> registry;
};

TEST_F(TypedObjectRegistryTest, RegisteringAgainMovesAnObjectToTheEnd) {
    auto a = std::make_shared<Fighter>();
    auto b = std::make_shared<Fighter>();
    LogCapture log;
    registry->Register(a);
    registry->Register(b);
    registry->Register(a);
    // After a, b, a the list is {b, a}: the second registration of `a` moves it and leaves no
    // duplicate.
    EXPECT_EQ(registry->GetAll<Fighter>(), (std::vector<std::shared_ptr<Fighter>>{b, a}));
    EXPECT_TRUE(log.contains(TypedObjectRegistry::kRegisteredPrefix + TypeNameKey<Fighter>()));
    EXPECT_EQ(&TypedObjectRegistry::Get(), registry.get());
}

TEST_F(TypedObjectRegistryTest, NeverRegisteredIsNullAndAllUnregisteredIsEmpty) {
    // A type that was never registered gives nullopt from the typed lookup and null from the
    // lookup by name. Once a type has been seen, its list stays, even when empty, so callers must
    // handle both cases.
    EXPECT_EQ(registry->GetAll<Fighter>(), std::nullopt);
    EXPECT_EQ(registry->GetAll("Fighter"), nullptr);
    auto a = std::make_shared<Fighter>();
    registry->Register(a);
    EXPECT_TRUE(registry->Unregister(*a));
    // The result tells whether the object was listed, so removing it a second time answers false
    // and does no harm.
    EXPECT_FALSE(registry->Unregister(*a));
    ASSERT_TRUE(registry->GetAll<Fighter>());
    EXPECT_TRUE(registry->GetAll<Fighter>()->empty());
}

TEST_F(TypedObjectRegistryTest, ASubclassListsUnderItsOwnName) {
    auto fighter = std::make_shared<Fighter>();
    auto boss = std::make_shared<Boss>();
    registry->Register(fighter);
    // Passed as a Tracked pointer on purpose: the list is chosen by the object's real type, not by
    // the pointer's.
    registry->Register(std::shared_ptr<Tracked>(boss));
    EXPECT_EQ(registry->GetAll<Fighter>(), (std::vector<std::shared_ptr<Fighter>>{fighter}));
    EXPECT_EQ(registry->GetAll<Boss>(), (std::vector<std::shared_ptr<Boss>>{boss}));
    // Lookup does not gather subclasses. A Fighter and a Boss are registered, yet the base type
    // Tracked has no list.
    EXPECT_EQ(registry->GetAll<Tracked>(), std::nullopt);
    // The live list of a name is the one the typed lookup reads.
    ASSERT_NE(registry->GetAll(TypeNameKey<Boss>()), nullptr);
    // The list by name holds untyped pointers, so identity is compared by address.
    EXPECT_EQ(registry->GetAll(TypeNameKey<Boss>())->front().get(), static_cast<void*>(boss.get()));
}

TEST_F(TypedObjectRegistryTest, GetPlayerOptionsKeepsItsFirstAnswer) {
    LogCapture log;
    // Nothing is registered yet: the answer is null with one error logged. The null is not
    // remembered, as the lookup after the registration below succeeds.
    EXPECT_EQ(registry->GetPlayerOptions(), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1u);

    auto first = std::make_shared<PlayerOptions>();
    registry->Register(first);
    EXPECT_EQ(registry->GetPlayerOptions(), first);
    registry->Unregister(*first);
    registry->Register(std::make_shared<PlayerOptions>());
    // Once found, the options are answered from the cache, so neither unregistering them nor
    // registering others changes the result.
    EXPECT_EQ(registry->GetPlayerOptions(), first);
    EXPECT_EQ(registry->get_CachedPlayerOptions(), first);
}

TEST_F(TypedObjectRegistryTest, TheRegistryGetterFailsWithoutARegisteredRegistry) {
    // Takes away the registry that SetUp registered; without one the getter throws instead of
    // answering null.
    ServiceLocator::Clear();
    EXPECT_THROW(TypedObjectRegistry::Get(), std::runtime_error);
}

}  // namespace
