#include "game/framework/service_locator.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class Greeter {
public:
    virtual ~Greeter() = default;
};

class X : public Service {};
class Y : public X, public Greeter {};
class Z : public Service, public Greeter {};

class Panel : public platform::Behaviour, public Greeter {};

class ServiceLocatorTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override { ServiceLocator::Clear(); }
    void TearDown() override {
        ServiceLocator::Clear();
        RuntimeTest::TearDown();
    }
};

TEST_F(ServiceLocatorTest, ABaseClassFindsTheFirstEntryAndADerivedClassItsOwn) {
    auto a = ServiceLocator::Register(std::make_shared<X>());
    auto b = ServiceLocator::Register(std::make_shared<Y>());
    EXPECT_EQ(&ServiceLocator::Get<X>(), a.get());
    EXPECT_EQ(&ServiceLocator::Get<Y>(), b.get());
    EXPECT_EQ(ServiceLocator::Find<Y>(), b.get());
}

TEST_F(ServiceLocatorTest, AnInterfaceFindsItsFirstImplementerWhateverTheRegisteredType) {
    ServiceLocator::Register(std::make_shared<X>());
    const std::shared_ptr<Service> z = ServiceLocator::Add(std::shared_ptr<Service>(std::make_shared<Z>()));
    ServiceLocator::Register(std::make_shared<Y>());
    EXPECT_EQ(ServiceLocator::Find<Greeter>(), dynamic_cast<Greeter*>(z.get()));
}

TEST_F(ServiceLocatorTest, ADoubleRegistrationLeavesTwoEntries) {
    X x;
    EXPECT_EQ(&ServiceLocator::Register(x), &x);
    ServiceLocator::Register(&x);
    EXPECT_EQ(ServiceLocator::Count(), 2u);
    EXPECT_EQ(&ServiceLocator::Get<X>(), &x);
}

TEST_F(ServiceLocatorTest, NullEntriesNeverMatch) {
    ServiceLocator::Register(static_cast<X*>(nullptr));
    EXPECT_EQ(ServiceLocator::Find<X>(), nullptr);
    X x;
    ServiceLocator::Register(x);
    EXPECT_EQ(ServiceLocator::Find<X>(), &x);
}

TEST_F(ServiceLocatorTest, AfterClearLookupsFailWithThePrefixAndTheTypeName) {
    ServiceLocator::Register(std::make_shared<X>());
    ServiceLocator::Clear();
    EXPECT_EQ(ServiceLocator::Find<X>(), nullptr);
    try {
        ServiceLocator::Get<X>();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind(ServiceLocator::kMissingPrefix, 0), 0u) << text;
        EXPECT_NE(text.find("X"), std::string::npos) << text;
    }
    auto again = ServiceLocator::Register(std::make_shared<Y>());
    EXPECT_EQ(&ServiceLocator::Get<X>(), again.get());
}

TEST_F(ServiceLocatorTest, ComponentsMatchUntilTheyAreDestroyed) {
    platform::Ref<Panel> panel = platform::GameObject::Create("panel")->AddComponent<Panel>();
    ServiceLocator::Register(panel);
    EXPECT_EQ(ServiceLocator::Find<Greeter>(), static_cast<Greeter*>(panel.get()));
    EXPECT_EQ(ServiceLocator::Find<Panel>(), panel.get());
    platform::Object::DestroyImmediate(&panel->gameObject());
    EXPECT_EQ(ServiceLocator::Find<Panel>(), nullptr);
    EXPECT_EQ(ServiceLocator::Find<Greeter>(), nullptr);
}

}  // namespace
