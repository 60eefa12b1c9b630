// The hit-check manager with scripted groups: registration and removal, which categories each pass
// refreshes and with what factor, which checks pair which categories under which masks and flags,
// and the order in which the callbacks hear of contacts.
#include "combat/hit/hit_check_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "combat/hit/hit_callback.h"
#include "combat/hit/hit_group.h"
#include "hit_test_shapes.h"

namespace {

using hittest::translation;
using Log = std::vector<std::string>;

// NaN equals nothing, itself included, so this mark cannot be mistaken for a factor that a pass
// handed over. Tests must look for it with std::isnan, because an equality check against it would
// fail even on a shape that was not refreshed.
constexpr float kUnrefreshed = std::numeric_limits<float>::quiet_NaN();

// A sphere that remembers the step factor of its latest refresh.
class ProbeSphere : public CHitSphere {
public:
    // Notes the factor and then hands on to the base class, so the probe still goes through the
    // sphere's own refresh. The tests read both lastFactor and getPosition(), and the override
    // must serve both.
    void updateShape(float stepFactor) override {
        lastFactor = stepFactor;
        CHitSphere::updateShape(stepFactor);
    }
    float lastFactor = kUnrefreshed;
};

// A group with a name (its owner data), one probe sphere and a callback that writes to the log.
struct Scripted : CHitCallBackBase {
    // The owner data has to point at the member, hence this->name: the parameter of the same name
    // has already been moved from and ends with the constructor. The group also keeps pointers
    // into this object, so a Scripted must stay at one address once built.
    Scripted(Log& log, std::string name) : log(log), name(std::move(name)) {
        shape->setRadius(0.5f);
        group.addShape(shape);
        group.setOwnerData(&this->name);
        group.setCallback(this, 0);
        group.setCallbackEnabled(true);
    }
    // The entry is written before the hook runs, so the log keeps the order of the calls even when
    // the hook removes groups. An empty std::function throws when called, hence the test before
    // it.
    void onHit(CHitGroup& own, CHitGroup& other) override {
        log.push_back("hit " + nameOf(own) + ">" + nameOf(other));
        if (onHitAlso) onHitAlso(own, other);
    }
    // Heard when the group is refreshed, not when it is merely placed: the stage pass moves the
    // push bodies without an entry here. As in onHit, the entry precedes whatever the hook does.
    void onUpdate() override {
        log.push_back("update " + name);
        if (onUpdateAlso) onUpdateAlso();
    }
    // The cast back from the untyped owner data holds only for groups whose owner data is a
    // std::string, as the constructor above sets it. A bare CHitGroup must not be mixed into a
    // test that logs contacts.
    static std::string nameOf(const CHitGroup& g) {
        return *static_cast<const std::string*>(g.getOwnerData());
    }

    Log& log;
    // Declared before group, so it is destroyed after it and the owner data pointer stays good for
    // as long as the group exists.
    std::string name;
    CHitGroup group{true};
    // Kept as a plain pointer beside the group that received it, so that tests can read the factor
    // and position of the very shape the manager refreshes.
    ProbeSphere* shape = new ProbeSphere;
    std::function<void(CHitGroup& own, CHitGroup& other)> onHitAlso;
    std::function<void()> onUpdateAlso;
};

// Gives each test its own manager, log and set of scripted groups. Members are destroyed in
// reverse order: the groups go first, then the log they hold a reference to, then the manager.
class HitCheckManagerTest : public ::testing::Test {
protected:
    // Registers a new scripted group at (x, 0, 0); groups 0.5 or less apart touch.
    Scripted& make(int32_t category, const std::string& name, uint32_t checkMask = 0xFFFFFFFFu,
                   uint32_t sideMask = 0xFFFFFFFFu, float x = 0.0f, const float* timeFactor = nullptr) {
        // The unique_ptr keeps every Scripted where it was created while the container grows. The
        // manager, the group's callback and the references held by tests all depend on that, also
        // when a hook calls make() in the middle of a pass.
        scripted.push_back(std::make_unique<Scripted>(log, name));
        Scripted& s = *scripted.back();
        s.group.setCheckMask(checkMask);
        s.group.setSideMask(sideMask);
        s.group.setMatrix(translation(x, 0.0f, 0.0f));
        // Registration comes last, after masks and matrix are set. Ids follow the order of the
        // make() calls, starting from 0 in a fresh fixture, and several tests rely on that to fix
        // who meets whom first.
        manager.addGroup(category, &s.group, timeFactor);
        return s;
    }
    // The log without the refresh entries.
    Log hits() const {
        Log out;
        for (const std::string& e : log) {
            if (e.starts_with("hit ")) out.push_back(e);
        }
        return out;
    }

    HitCheckManager manager;
    Log log;
    std::deque<std::unique_ptr<Scripted>> scripted;
};

// One way of registering a group. The lambdas in the table capture nothing, so they convert to
// this plain function pointer, and the push variant fits the common signature by passing a null
// time factor.
struct AddCase {
    const char* name;
    uint32_t (*add)(HitCheckManager&, CHitGroup*);
    int32_t category;
};

// A row's index is also the id it is expected to receive, so rows may be reordered. No category
// may appear twice, though, since the test expects a count of exactly 1 right after each add.
const AddCase kAddCases[] = {
    {"Attack", [](HitCheckManager& m, CHitGroup* g) { return m.addAttackGroup(g); },
     HitCheckManager::kAttack},
    {"Body", [](HitCheckManager& m, CHitGroup* g) { return m.addBodyGroup(g); }, HitCheckManager::kBody},
    {"Push", [](HitCheckManager& m, CHitGroup* g) { return m.addPushGroup(g, nullptr); },
     HitCheckManager::kPush},
    {"StageContact", [](HitCheckManager& m, CHitGroup* g) { return m.addStageContactGroup(g); },
     HitCheckManager::kStageContact},
    {"Stage", [](HitCheckManager& m, CHitGroup* g) { return m.addStageGroup(g); }, HitCheckManager::kStage},
    {"Clash", [](HitCheckManager& m, CHitGroup* g) { return m.addClashGroup(g); }, HitCheckManager::kClash},
};

TEST(HitCheckManager, EachAddRegistersInItsCategoryUnderTheNextId) {
    HitCheckManager manager;
    // A deque, because emplace_back at its end leaves earlier elements in place. The manager holds
    // their addresses, which a growing vector would invalidate.
    std::deque<CHitGroup> groups;
    for (uint32_t i = 0; i < std::size(kAddCases); ++i) {
        const AddCase& c = kAddCases[i];
        SCOPED_TRACE(c.name);
        CHitGroup& group = groups.emplace_back(true);
        EXPECT_EQ(c.add(manager, &group), i);
        EXPECT_EQ(group.getRegisteredId(), static_cast<int32_t>(i));
        EXPECT_EQ(manager.findCategory(i), c.category);
        EXPECT_EQ(manager.findGroup(i), &group);
        EXPECT_EQ(manager.getGroupCount(c.category), 1u);
    }
    EXPECT_EQ(manager.getNextId(), std::size(kAddCases));
    // Categories 5, 6 and 8 have no row in the table above; the other tests fill them through
    // addGroup with the bare number.
    for (int32_t unused : {5, 6, 8}) EXPECT_EQ(manager.getGroupCount(unused), 0u);
}

TEST(HitCheckManager, RemoveForgetsTheIdButLeavesTheGroupAlone) {
    HitCheckManager manager;
    CHitGroup group(true);
    // No id has been given out yet, so even 0, the first id to come, is refused.
    EXPECT_FALSE(manager.removeGroup(0));
    const uint32_t id = manager.addBodyGroup(&group);
    EXPECT_TRUE(manager.removeGroup(id));
    EXPECT_EQ(manager.findGroup(id), nullptr);
    EXPECT_EQ(manager.findCategory(id), -1);
    EXPECT_EQ(manager.getGroupCount(HitCheckManager::kBody), 0u);
    EXPECT_FALSE(manager.removeGroup(id));
    // The group still carries its old id after removal. A registered id therefore does not prove
    // that a group is registered; findGroup does. The callback tests below use this to look up
    // groups that have already been removed.
    EXPECT_EQ(group.getRegisteredId(), static_cast<int32_t>(id));
    // Ids are not handed out again.
    EXPECT_EQ(manager.addBodyGroup(&group), id + 1);
}

// Categories run from 0 to 8, so 9 and -1 are the nearest values outside at either end. The
// counter staying at 0 and the group staying unregistered show that a refusal leaves no trace on
// either side.
TEST(HitCheckManager, RefusesANullGroupOrUnknownCategoryWithoutUsingAnId) {
    HitCheckManager manager;
    CHitGroup group(true);
    EXPECT_EQ(manager.addAttackGroup(nullptr), HitCheckManager::kNoId);
    EXPECT_EQ(manager.addGroup(9, &group), HitCheckManager::kNoId);
    EXPECT_EQ(manager.addGroup(-1, &group), HitCheckManager::kNoId);
    EXPECT_EQ(manager.getNextId(), 0u);
    EXPECT_EQ(group.getRegisteredId(), CHitGroup::kNotRegistered);
    // The result of a refused add can be passed on to a lookup, which simply finds nothing.
    EXPECT_EQ(manager.findGroup(HitCheckManager::kNoId), nullptr);
}

// The ids left out are 0xFFFFFFFE and 0xFFFFFFFF. After 0xFFFFFFFD is given out the counter would
// stand on the first of them, so it goes to 0 instead, and the next group gets id 0.
TEST(HitCheckManager, IdCounterSkipsTheTwoIdsNeverGivenOut) {
    HitCheckManager manager;
    CHitGroup a(true), b(true);
    manager.setNextId(0xFFFFFFFDu);
    EXPECT_EQ(manager.addAttackGroup(&a), 0xFFFFFFFDu);
    EXPECT_EQ(manager.getNextId(), 0u);
    EXPECT_EQ(manager.addAttackGroup(&b), 0u);
    EXPECT_EQ(manager.findGroup(0xFFFFFFFDu), &a);
    // The skip applies to a counter that is set directly as well as to one that has counted up:
    // asking for 0xFFFFFFFE yields 0.
    manager.setNextId(0xFFFFFFFEu);
    EXPECT_EQ(manager.getNextId(), 0u);
}

TEST(HitCheckManager, SingletonIsCreatedOnceAndItsEndLeavesTheGroups) {
    // The instance is shared by the whole process, so this holds only if no test run earlier in it
    // has left one behind. That is also why this test must destroy what it creates.
    ASSERT_EQ(HitCheckManager::getInstance(), nullptr);
    HitCheckManager* manager = HitCheckManager::createInstance();
    EXPECT_EQ(HitCheckManager::createInstance(), manager);
    CHitGroup group(true);
    manager->addBodyGroup(&group);
    HitCheckManager::destroyInstance();
    EXPECT_EQ(HitCheckManager::getInstance(), nullptr);
    EXPECT_EQ(group.getRegisteredId(), 0);
    // A second call, with no instance left to destroy, has to be accepted as well.
    HitCheckManager::destroyInstance();
}

// Which categories a pass refreshes, in order, and which it only places.
struct RefreshCase {
    const char* name;
    void (*run)(HitCheckManager&);
    // The order counts: it is compared with the order of the update entries in the log.
    std::vector<int32_t> refreshed;
    // Looked at only in rows whose refreshed list holds category 2; the 0.0f in the other rows is
    // never compared.
    float pushFactor;
    // Categories whose shapes must follow their matrix although their groups hear no update and
    // their shapes receive no factor.
    std::vector<int32_t> placedOnly;
};

class PassRefresh : public HitCheckManagerTest, public ::testing::WithParamInterface<RefreshCase> {};

// Puts one group in each category, runs a single pass and tells three outcomes apart: refreshed (y
// is 1 and a factor was noted), only placed (y is 1, factor still NaN) and left alone (y is 0,
// factor still NaN).
TEST_P(PassRefresh, RefreshesItsCategoriesInOrderAndOnlyPlacesThePushBodies) {
    const RefreshCase& c = GetParam();
    const float timeFactor = 0.5f;
    for (int32_t category = 0; category < HitCheckManager::kCategoryCount; ++category) {
        // Apart from each other, so no check reports anything.
        make(category, "c" + std::to_string(category), 0xFFFFFFFFu, 0xFFFFFFFFu, 10.0f * category,
             category == HitCheckManager::kPush ? &timeFactor : nullptr);
        // The matrix changes after registration, so a shape reaches y = 1 only if the pass itself
        // applies the new matrix.
        scripted.back()->group.setMatrix(translation(10.0f * category, 1.0f, 0.0f));
    }
    c.run(manager);

    Log expected;
    for (int32_t category : c.refreshed) expected.push_back("update c" + std::to_string(category));
    // Compares the whole log, not just the refresh entries, so an unexpected contact would fail
    // here too.
    EXPECT_EQ(log, expected);
    for (int32_t category = 0; category < HitCheckManager::kCategoryCount; ++category) {
        SCOPED_TRACE(category);
        const ProbeSphere& shape = *scripted[category]->shape;
        const bool refreshed = std::count(c.refreshed.begin(), c.refreshed.end(), category) > 0;
        const bool placed = refreshed || std::count(c.placedOnly.begin(), c.placedOnly.end(), category) > 0;
        EXPECT_FLOAT_EQ(shape.getPosition().y, placed ? 1.0f : 0.0f);
        if (!refreshed) {
            EXPECT_TRUE(std::isnan(shape.lastFactor));
        } else {
            // Only the push group was given a time factor: its shape receives 0.25 * 0.5 = 0.125,
            // while shapes of the other refreshed categories receive the pass scale of 0.25 as it
            // is.
            EXPECT_FLOAT_EQ(shape.lastFactor, category == HitCheckManager::kPush ? c.pushFactor : 0.25f);
        }
    }
}

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores. The same goes for the names in kCheckCases.
INSTANTIATE_TEST_SUITE_P(
    HitCheckManager, PassRefresh,
    ::testing::Values(
        RefreshCase{"Push", [](HitCheckManager& m) { m.runPushPass(0.25f); }, {2}, 0.125f, {}},
        RefreshCase{"Stage", [](HitCheckManager& m) { m.runStagePass(0.25f); }, {3, 4, 5}, 0.0f, {2}},
        RefreshCase{"PushRecheck", [](HitCheckManager& m) { m.runPushRecheck(); }, {}, 0.0f, {2}},
        RefreshCase{"Attack", [](HitCheckManager& m) { m.runAttackPass(0.25f); }, {0, 1, 6, 7, 8}, 0.0f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With a null time factor the pass scale arrives unchanged, 0.75 here, rather than being
// multiplied by anything.
TEST_F(HitCheckManagerTest, PushGroupWithoutTimeFactorTakesThePassScale) {
    Scripted& push = make(HitCheckManager::kPush, "p");
    manager.runPushPass(0.75f);
    EXPECT_FLOAT_EQ(push.shape->lastFactor, 0.75f);
}

// One group A in the first category, one group B in the second, touching; the masks decide.
struct CheckCase {
    const char* name;
    // Categories of A and B. A is registered first and so has id 0, B has id 1.
    int32_t first, second;
    uint32_t checkA, sideA, checkB, sideB;
    void (*run)(HitCheckManager&);
    bool reported;
    // False where the callbacks hear of the contact but A's contact list stays empty, as for push
    // against 6.
    bool collects = true;
    // Flag to switch off before the run; -1 leaves them all as a new manager has them, which is on
    // for the checks in this table.
    int32_t clearedFlag = -1;
    bool aIgnoresB = false;
    bool bIgnoresA = false;
};

// These wrappers give the passes one signature for the table. The scale of 1.0 has no bearing on
// the result, since the rows look only at contacts.
void stagePass(HitCheckManager& m) {
    m.runStagePass(1.0f);
}
void recheck(HitCheckManager& m) {
    m.runPushRecheck();
}
void attackPass(HitCheckManager& m) {
    m.runAttackPass(1.0f);
}

constexpr uint32_t kAll = 0xFFFFFFFFu;

// A row that passes carries few bits beyond those its check needs, and a failing row takes one
// requirement away: 0xFFFFFFFC drops bits 0 and 1, 0xFFFFFDFF drops bit 9, 0xBFF lacks bit 10. In
// AttackClash the check bits meet the other group's side mask both ways (0x2 & 2 and 0x1 & 1);
// where the sides do not meet, the attack's 0x1 & 2 is 0. Flag numbers are not category numbers:
// flag 2 governs 5 against 6 as well as the push pass.
const CheckCase kCheckCases[] = {
    {"PushAgainst5", 2, 5, 0x200, kAll, 0x4, kAll, stagePass, true},
    {"PushAgainst5InTheRecheck", 2, 5, 0x200, kAll, 0x8, kAll, recheck, true},
    {"PushAgainst5WithoutBit9", 2, 5, 0x1FF, kAll, 0xC, kAll, stagePass, false},
    {"PushAgainst5WithoutBodySides", 2, 5, 0x200, kAll, 0x3, kAll, stagePass, false},
    {"PushAgainst5WithFlag5Cleared", 2, 5, kAll, kAll, kAll, kAll, stagePass, false, true, 5},
    {"StageContact", 3, 4, 0x100, 0, 0x100, 0, stagePass, true},
    {"StageContactWithoutBit8OnTheFloor", 3, 4, 0x100, kAll, 0xEFF, kAll, stagePass, false},
    {"StageContactWithoutBit8OnTheSensor", 3, 4, 0xEFF, kAll, 0x100, kAll, stagePass, false},
    {"StageContactWithFlag4Cleared", 3, 4, kAll, kAll, kAll, kAll, stagePass, false, true, 4},
    {"AttackClash", 0, 7, 0x2, 1, 0x1, 2, attackPass, true},
    {"AttackClashIgnoredByTheAttack", 0, 7, kAll, kAll, kAll, kAll, attackPass, false, true, -1, true},
    {"AttackClashIgnoredByTheClash", 0, 7, kAll, kAll, kAll, kAll, attackPass, false, true, -1, false, true},
    {"AttackClashWithoutClashBitsOnTheAttack", 0, 7, 0xFFFFFFFCu, kAll, kAll, kAll, attackPass, false},
    {"AttackClashWithoutClashBitsOnTheClash", 0, 7, kAll, kAll, 0xFFFFFFFCu, kAll, attackPass, false},
    {"AttackClashOfSidesThatDoNotMeet", 0, 7, 0x1, 1, 0x1, 2, attackPass, false},
    {"AttackClashWithFlag7Cleared", 0, 7, kAll, kAll, kAll, kAll, attackPass, false, true, 7},
    {"AttackClashWithFlag0Cleared", 0, 7, kAll, kAll, kAll, kAll, attackPass, false, true, 0},
    {"5AgainstClash", 5, 7, 0x1, 0, 0x200, 0, attackPass, true},
    {"5AgainstClashWithoutClashBits", 5, 7, 0xFFFFFFFCu, kAll, kAll, kAll, attackPass, false},
    {"5AgainstClashWithoutBit9", 5, 7, kAll, kAll, 0xFFFFFDFFu, kAll, attackPass, false},
    // A side-0 attack (side mask 1) aimed at side 1 (bit 3) reaches the body of side mask 8 ...
    {"AttackOnBody", 0, 1, 0x308, 1, kAll, 8, attackPass, true},
    // ... but not its own side's body (side mask 4).
    {"AttackOnOwnSideBody", 0, 1, 0x308, 1, kAll, 4, attackPass, false},
    {"AttackOnBodyWithoutBodySides", 0, 1, 0x303, 1, kAll, 8, attackPass, false},
    {"AttackOnBodyWithoutClashBitsOnTheBody", 0, 1, 0x308, 1, 0x4, 8, attackPass, false},
    {"AttackOnBodyWithFlag1Cleared", 0, 1, kAll, kAll, kAll, kAll, attackPass, false, true, 1},
    {"AttackOnBodyWithFlag7Cleared", 0, 1, kAll, kAll, kAll, kAll, attackPass, true, true, 7},
    {"5Against6", 5, 6, 0x400, 0, 0x200, 0, attackPass, true},
    {"5Against6WithoutBit10", 5, 6, 0xBFF, kAll, kAll, kAll, attackPass, false},
    {"5Against6WithoutBit9", 5, 6, kAll, kAll, 0xDFF, kAll, attackPass, false},
    {"5Against6WithFlag2Cleared", 5, 6, kAll, kAll, kAll, kAll, attackPass, false, true, 2},
    {"PushAgainst6CollectsNothing", 2, 6, 0x400, 0, 0x4, 0, attackPass, true, false},
    {"PushAgainst6WithoutBodySides", 2, 6, 0x400, kAll, 0x3, kAll, attackPass, false},
    {"PushAgainst6WithFlag6Cleared", 2, 6, kAll, kAll, kAll, kAll, attackPass, false, false, 6},
    {"ClashAgainst8", 7, 8, 0x800, 0, 0x1, 0, attackPass, true},
    {"ClashAgainst8WithoutBit11", 7, 8, 0x7FF, kAll, kAll, kAll, attackPass, false},
    {"ClashAgainst8WithoutClashBits", 7, 8, kAll, kAll, 0xFFFFFFFCu, kAll, attackPass, false},
    {"ClashAgainst8RunsWhateverTheFlags", 7, 8, kAll, kAll, kAll, kAll, attackPass, true, true, 7},
};

class Check : public HitCheckManagerTest, public ::testing::WithParamInterface<CheckCase> {};

// Both groups sit at the origin and always overlap, so whether a contact is reported depends on
// masks, ignore lists and flags alone.
TEST_P(Check, PairsItsCategoriesUnderItsMasksAndFlags) {
    const CheckCase& c = GetParam();
    Scripted& a = make(c.first, "A", c.checkA, c.sideA);
    Scripted& b = make(c.second, "B", c.checkB, c.sideB);
    // Ignore lists hold registered ids, so they can be filled only after both groups have been
    // added. One entry on either side is enough to suppress the pair.
    if (c.aIgnoresB) a.group.addIgnoreId(static_cast<uint32_t>(b.group.getRegisteredId()));
    if (c.bIgnoresA) b.group.addIgnoreId(static_cast<uint32_t>(a.group.getRegisteredId()));
    if (c.clearedFlag >= 0) manager.setCheckFlag(c.clearedFlag, false);
    c.run(manager);

    // A reported contact is heard by both groups, the first category's group before the second's.
    EXPECT_EQ(hits(), (c.reported ? Log{"hit A>B", "hit B>A"} : Log{}));
    EXPECT_EQ(a.group.getContacts().size(), c.reported && c.collects ? 1u : 0u);
    // Only the first group of a check is tested, so only its results fill.
    EXPECT_TRUE(b.group.getContacts().empty());
}

INSTANTIATE_TEST_SUITE_P(HitCheckManager, Check, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each push body is tested against every other, so the touching pair is found once from each side.
// First low is tested: it holds 1 contact, high none yet. Low's next test, against apart, empties
// its list. Then high is tested and holds 1 while low has 0, which gives 1, 0, 1, 0.
TEST_F(HitCheckManagerTest, PushBodiesInContactAreReportedTwiceLowerIdFirst) {
    Scripted& low = make(HitCheckManager::kPush, "low");
    Scripted& high = make(HitCheckManager::kPush, "high", kAll, kAll, 0.5f);
    make(HitCheckManager::kPush, "apart", kAll, kAll, 5.0f);
    // The own group's contacts, as its callback sees them: those of the test just made.
    std::vector<size_t> seen;
    const auto record = [&](CHitGroup& own, CHitGroup&) { seen.push_back(own.getContacts().size()); };
    low.onHitAlso = record;
    high.onHitAlso = record;
    manager.runPushPass(1.0f);
    EXPECT_EQ(log, (Log{"update low", "update high", "update apart", "hit low>high", "hit high>low",
                        "hit high>low", "hit low>high"}));
    // The tested group holds the contact; the other one's results are those of its own latest test.
    EXPECT_EQ(seen, (std::vector<size_t>{1, 0, 1, 0}));
    // Each group's latest test was against the group apart from it.
    EXPECT_TRUE(low.group.getContacts().empty());

    manager.setCheckFlag(HitCheckManager::kPush, false);
    log.clear();
    manager.runPushPass(1.0f);
    EXPECT_EQ(hits(), Log{});
}

// The groups are registered in the opposite order to the one expected (foot and floor before push
// and five), so the order of the contacts comes from the pass and not from the ids. The push body
// has no update entry because this pass only places it.
TEST_F(HitCheckManagerTest, StagePassRunsPushAgainst5BeforeTheStageContact) {
    make(HitCheckManager::kStageContact, "foot");
    make(HitCheckManager::kStage, "floor");
    make(HitCheckManager::kPush, "push");
    make(HitCheckManager::kExtra5, "five");
    manager.runStagePass(1.0f);
    EXPECT_EQ(log, (Log{"update foot", "update floor", "update five", "hit push>five", "hit five>push",
                        "hit foot>floor", "hit floor>foot"}));
}

// With all groups at one spot and all mask bits set, the log lists each pairing the pass makes,
// and a pair that is absent, such as g0 and g6, is not checked at all. Groups 2 to 5 are not
// refreshed here, yet 2 and 5 still take part with their shapes as they stand.
TEST_F(HitCheckManagerTest, AttackPassRunsItsChecksInOrder) {
    for (int32_t category = 0; category < HitCheckManager::kCategoryCount; ++category) {
        make(category, "g" + std::to_string(category));
    }
    manager.runAttackPass(1.0f);
    EXPECT_EQ(log, (Log{"update g0", "update g1", "update g6", "update g7", "update g8",  //
                        "hit g0>g7", "hit g7>g0",                                         // attack clash
                        "hit g5>g7", "hit g7>g5",                                         // 5 against clash
                        "hit g0>g1", "hit g1>g0",                                         // attack on body
                        "hit g5>g6", "hit g6>g5",                                         // 5 against 6
                        "hit g2>g6", "hit g6>g2",                                         // push against 6
                        "hit g7>g8", "hit g8>g7"}));                                      // clash against 8
}

// Attacks form the outer loop and bodies the inner one, each in id order. Registration alternates
// between the categories to show that a1 meets b2 before a3 meets b0.
TEST_F(HitCheckManagerTest, GroupsMeetInAscendingRegisteredIdOrder) {
    make(HitCheckManager::kBody, "b0");
    make(HitCheckManager::kAttack, "a1");
    make(HitCheckManager::kBody, "b2");
    make(HitCheckManager::kAttack, "a3");
    manager.runAttackPass(1.0f);
    EXPECT_EQ(hits(), (Log{"hit a1>b0", "hit b0>a1", "hit a1>b2", "hit b2>a1", "hit a3>b0", "hit b0>a3",
                           "hit a3>b2", "hit b2>a3"}));
}

TEST_F(HitCheckManagerTest, DisabledGroupIsRefreshedButNeverTested) {
    Scripted& attack = make(HitCheckManager::kAttack, "attack");
    Scripted& body = make(HitCheckManager::kBody, "body");
    manager.runAttackPass(1.0f);
    // Makes sure there is a contact to lose; otherwise the empty list checked after disabling
    // would prove nothing.
    ASSERT_EQ(attack.group.getContacts().size(), 1u);

    attack.group.setEnabled(false);
    // Moved so that the refresh of a disabled group can be seen in its shape's position.
    attack.group.setMatrix(translation(0.0f, 3.0f, 0.0f));
    log.clear();
    manager.runAttackPass(1.0f);
    EXPECT_EQ(log, (Log{"update attack", "update body"}));
    EXPECT_TRUE(attack.group.getContacts().empty());
    EXPECT_FLOAT_EQ(attack.shape->getPosition().y, 3.0f);
    (void)body;
}

// Disabling the callback silences only the attack's own onHit. Its onUpdate is still called, and
// the body is still told about the contact.
TEST_F(HitCheckManagerTest, CallbackIsCalledOnlyWhileEnabledButHearsEveryRefresh) {
    Scripted& attack = make(HitCheckManager::kAttack, "attack");
    make(HitCheckManager::kBody, "body");
    attack.group.setCallbackEnabled(false);
    manager.runAttackPass(1.0f);
    EXPECT_EQ(log, (Log{"update attack", "update body", "hit body>attack"}));
}

// Ids are first 0, b0 1, b1 2, second 3. Once first has met b0, b1 is gone and must be passed over
// for both attacks. When second removes itself, b0 still hears of that same contact, but nothing
// more follows.
TEST_F(HitCheckManagerTest, CallbacksMayRemoveGroupsWhileAPassRuns) {
    Scripted& first = make(HitCheckManager::kAttack, "first");
    Scripted& b0 = make(HitCheckManager::kBody, "b0");
    Scripted& b1 = make(HitCheckManager::kBody, "b1");
    Scripted& second = make(HitCheckManager::kAttack, "second");
    const auto idOf = [](const Scripted& s) { return static_cast<uint32_t>(s.group.getRegisteredId()); };
    // The first attack's contact with b0 takes b1 out, and the second attack's takes itself out.
    first.onHitAlso = [&](CHitGroup&, CHitGroup&) { manager.removeGroup(idOf(b1)); };
    second.onHitAlso = [&](CHitGroup&, CHitGroup&) { manager.removeGroup(idOf(second)); };
    manager.runAttackPass(1.0f);
    EXPECT_EQ(hits(), (Log{"hit first>b0", "hit b0>first", "hit second>b0", "hit b0>second"}));
    EXPECT_EQ(manager.findGroup(idOf(b0)), &b0.group);
    EXPECT_EQ(manager.findGroup(idOf(second)), nullptr);
}

// Covers removing the group being refreshed, the one right after it and one further on. After a
// takes out itself and b, the walk must go on with c, neither skipping it nor repeating anything;
// after d it must still reach e. Groups c and e remain, hence the count of 2.
TEST_F(HitCheckManagerTest, CallbacksMayRemoveGroupsWhileTheyAreRefreshed) {
    Scripted& a = make(HitCheckManager::kBody, "a");
    Scripted& b = make(HitCheckManager::kBody, "b");
    make(HitCheckManager::kBody, "c");
    Scripted& d = make(HitCheckManager::kBody, "d");
    make(HitCheckManager::kBody, "e");
    const auto idOf = [](const Scripted& s) { return static_cast<uint32_t>(s.group.getRegisteredId()); };
    // a takes itself and b out; d takes itself out.
    a.onUpdateAlso = [&] {
        manager.removeGroup(idOf(a));
        manager.removeGroup(idOf(b));
    };
    d.onUpdateAlso = [&] { manager.removeGroup(idOf(d)); };
    manager.runAttackPass(1.0f);
    EXPECT_EQ(log, (Log{"update a", "update c", "update d", "update e"}));
    EXPECT_EQ(manager.getGroupCount(HitCheckManager::kBody), 2u);
}

// The walk must cope with growth and shrinkage in the same pass: late joins behind d, then c
// vanishes just before its turn. Group d must not be skipped because of the gap, and late is
// refreshed exactly once, at the end.
TEST_F(HitCheckManagerTest, GroupsAddedWhileTheOthersAreRefreshedAreRefreshedLast) {
    Scripted& a = make(HitCheckManager::kBody, "a");
    Scripted& b = make(HitCheckManager::kBody, "b");
    Scripted& c = make(HitCheckManager::kBody, "c");
    make(HitCheckManager::kBody, "d");
    const auto idOf = [](const Scripted& s) { return static_cast<uint32_t>(s.group.getRegisteredId()); };
    // a adds one group before anything is removed, b takes c out, d's turn comes after that.
    a.onUpdateAlso = [&] {
        a.onUpdateAlso = nullptr;
        make(HitCheckManager::kBody, "late");
    };
    b.onUpdateAlso = [&] { manager.removeGroup(idOf(c)); };
    manager.runAttackPass(1.0f);
    EXPECT_EQ(log, (Log{"update a", "update b", "update d", "update late"}));
}

}  // namespace
