/*
 * Checks how transforms form a tree and how behaviours in that tree are found and ordered. Most
 * tests build a few objects through the fixture, change parents, activity or scenes, and read the
 * result back through names, indices or component lookups. The tests of call order share one
 * journal, to which recorders append as they are called, and filter it down to the calls under
 * test. Types with their own execution order must be registered before the objects that use them
 * are created. The last tests cover rooted paths and quaternion blending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/journal.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// Compares axis by axis, so a failure shows which component is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class HierarchyTest : public RuntimeTest {
protected:
    // The object starts as a root and is then moved under its parent, where it becomes the last
    // child. The order of calls therefore sets the sibling order.
    Ref<GameObject> child(const Ref<GameObject>& parent, const std::string& name) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().SetParent(&parent->transform());
        return object;
    }
    // Walks the children by index, so the result shows sibling order as well as membership.
    static std::vector<std::string> names(const Transform& parent) {
        std::vector<std::string> out;
        for (int i = 0; i < parent.childCount(); ++i) out.push_back(parent.GetChild(i).gameObject().name());
        return out;
    }
    // Shared by the recorders of a test, so the order of its entries is the order of calls across
    // behaviours.
    Journal journal;
};

TEST_F(HierarchyTest, SiblingIndexIsClampedForChildrenAndRoots) {
    Ref<GameObject> parent = GameObject::Create("p");
    child(parent, "a");
    child(parent, "b");
    Ref<GameObject> c = child(parent, "c");
    // Moves c from the end to the front: a, b, c becomes c, a, b.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(&parent->transform().GetChild(0), &c->transform());
    EXPECT_EQ(c->transform().GetSiblingIndex(), 0);
    // The highest valid index among three children is 2, so 99 puts c last again.
    c->transform().SetSiblingIndex(99);
    EXPECT_THAT(names(parent->transform()), ElementsAre("a", "b", "c"));
    parent->transform().GetChild(2).SetAsFirstSibling();
    // The child at 0 is c after the line above. An index of -5 is clamped to 0, so the order stays
    // c, a, b.
    parent->transform().GetChild(0).SetSiblingIndex(-5);
    EXPECT_THAT(names(parent->transform()), ElementsAre("c", "a", "b"));
    parent->transform().GetChild(0).SetAsLastSibling();
    EXPECT_THAT(names(parent->transform()), ElementsAre("a", "b", "c"));

    Ref<GameObject> second = GameObject::Create("second");
    // Roots are indexed like children. The three children of p do not count, so the second root
    // gets 1, and moving it to the front pushes p from 0 to 1.
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
    second->transform().SetAsFirstSibling();
    const auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], second);
    EXPECT_EQ(parent->transform().GetSiblingIndex(), 1);
}

TEST_F(HierarchyTest, DirectionsEulerAnglesLookAtAndWorldScale) {
    Ref<GameObject> parent = GameObject::Create("p");
    Ref<GameObject> object = child(parent, "o");
    parent->transform().setLocalScale({2, 3, 4});
    object->transform().setLocalScale({0.5f, 2, 1});
    // With no rotation, world scale is the product per axis: 2 * 0.5, 3 * 2 and 4 * 1.
    ExpectNear(object->transform().lossyScale(), {1, 6, 4});

    parent->transform().setLocalScale({1, 1, 1});
    // A quarter turn about y carries forward from +z to +x and right from +x to -z, while up stays
    // put.
    parent->transform().setEulerAngles({0, 90, 0});
    ExpectNear(parent->transform().forward(), {1, 0, 0});
    ExpectNear(parent->transform().right(), {0, 0, -1});
    ExpectNear(parent->transform().up(), {0, 1, 0});
    ExpectNear(parent->transform().eulerAngles(), {0, 90, 0});
    object->transform().setLocalEulerAngles({30, 0, 0});
    ExpectNear(object->transform().localEulerAngles(), {30, 0, 0});
    // The parent's turn of 90 about y is applied outside the child's pitch of 30, so the two
    // angles appear side by side in the world value.
    ExpectNear(object->transform().eulerAngles(), {30, 90, 0});
    ExpectNear(Quaternion::Euler(10, 200, 300).eulerAngles(), {10, 200, 300});

    Ref<GameObject> target = GameObject::Create("t");
    // The target lies straight behind, so the looker needs a half turn. Many axes would give that
    // forward direction, and the check on up rules out a result that is upside down.
    target->transform().setPosition({0, 0, -5});
    Ref<GameObject> looker = GameObject::Create("l");
    looker->transform().LookAt(target->transform());
    ExpectNear(looker->transform().forward(), {0, 0, -1});
    ExpectNear(looker->transform().up(), {0, 1, 0});
    // The direction (3, 4, 0) has length 5, which gives (0.6, 0.8, 0) once normalised.
    looker->transform().LookAt(Vector3{3, 4, 0});
    ExpectNear(looker->transform().forward(), {0.6f, 0.8f, 0});
}

// Children leave one at a time in different orders and ways; the rest keep their order and indices,
// and a child added afterwards comes last.
TEST_F(HierarchyTest, SiblingsKeepOrderAndIndicesAsChildrenLeaveOneAtATime) {
    // Positions refer to the original six children and do not shift as others leave. For example,
    // 1, 5, 0, 3 takes out b, f, a and d, leaving c and e.
    struct Case {
        const char* name;
        std::vector<int> leaving;  // positions in a..f
        bool destroy;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases{
        {"front first, re-parented", {0, 1, 2}, false, {"d", "e", "f"}},
        {"back first, destroyed", {5, 4}, true, {"a", "b", "c", "d"}},
        {"middle, destroyed", {2, 3}, true, {"a", "b", "e", "f"}},
        {"mixed, re-parented", {1, 5, 0, 3}, false, {"c", "e"}},
        {"all, destroyed", {3, 0, 5, 1, 4, 2}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> parent = GameObject::Create("parent");
        Ref<GameObject> elsewhere = GameObject::Create("elsewhere");
        std::vector<Ref<GameObject>> kids;
        for (const char* name : {"a", "b", "c", "d", "e", "f"}) kids.push_back(child(parent, name));
        for (int at : c.leaving) {
            if (c.destroy) {
                Object::DestroyImmediate(kids[static_cast<std::size_t>(at)]);
            } else {
                kids[static_cast<std::size_t>(at)]->transform().SetParent(&elsewhere->transform());
            }
        }
        EXPECT_EQ(parent->transform().childCount(), static_cast<int>(c.left.size()));
        EXPECT_EQ(names(parent->transform()), c.left);
        for (std::size_t i = 0; i < c.left.size(); ++i) {
            // Asks each child for its own index, so the children's view must agree with the
            // parent's list after every removal.
            EXPECT_EQ(parent->transform().Find(c.left[i])->GetSiblingIndex(), static_cast<int>(i));
        }
        Ref<GameObject> added = child(parent, "g");
        EXPECT_EQ(added->transform().GetSiblingIndex(), static_cast<int>(c.left.size()));
        // With no child left there is no last name to look up, and calling back() on an empty
        // vector is undefined. Otherwise g in front shifts the last child up by one: with c and e
        // left, e goes from 1 to 2.
        if (!c.left.empty()) {
            added->transform().SetAsFirstSibling();
            EXPECT_EQ(parent->transform().GetChild(0).gameObject().name(), "g");
            EXPECT_EQ(parent->transform().Find(c.left.back())->GetSiblingIndex(),
                      static_cast<int>(c.left.size()));
        }
        // Both roots go before the next case, which creates objects with the same names.
        Object::DestroyImmediate(parent);
        Object::DestroyImmediate(elsewhere);
    }
}

class Part : public Behaviour {};
// Derived from Part, so a lookup for Part must also find it.
class OtherPart : public Part {};

TEST_F(HierarchyTest, ComponentLookupsInChildrenAndParentsSkipInactiveUnlessAsked) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> a = child(root, "a");
    Ref<GameObject> a1 = child(a, "a1");
    Ref<GameObject> b = child(root, "b");
    Ref<Part> inA1 = a1->AddComponent<Part>();
    Ref<Part> inB = b->AddComponent<OtherPart>();
    a->SetActive(false);

    // a1 was not switched off itself, but its parent a is inactive, so its part is skipped and the
    // one on b is found.
    EXPECT_EQ(root->GetComponentInChildren<Part>(), inB);
    // With inactive objects included, the branch of a is searched before its later sibling b.
    EXPECT_EQ(root->GetComponentInChildren<Part>(true), inA1);
    EXPECT_EQ(root->GetComponentsInChildren<Part>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Part>(true).size(), 2u);
    Ref<Part> self = root->AddComponent<Part>();
    EXPECT_EQ(root->GetComponentInChildren<Part>(), self);  // self first

    EXPECT_EQ(b->GetComponentInParent<Part>(), inB);
    // The only OtherPart is on b, which is not an ancestor of a1, so including inactive objects
    // does not help.
    EXPECT_EQ(a1->GetComponentInParent<OtherPart>(true), nullptr);
    EXPECT_EQ(a1->GetComponentInParent<Part>(), self);  // a1 and a are inactive
    EXPECT_EQ(a1->GetComponentsInParent<Part>(true).size(), 2u);
}

// A second base at an offset from the component's: found through a cross cast.
class Marked {
public:
    virtual ~Marked() = default;
    // Gives the component's address as seen from the object itself, for comparison with the handle
    // that AddComponent returned.
    virtual const Component* self() const = 0;
    int mark = 7;
};
// Marked is the second base, so a pointer to it has to be adjusted from the component's address. A
// plain reinterpretation would read mark and the virtual table from the wrong place.
class MarkedPart final : public OtherPart, public Marked {
public:
    const Component* self() const override { return this; }
};

TEST_F(HierarchyTest, ALookupFindsADerivedTypeAsItsBaseAndAnInterfaceAtItsOffset) {
    Ref<GameObject> a = GameObject::Create("A");
    Ref<GameObject> b = GameObject::Create("B");
    a->AddComponent<Part>();
    Ref<MarkedPart> onA = a->AddComponent<MarkedPart>();
    Ref<MarkedPart> onB = b->AddComponent<MarkedPart>();
    // Asked twice: the second answer comes from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->GetComponents<Part>().size(), 2u);
        // The plain Part was added first but is not an OtherPart, so the lookup has to pass over
        // it.
        EXPECT_EQ(a->GetComponent<OtherPart>().get(), onA.get());
        EXPECT_EQ(b->GetComponent<Part>().get(), onB.get());
        const Marked* marked = b->GetComponent<Part>()->As<Marked>();
        ASSERT_TRUE(marked);
        EXPECT_EQ(marked->self(), onB.get());
        EXPECT_EQ(marked->mark, 7);
        EXPECT_EQ(a->GetComponent<OtherPart>()->As<Marked>()->self(), onA.get());
        // Here the first match for Part is the plain one, which has no Marked base, so the cast
        // gives null.
        EXPECT_EQ(a->GetComponent<Part>()->As<Marked>(), nullptr);
        EXPECT_FALSE(b->GetComponent<Recorder>());
        EXPECT_EQ(b->transform().As<Marked>(), nullptr);
    }
}

class Early : public Recorder {
public:
    using Recorder::Recorder;
    static void RegisterType(TypeRegistry& registry) {
        // Lower orders run first, which puts this type ahead of a plain Recorder.
        registry.add<Early>("HierarchyTest.Early").executionOrder(-100);
    }
};

TEST_F(HierarchyTest, ExecutionOrderSortsUpdatesStartsAndBuildWakes) {
    Early::RegisterType(TypeRegistry::instance());
    Ref<GameObject> object = GameObject::Create("o");
    // Added in the opposite order to the one expected, so running in order of addition would fail
    // the test.
    object->AddComponent<Recorder>(&journal, "zero");
    object->AddComponent<Early>(&journal, "early");
    tick();
    // Keeps Start, Update and LateUpdate, the last because its name contains "Update".
    std::erase_if(journal, [](const std::string& e) { return e.find("Update") == std::string::npos &&
                                                              e.find("Start") == std::string::npos; });
    // Each phase finishes for both behaviours before the next begins, so the order applies within
    // a phase.
    EXPECT_THAT(journal, ElementsAre("early.Start", "zero.Start", "early.Update", "zero.Update",
                                     "early.LateUpdate", "zero.LateUpdate"));

    journal.clear();
    // Behaviours added in the build wake after it, sorted by execution order. Each gets Awake and
    // OnEnable as a pair before the next one wakes.
    SceneManager::RegisterScene("ordered", [&] {
        Ref<GameObject> built = GameObject::Create("built");
        built->AddComponent<Recorder>(&journal, "zero");
        built->AddComponent<Early>(&journal, "early");
    });
    SceneManager::LoadScene("ordered");
    tick();
    // Drops OnDisable and OnDestroy, so calls from objects being torn down do not count among the
    // first four.
    std::erase_if(journal, [](const std::string& e) { return e.find("OnD") != std::string::npos; });
    // Must stop the test when entries are missing, because begin() + 4 below would run past the
    // end.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 4),
                ElementsAre("early.Awake", "early.OnEnable", "zero.Awake", "zero.OnEnable"));
}

class Late : public Recorder {
public:
    using Recorder::Recorder;
    static void RegisterType(TypeRegistry& registry) {
        registry.add<Late>("HierarchyTest.Late").executionOrder(100);
    }
};

// Behaviours destroyed during the build leave dead handles among those waiting to wake.
TEST_F(HierarchyTest, BuildWakesAndStartsSortByOrderPastBehavioursDestroyedInTheBuild) {
    Early::RegisterType(TypeRegistry::instance());
    Late::RegisterType(TypeRegistry::instance());
    SceneManager::RegisterScene("with dead", [&] {
        Ref<GameObject> built = GameObject::Create("built");
        // Adds a behaviour and destroys it at once, while it is still waiting to wake. Its tag D
        // must not turn up in either list below.
        const auto dead = [&] { Object::DestroyImmediate(built->AddComponent<Late>(&journal, "D")); };
        built->AddComponent<Late>(&journal, "L1");
        dead();
        built->AddComponent<Late>(&journal, "L2");
        built->AddComponent<Early>(&journal, "E1");
        dead();
        built->AddComponent<Late>(&journal, "L3");
        built->AddComponent<Early>(&journal, "E2");
    });
    SceneManager::LoadScene("with dead");
    tick();
    // Returns the tags, in order, of the behaviours that got this call. The dot in the suffix
    // makes the whole call name match, so "Update" would not pick up "LateUpdate".
    const auto calls = [&](const std::string& call) {
        std::vector<std::string> out;
        for (const auto& entry : journal) {
            if (entry.ends_with("." + call)) out.push_back(entry.substr(0, entry.find('.')));
        }
        return out;
    };
    // Behaviours of equal order keep the order in which they were added, so the sort has to be
    // stable even with dead handles between them.
    EXPECT_THAT(calls("Awake"), ElementsAre("E1", "E2", "L1", "L2", "L3"));
    EXPECT_THAT(calls("Start"), ElementsAre("E1", "E2", "L1", "L2", "L3"));
}

}  // namespace
TEST_F(HierarchyTest, APathWithALeadingSlashStartsFromTheScenesRoots) {
    Ref<GameObject> stage = GameObject::Create("Stage");
    Ref<GameObject> arm = GameObject::Create("Arm");
    Ref<GameObject> hand = GameObject::Create("Hand");
    arm->transform().SetParent(&stage->transform());
    hand->transform().SetParent(&arm->transform());
    Ref<GameObject> elsewhere = GameObject::Create("Elsewhere");
    // The search starts from a root unrelated to Stage, so the result cannot come from the
    // caller's own children.
    EXPECT_EQ(elsewhere->transform().Find("/Stage/Arm/Hand"), &hand->transform());
    EXPECT_EQ(hand->transform().Find("/Stage"), &stage->transform());
    // Arm exists but is not a root, and a lone slash names no object, so both give null.
    EXPECT_EQ(elsewhere->transform().Find("/Arm"), nullptr);
    EXPECT_EQ(elsewhere->transform().Find("/"), nullptr);
    EXPECT_EQ(stage->transform().Find("Arm/Hand"), &hand->transform());
}

TEST(QuaternionTest, LerpIsTheNormalisedBlendAlongTheShorterArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Halfway between two unit quaternions, the normalised blend is the exact half rotation: y is
    // sin 22.5° (0.383) and w is cos 22.5° (0.924).
    const Quaternion half = Quaternion::Lerp(a, b, 0.5f);
    const Quaternion expected = Quaternion::Euler(0.0f, 45.0f, 0.0f);
    EXPECT_NEAR(half.y, expected.y, 1e-6f);
    EXPECT_NEAR(half.w, expected.w, 1e-6f);
    // The same rotation written negated blends the same way.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // Without a sign flip the blend would take the long way and give w = 0.383 instead of 0.924.
    // The absolute value allows either sign of the result.
    EXPECT_NEAR(std::fabs(Quaternion::Lerp(a, negated, 0.5f).w), expected.w, 1e-6f);
    // A factor above 1 is clamped, so it does not overshoot b.
    EXPECT_EQ(Quaternion::Lerp(a, b, 2.0f), Quaternion::Lerp(a, b, 1.0f));
}

}  // namespace platform::testing
