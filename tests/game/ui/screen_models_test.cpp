/*
 * Checks the plain objects that screens keep their data in: a context that looks up two views by
 * type, models that can be found again by type, and holders of std::any values. The context asks
 * the view registry on demand and remembers a view once it has one, so the order of registering
 * and asking decides the result. Tracked objects are made with TrackedObject::Create and read back
 * from the TypedObjectRegistry that the fixture registers first.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/framework/service_locator.h"
#include "game/data/typed_object_registry.h"
#include "game/ui/list_screen_model.h"
#include "game/ui/screen_holders.h"
#include "game/ui/unit_screen_context.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Two empty types are enough, because the context tells its views apart by type alone.
class DetailView : public BaseBehaviour {};
class PickerView : public BaseBehaviour {};

class ScreenModelsTest : public platform::testing::RuntimeTest {
protected:
    ScreenModelsTest() {
        ServiceLocator::Clear();
        ServiceLocator::Register(GameObject::Create("registry")->AddComponent<TypedObjectRegistry>());
    }
    ~ScreenModelsTest() override { ServiceLocator::Clear(); }
};

TEST_F(ScreenModelsTest, UnitContextLooksItsViewsUpUntilFoundThenKeepsThem) {
    const auto context = TrackedObject::Create<UnitScreenContext<DetailView, PickerView>>();
    EXPECT_EQ(context->get_Api(), &ApiService::Instance());
    // A failed lookup gives null and is not remembered; the same getter succeeds below once the
    // object is registered.
    EXPECT_EQ(context->get_FirstView(), nullptr);
    EXPECT_EQ(context->get_SecondView(), nullptr);

    const Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance();
    const Ref<GameObject> first = GameObject::Create("detail");
    const Ref<DetailView> detail = first->AddComponent<DetailView>();
    registry->Register(*first);
    // Asked again: now found, while the second is still missing.
    EXPECT_EQ(context->get_FirstView(), detail.get());
    EXPECT_EQ(context->get_SecondView(), nullptr);

    // Once found it is kept: a second view of the kind registered ahead does not replace it.
    const Ref<GameObject> other = GameObject::Create("other detail");
    other->AddComponent<DetailView>();
    // With the first object out of the registry, a new lookup could only find the other view, so
    // getting detail back proves that the stored pointer was used.
    registry->Remove(*first);
    registry->Register(*other);
    EXPECT_EQ(context->get_FirstView(), detail.get());

    const Ref<GameObject> second = GameObject::Create("picker");
    const Ref<PickerView> picker = second->AddComponent<PickerView>();
    // The picker's object is never registered, so the getter can return it only because the setter
    // stored it.
    context->set_SecondView(picker.get());
    EXPECT_EQ(context->get_SecondView(), picker.get());
}

TEST_F(ScreenModelsTest, ModelsAreTrackedUnderTheirOwnType) {
    const auto list = TrackedObject::Create<ListScreenModel>();
    const auto counts = TrackedObject::Create<CallbackCountsModel>();
    TypedObjectRegistry& registry = TypedObjectRegistry::Get();
    ASSERT_TRUE(registry.GetAll<ListScreenModel>());
    EXPECT_EQ(registry.GetAll<ListScreenModel>()->front(), list);
    ASSERT_TRUE(registry.GetAll<CallbackCountsModel>());
    EXPECT_EQ(registry.GetAll<CallbackCountsModel>()->front(), counts);
    // No object of this type was created, so the result tests false; the assertions above check
    // for that before they dereference.
    EXPECT_FALSE(registry.GetAll<ListScreenState>());
}

TEST_F(ScreenModelsTest, ListModelAddsInOrderAndClears) {
    const auto list = TrackedObject::Create<ListScreenModel>();
    list->Add(3);
    list->Add(std::string("b"));
    ASSERT_EQ(list->get_Items().size(), 2u);
    // any_cast throws if the stored type is not exactly int, so this checks the type as well as
    // the value.
    EXPECT_EQ(std::any_cast<int>(list->get_Items()[0]), 3);
    list->Clear();
    EXPECT_TRUE(list->get_Items().empty());

    FiveRefModel refs;
    // Index 4 is the last of the five slots, and 5 is the first that must throw.
    refs.Set(4, 7);
    EXPECT_EQ(std::any_cast<int>(refs.Get(4)), 7);
    EXPECT_THROW(refs.Get(5), std::out_of_range);
}

}  // namespace
