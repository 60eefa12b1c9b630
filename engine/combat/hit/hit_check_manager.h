#pragma once
// The engine-wide registry of hit groups and the place where all contacts of a step are found. Owners
// register their groups in one of nine categories under a registered id; each step runs four passes,
// each refreshing some categories and testing chosen pairs of categories, and every contact reaches
// the callbacks of both groups. The manager never owns or deletes a group.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "combat/hit/hit_bounds.h"

class CHitGroup;

class HitCheckManager {
public:
    enum Category : int32_t {
        kAttack = 0,        // attack groups (striking areas)
        kBody = 1,          // body parts that attacks strike
        kPush = 2,          // push bodies, each with a time factor
        kStageContact = 3,  // a fighter's floor sensors
        kStage = 4,         // the stage floor
        // No battle registers groups in 5, 6 and 8; their maps and checks stay, which keeps removal
        // and lookup uniform.
        kExtra5 = 5,
        kExtra6 = 6,
        kClash = 7,  // clash areas of attacks
        kExtra8 = 8,
    };
    static constexpr int32_t kCategoryCount = 9;

    // checkMask bits the checks test.
    static constexpr uint32_t kClashSideBits = 0x3;            // clashes with attack sides 1 and 2
    static constexpr uint32_t kBodySideBits = 0xC;             // reaches body sides 4 and 8
    static constexpr uint32_t kStageContactBit = 1u << 8;      // floor sensor against floor
    static constexpr uint32_t kCategory5ContactBit = 1u << 9;  // touches, or is touched by, category 5
    static constexpr uint32_t kCategory6ContactBit = 1u << 10;
    static constexpr uint32_t kCategory8ContactBit = 1u << 11;

    // Never given out; what registering a null group answers.
    static constexpr uint32_t kNoId = 0xFFFFFFFFu;

    // The global manager; null when none exists.
    static HitCheckManager* getInstance();
    // Creates the global manager when absent and returns it.
    static HitCheckManager* createInstance();
    static void destroyInstance();

    // Prepares the nodes and buckets of a busy fight, so that registering attack groups while it
    // runs takes them instead of the heap.
    HitCheckManager();
    // Forgets every group without touching it.
    ~HitCheckManager() = default;
    HitCheckManager(const HitCheckManager&) = delete;
    HitCheckManager& operator=(const HitCheckManager&) = delete;

    // Each registers the group in its category, sets the group's registeredId and returns that id.
    uint32_t addAttackGroup(CHitGroup* group) { return add(kAttack, group, nullptr); }
    uint32_t addBodyGroup(CHitGroup* group) { return add(kBody, group, nullptr); }
    // timeFactor scales the push pass's step factor for this group; null counts as 1. Not owned.
    uint32_t addPushGroup(CHitGroup* group, const float* timeFactor) { return add(kPush, group, timeFactor); }
    uint32_t addStageContactGroup(CHitGroup* group) { return add(kStageContact, group, nullptr); }
    uint32_t addStageGroup(CHitGroup* group) { return add(kStage, group, nullptr); }
    uint32_t addClashGroup(CHitGroup* group) { return add(kClash, group, nullptr); }
    // Any category, for the groups no battle registers (categories 5, 6 and 8); kNoId for a category
    // outside 0 to 8.
    uint32_t addGroup(int32_t category, CHitGroup* group, const float* timeFactor = nullptr);

    // False for an id that is not registered; the group itself is untouched.
    bool removeGroup(uint32_t id);
    // Null for an id that is not registered.
    CHitGroup* findGroup(uint32_t id) const;
    // The category of a registered id; -1 when it is not registered.
    int32_t findCategory(uint32_t id) const;
    size_t getGroupCount(int32_t category) const;

    // The id the following addition gets. Setting one of the two ids never given out gives 0.
    uint32_t getNextId() const { return idCounter_; }
    void setNextId(uint32_t id) { idCounter_ = id >= kNoId - 1 ? 0 : id; }

    // The flags the checks run under, one per category but 8, all set at construction. Category 8's
    // check runs always.
    void setCheckFlag(int32_t category, bool flag);
    bool getCheckFlag(int32_t category) const;

    // The attack pass's checks of attack groups against clash and body groups test only the pairs
    // whose bounds meet (on by default). Every contact and callback comes in the same order either
    // way; a pair skipped would not have touched. Off, every pair is tested, as a reference.
    void setBroadPhase(bool on) { broadPhase_ = on; }
    bool getBroadPhase() const { return broadPhase_; }

    // The four passes of a step, in this order.
    void runPushPass(float scale);
    void runStagePass(float scale);
    void runPushRecheck();
    void runAttackPass(float scale);

private:
    struct Entry {
        CHitGroup* group;
        const float* timeFactor;  // push groups only
    };
    // By registered id, ascending: the order in which groups are refreshed and tested.
    using GroupMap = std::map<uint32_t, Entry>;

    uint32_t add(Category category, CHitGroup* group, const float* timeFactor);

    bool flags(Category a, Category b) const { return checkFlags_[a] && checkFlags_[b]; }
    void refresh(Category category, float scale);
    void placePushGroups();
    // Every pair of the two categories, A by A in id order and B by B for each. With startA, A starts
    // there and its B after afterB, as a walk that stopped after that pair goes on.
    template <class Condition>
    void check(Category first, Category second, bool collect, Condition condition, uint32_t startA = 0,
               const uint32_t* afterB = nullptr);
    // The same pairs in the same order, less those whose bounds do not meet and those of a group
    // that fails its side's part of the condition (firstMay for A, secondMay for B, each implied by
    // condition). A group added, or masks changed, by a callback turn it back into the walk above
    // from the pair at hand on, as the choice of pairs no longer holds.
    template <class FirstMay, class SecondMay, class Condition>
    void checkMeeting(Category first, Category second, FirstMay firstMay, SecondMay secondMay,
                      Condition condition);
    // The pairs of the listed groups whose bounds meet, sorted by A's id and then B's.
    void findMeetingPairs();

    // The checks, named after the categories they pair.
    void checkPushPairs();
    void checkPushAgainst5();
    void checkStageContact();
    void checkAttackClash();
    void check5AgainstClash();
    void checkAttackOnBody();
    void check5Against6();
    void checkPushAgainst6();
    void checkClashAgainst8();

    std::array<GroupMap, kCategoryCount> groups_;
    std::array<bool, kCategoryCount> checkFlags_{true, true, true, true, true, true, true, true, true};
    uint32_t idCounter_ = 0;
    // Registered id to category and group, so that a lookup takes one probe; the standard maximum
    // load factor of 1 is the one wanted.
    struct Registration {
        int32_t category;
        CHitGroup* group;
    };
    using CategoryMap = std::unordered_map<uint32_t, Registration>;
    CategoryMap categories_;
    // The nodes of removed groups, taken again by the next ones: attacks add and remove groups all
    // fight long, and a running round's step allocates nothing.
    std::vector<GroupMap::node_type> spareGroupNodes_;
    std::vector<CategoryMap::node_type> spareCategoryNodes_;

    bool broadPhase_ = true;
    // Counts additions, so that a check sees a callback's new group.
    uint64_t additions_ = 0;
    // Counts additions and removals, so that a walk over a category knows its place still stands.
    uint64_t groupChanges_ = 0;
    // The additions when the attack pass began: without a later one, every group was refreshed in
    // this pass.
    uint64_t refreshedAt_ = 0;
    // The sweep's lists and its pairs, kept for the next step.
    struct SweepEntry {
        HitBounds bounds;
        uint32_t id;
    };
    std::vector<SweepEntry> sweepFirsts_;
    std::vector<SweepEntry> sweepSeconds_;
    std::vector<std::pair<uint32_t, uint32_t>> meetingPairs_;
};
