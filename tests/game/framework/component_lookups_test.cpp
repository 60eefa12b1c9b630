/*
 * Checks how components are found or added from an object, from one of its components, and across
 * all game behaviours. The test types differ in base class: some derive from BaseBehaviour, one
 * directly from the platform's Behaviour, and two share a plain interface. That difference decides
 * what the global search can reach.
 */
#include <gtest/gtest.h>

#include "game/framework/base_behaviour.h"
#include "game/framework/game_object_util.h"
#include "game/framework/transform_util.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::LogType;
using platform::Ref;
using platform::testing::LogCapture;

// A plain interface outside the component hierarchy; its virtual destructor makes it polymorphic,
// so it can be searched for at run time.
class Clickable {
public:
    virtual ~Clickable() = default;
};
class Marker : public BaseBehaviour {};
class Button : public BaseBehaviour, public Clickable {};
class Label : public platform::Behaviour, public Clickable {};

using ComponentLookupsTest = platform::testing::RuntimeTest;

TEST_F(ComponentLookupsTest, GetOrAddComponentAddsExactlyOne) {
    Ref<GameObject> object = GameObject::Create("panel");
    const Ref<Marker> first = GameObjectUtil::GetOrAddComponent<Marker>(object.get());
    const Ref<Marker> second = GameObjectUtil::GetOrAddComponent<Marker>(object.get());
    EXPECT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
    // Through a component of the object.
    EXPECT_EQ(GameObjectUtil::GetOrAddComponent<Marker>(&object->transform()), first);
}

TEST_F(ComponentLookupsTest, GetOrAddComponentAssertsAMissingReceiver) {
    LogCapture log;
    // The cast gives the null a receiver type, which a bare nullptr lacks. The helper logs the
    // message and returns null.
    EXPECT_EQ(GameObjectUtil::GetOrAddComponent<Marker>(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log.contains(GameObjectUtil::kMissingReceiver));
}

TEST_F(ComponentLookupsTest, GetComponentOrLogNamesTheTypeAndTheObject) {
    Ref<GameObject> object = GameObject::Create("hud");
    LogCapture log;
    EXPECT_EQ(TransformUtil::GetComponentOrLog<Marker>(*object), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("Missing component " + TypeNameKey<Marker>() + " on 'hud'"));
    const Ref<Marker> marker = object->AddComponent<Marker>();
    // The lookup also accepts a component as its starting point and finds that same component on
    // its object.
    EXPECT_EQ(TransformUtil::GetComponentOrLog<Marker>(*marker), marker);
}

TEST_F(ComponentLookupsTest, FindAllVisitsEveryGameComponentAndFindsInterfaces) {
    Ref<GameObject> both = GameObject::Create("both");
    both->AddComponent<Marker>();
    const Ref<Button> button = both->AddComponent<Button>();
    Ref<GameObject> plain = GameObject::Create("plain");
    plain->AddComponent<Label>();  // no game component on it: not searched
    // The button appears twice because the search starts from each game component: Marker and
    // Button sit on the same object, and each leads to the one Clickable there.
    EXPECT_EQ(BaseBehaviour::FindAll<Clickable>(), (std::vector<Clickable*>{button.get(), button.get()}));
    // Even a search for Label itself finds nothing, since its object has no BaseBehaviour to start
    // from.
    EXPECT_TRUE(BaseBehaviour::FindAll<Label>().empty());
}

}  // namespace
