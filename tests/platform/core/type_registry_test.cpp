/*
 * Registers small types by hand and checks what the type registry then reports about them. Each
 * component describes its own base, members, order and metadata through a chained builder, and the
 * tests read that back by name, by type or from a live object. The fixture registers the two
 * components before each test body, base first, while the plain records are registered inside the
 * tests that use them. The registry comes from a static accessor, so a test that needs Crate under
 * a certain name registers it itself.
 */
#include "platform/core/type_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

// Supplies a private instance field, a private method and a public static field, so that flag
// filters have something to tell apart. The order and the menu entry are set here alone, which
// lets Scout show that they are inherited.
class BaseUnit : public Behaviour {
public:
    int calls = 0;
    static inline int total = 0;

private:
    int secret_ = 0;
    void Reset() { ++calls; }

public:
    int secret() const { return secret_; }
    // Has to be a member: the addresses of the private secret_ and Reset can't be taken from
    // outside the class. A member pointer carries no access information, so the non-public flags
    // are spelled out.
    static void RegisterType(TypeRegistry& registry) {
        registry.add<BaseUnit>("RegistryTest.BaseUnit")
            .base<Behaviour>()
            .field("secret", &BaseUnit::secret_, kInstance | kNonPublic)
            .staticField("total", &BaseUnit::total)
            .method("Reset", &BaseUnit::Reset, kInstance | kNonPublic)
            .executionOrder(-5)
            .metadata("menu", "Units/Base");
    }
};

class Scout : public BaseUnit {
public:
    float speed = 0.0f;
    void Boost(float by) { speed += by; }
    static void RegisterType(TypeRegistry& registry) {
        registry.add<Scout>("RegistryTest.Scout")
            .base<BaseUnit>()
            .field("speed", &Scout::speed)
            .method("Boost", &Scout::Boost);
    }
};

// The two weights tell which class an object really has: 1 for a plain Cargo, 7 for a Crate seen
// through a Cargo pointer.
struct Cargo {
    virtual ~Cargo() = default;
    virtual int weight() const { return 1; }
};
struct Crate : Cargo {
    int weight() const override { return 7; }
};

class TypeRegistryTest : public RuntimeTest {
protected:
    // The reference used here is declared below, yet its initializer runs before this body. The
    // fixture is built anew for each test, so both types are registered repeatedly in one process.
    TypeRegistryTest() {
        BaseUnit::RegisterType(registry);
        Scout::RegisterType(registry);
    }
    TypeRegistry& registry = TypeRegistry::instance();
};

TEST_F(TypeRegistryTest, LookupsWalkTheTypeThenEachBase) {
    const TypeInfo* scout = registry.find("RegistryTest.Scout");
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout, registry.find<Scout>());
    EXPECT_EQ(scout->kind(), TypeKind::Component);
    EXPECT_EQ(scout->base(), registry.find<BaseUnit>());
    EXPECT_TRUE(scout->isA(*registry.find<Behaviour>()));
    EXPECT_FALSE(registry.find<BaseUnit>()->isA(*scout));
    EXPECT_NE(scout->findField("speed"), nullptr);
    EXPECT_NE(scout->findField("secret"), nullptr);  // declared by the base
    EXPECT_EQ(scout->findField("missing"), nullptr);
    // Two fields come from the base, secret and total, and one from Scout, speed. The member calls
    // is not registered and so is not counted.
    ASSERT_EQ(scout->fields().size(), 3u);
    EXPECT_EQ(scout->fields().front()->name, "secret");  // bases first
    EXPECT_EQ(scout->executionOrder(), -5);              // inherited
    ASSERT_NE(scout->metadata("menu"), nullptr);
    EXPECT_EQ(*scout->metadata("menu"), "Units/Base");
    EXPECT_EQ(scout->metadata("none"), nullptr);
    EXPECT_EQ(registry.find("Nope"), nullptr);
}

TEST_F(TypeRegistryTest, MemberFlagsFilterFieldsAndMethods) {
    const TypeInfo* scout = registry.find<Scout>();
    // Storage and access must both fit: secret is an instance field, but its non-public flag keeps
    // it out of a public search.
    EXPECT_EQ(scout->findField("secret", kInstance | kPublic), nullptr);
    EXPECT_NE(scout->findField("secret", kInstance | kNonPublic), nullptr);
    EXPECT_EQ(scout->findField("total", kInstance | kPublic), nullptr);
    EXPECT_NE(scout->findField("total", kStatic | kPublic), nullptr);
    EXPECT_EQ(scout->findMethod("Reset", kInstance | kPublic), nullptr);
    ASSERT_NE(scout->findMethod("Reset", kInstance | kNonPublic), nullptr);
}

TEST_F(TypeRegistryTest, FactoriesAndMethodsByName) {
    const TypeInfo* scout = registry.find<Scout>();
    Ref<GameObject> object = GameObject::Create("o");
    ASSERT_TRUE(scout->addComponent);
    auto* made = dynamic_cast<Scout*>(scout->addComponent(*object));
    ASSERT_NE(made, nullptr);
    // Reset is private and declared on the base, yet it can be invoked by name on a Scout. It
    // takes no argument, hence the empty any.
    EXPECT_TRUE(scout->findMethod("Reset")->invoke(made, {}));
    EXPECT_EQ(made->calls, 1);
    const MethodInfo* boost = scout->findMethod("Boost");
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->arity, 1);
    EXPECT_TRUE(boost->invoke(made, std::any(2.5f)));
    // An argument of the wrong type makes invoke return false without running the method, so speed
    // stays at 0 + 2.5.
    EXPECT_FALSE(boost->invoke(made, std::any(std::string("fast"))));
    EXPECT_FLOAT_EQ(made->speed, 2.5f);
    EXPECT_EQ(registry.findFor(*made), scout);
    EXPECT_FALSE(registry.find<Behaviour>()->createRecord);
}

TEST_F(TypeRegistryTest, TheListingHoldsEveryTypeOnceSortedByName) {
    registry.add<Crate>("RegistryTest.Crate");
    const std::vector<const TypeInfo*> types = registry.types();
    EXPECT_TRUE(std::is_sorted(types.begin(), types.end(),
                               [](const TypeInfo* a, const TypeInfo* b) { return a->name() < b->name(); }));
    for (const char* name : {"RegistryTest.BaseUnit", "RegistryTest.Crate", "RegistryTest.Scout"})
        EXPECT_EQ(std::count(types.begin(), types.end(), registry.find(name)), 1) << name;
    // Registering again under another name moves the type: the old name leaves the listing.
    registry.add<Crate>("RegistryTest.Box");
    const std::vector<const TypeInfo*> again = registry.types();
    EXPECT_EQ(std::count_if(again.begin(), again.end(),
                            [](const TypeInfo* t) { return t->name() == "RegistryTest.Crate"; }),
              0);
    // Crate left and Box came in, so the count is unchanged.
    EXPECT_EQ(again.size(), types.size());
}

TEST_F(TypeRegistryTest, RecordsAreMadeByNameAsTheirOwnTypeOrAsTheNamedBase) {
    registry.add<Crate>("RegistryTest.Crate");
    const TypeInfo* own = registry.find("RegistryTest.Crate");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->createRecordAs<Crate>(), nullptr);
    // The base is refused although Crate derives from Cargo: without recordAs the record is handed
    // out only as its own type.
    EXPECT_EQ(own->createRecordAs<Cargo>(), nullptr);  // not what the factory hands out

    // Naming Cargo in recordAs swaps the answers: Cargo now works and Crate gives null. The object
    // made is still a Crate, as its weight of 7 shows.
    registry.add<Crate>("RegistryTest.Crate").base<Cargo>().recordAs<Cargo>();
    const TypeInfo* seen = registry.find("RegistryTest.Crate");
    const std::shared_ptr<Cargo> made = seen->createRecordAs<Cargo>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->weight(), 7);
    EXPECT_EQ(seen->createRecordAs<Crate>(), nullptr);
    EXPECT_EQ(registry.find<Behaviour>()->createRecordAs<Behaviour>(), nullptr);
}

}  // namespace
}  // namespace platform::testing
