// Game code that destroys, deactivates or instantiates from inside Awake, OnDestroy and message handlers
// (run under the sanitizers too): no freed object is touched and every object ends in a sound state.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

// Forwards its Awake, OnDestroy and Act calls to one shared hook, which lets a test run arbitrary
// code from inside the engine's own callbacks. The call's name is passed along so that the hook
// can pick its moment.
class Actor : public Behaviour {
public:
    // Hooks shared by every actor, keyed by the actor's object name.
    static inline std::function<void(Actor&, const std::string& call)> hook;
    int awakes = 0;
    int destroys = 0;
    void Act() { run("Act"); }

protected:
    // The count goes up before the hook runs, so it is already right if the hook destroys or
    // deactivates this very object.
    void Awake() override {
        ++awakes;
        run("Awake");
    }
    void OnDestroy() override {
        ++destroys;
        run("OnDestroy");
    }

private:
    void run(const std::string& call) {
        if (hook) hook(*this, call);
    }
};

// CaseName indexes its name table with these values, so a new deed needs an entry at the same
// position there, and one in AllCases to be run at all.
enum class Deed { DestroySelf, DestroyImmediateOther, DestroyParent, Deactivate, Instantiate, DestroyChildImmediate };
enum class When { Awake, OnDestroy, Message };

struct Case {
    Deed deed;
    When when;
};

class ReentrancyTest : public RuntimeTest, public ::testing::WithParamInterface<Case> {
protected:
    // BroadcastMessage finds Act by its registered name, so the type must be registered before a
    // scene is built.
    ReentrancyTest() {
        TypeRegistry::instance().add<Actor>("ReentrancyTest.Actor").base<Behaviour>().method("Act", &Actor::Act);
    }
    ~ReentrancyTest() override { Actor::hook = nullptr; }
};

// The strings must match those Actor passes to run(), since the test's hook compares the two.
// Message maps to "Act", the method that is broadcast.
const char* CallName(When when) {
    switch (when) {
        case When::Awake:
            return "Awake";
        case When::OnDestroy:
            return "OnDestroy";
        case When::Message:
            return "Act";
    }
    return "";
}

// Carries out one deed from inside a callback of actor. Targets are looked up at that moment and
// may be gone or never have existed, so each lookup is tested before use: with no parent, no child
// or no "other", the deed does nothing.
void Perform(Deed deed, Actor& actor) {
    GameObject& self = actor.gameObject();
    switch (deed) {
        case Deed::DestroySelf:
            Object::Destroy(self);
            break;
        case Deed::DestroyImmediateOther:
            if (Ref<GameObject> other = GameObject::Find("other")) Object::DestroyImmediate(other);
            break;
        case Deed::DestroyParent:
            if (Transform* parent = self.transform().parent()) Object::DestroyImmediate(&parent->gameObject());
            break;
        case Deed::Deactivate:
            self.SetActive(false);
            if (Ref<GameObject> other = GameObject::Find("other")) other->SetActive(false);
            break;
        case Deed::Instantiate:
            // The copy goes under the same parent as the original and carries an Actor too, so it
            // can reach the hook again.
            Object::Instantiate(Ref<GameObject>(self), self.transform().parent());
            break;
        case Deed::DestroyChildImmediate:
            if (self.transform().childCount() > 0) Object::DestroyImmediate(&self.transform().GetChild(0).gameObject());
            break;
    }
}

TEST_P(ReentrancyTest, EndsSound) {
    const Case c = GetParam();
    int performed = 0;
    Actor::hook = [&](Actor& actor, const std::string& call) {
        // The child and "other" carry Actors as well, so the object name picks out the one that
        // acts. performed goes up before the deed starts, because the deed can set off the same
        // call again: in InstantiateInAwake, a copy's Awake must not make a further copy, and so
        // on without end.
        if (call != CallName(c.when) || actor.gameObject().name() != "actor" || performed > 0) return;
        ++performed;
        Perform(c.deed, actor);
    };
    // Builds parent > actor > child, with "other" as a separate root. The actor is put under its
    // parent before it gets its component, so DestroyParent has a parent to find even from Awake.
    SceneManager::RegisterScene("s", [] {
        Ref<GameObject> parent = GameObject::Create("parent");
        Ref<GameObject> actor = GameObject::Create("actor");
        actor->transform().SetParent(&parent->transform());
        actor->AddComponent<Actor>();
        Ref<GameObject> child = GameObject::Create("child");
        child->transform().SetParent(&actor->transform());
        child->AddComponent<Actor>();
        GameObject::Create("other")->AddComponent<Actor>();
    });
    // LoadScene only queues the load; the tick builds the scene, and the Awake cases do their deed
    // by the end of it.
    SceneManager::LoadScene("s");
    tick();
    if (c.when == When::Message) {
        if (Ref<GameObject> parent = GameObject::Find("parent")) parent->BroadcastMessage("Act");
    }
    // Destroying the parent takes the actor down with it, so its OnDestroy runs in the middle of a
    // hierarchy's teardown.
    if (c.when == When::OnDestroy) {
        if (Ref<GameObject> parent = GameObject::Find("parent")) Object::Destroy(parent);
    }
    tick(2);
    // Without this a case whose hook never matched would pass having tested nothing.
    EXPECT_EQ(performed, 1);
    // Every object left is whole: a parent that is alive, children that point back at it.
    for (Ref<GameObject> root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        for (auto& actor : root->GetComponentsInChildren<Actor>(true)) {
            // Zero is allowed, as a deactivated object may never have woken, but waking twice is
            // not.
            EXPECT_LE(actor->awakes, 1);
            const Transform& t = actor->transform();
            for (int i = 0; i < t.childCount(); ++i) EXPECT_EQ(t.GetChild(i).parent(), &t);
        }
    }
    // Loading again tears down whatever the deed left behind, which would trip over a broken link.
    // The hook stays quiet this time because performed is already 1.
    SceneManager::LoadScene("s");
    tick();
}

// The full product of six deeds and three moments, 18 cases.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Deed deed : {Deed::DestroySelf, Deed::DestroyImmediateOther, Deed::DestroyParent, Deed::Deactivate,
                      Deed::Instantiate, Deed::DestroyChildImmediate})
        for (When when : {When::Awake, When::OnDestroy, When::Message}) cases.push_back({deed, when});
    return cases;
}

// {DestroyParent, OnDestroy} has deed index 2 and becomes "DestroyParentInOnDestroy". GoogleTest
// needs each name to be unique and free of spaces and punctuation.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* const kDeeds[] = {"DestroySelf", "DestroyImmediateOther", "DestroyParent",
                                         "Deactivate",  "Instantiate",           "DestroyChildImmediate"};
    return std::string(kDeeds[static_cast<int>(info.param.deed)]) + "In" + CallName(info.param.when);
}

INSTANTIATE_TEST_SUITE_P(Deeds, ReentrancyTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace platform::testing
