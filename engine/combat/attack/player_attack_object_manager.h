#pragma once
// A fighter's running attacks. It holds the fighter's attack and attack-hit files, starts attacks
// by name for the motion script, gives each its own striking and clash groups in the hit-check
// manager, steps the attacks before and after each step's hit checks, drops finished ones and
// settles clashes between attacks. Snapshots capture and rebuild the attacks.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/player_attack_object.h"
#include "combat/hit/hit_callback.h"

class CHitBase;
class CHitGroup;
class HitCheckManager;
class AttackOwner;

// The fighter's part groups (not owned) and the groups made from them for its attacks.
struct AttackGroupRegistry {
    std::map<int32_t, CHitGroup*> partGroups;
    std::multimap<uint32_t, std::shared_ptr<CHitGroup>> attackGroups;
};

class PlayerAttackObjectManager {
public:
    using AttackPtr = std::shared_ptr<PlayerAttackObject>;
    using State = CharacterMotHead::State;

    // What createAttack answers for every failure.
    static constexpr int32_t kNoAttack = PlayerAttackObject::kEmptyId;
    // The first key given to a group of part code -1 when no attack group exists yet.
    static constexpr uint32_t kFirstAllocatedKey = 0x10000;
    static constexpr uint32_t kAnyPart = 0xFFFFFFFFu;

    // The clash callback of every clash group of this fighter's attacks.
    class YarareCallback : public CHitCallBackBase {
    public:
        explicit YarareCallback(const PlayerAttackObjectManager* manager) : manager_(manager) {}
        void onHit(CHitGroup& own, CHitGroup& other) override;

    private:
        // Tells attack groups apart from other groups before their owner data is read as an attack.
        const PlayerAttackObjectManager* manager_;
    };

    // A snapshot of every running and pending attack whose class can be captured.
    struct Snapshot {
        std::vector<std::unique_ptr<PlayerAttackObjectSerializer>> active;
        std::vector<std::unique_ptr<PlayerAttackObjectSerializer>> pending;
    };

    // Makes the object of an attack record whose kind is above 1 (the shot generators). Without
    // one such attacks cannot start.
    using ShotFactory = AttackPtr (*)(AttackOwner* character, const std::shared_ptr<State>& owner,
                                      PlayerAttackObjectManager* manager);
    static void setShotFactory(ShotFactory factory);
    static ShotFactory getShotFactory();

    // The character may be null (tests, or before the fighter exists).
    explicit PlayerAttackObjectManager(AttackOwner* character);
    ~PlayerAttackObjectManager();
    PlayerAttackObjectManager(const PlayerAttackObjectManager&) = delete;
    PlayerAttackObjectManager& operator=(const PlayerAttackObjectManager&) = delete;

    // Starts an attack by record names in the owner state; the new attack waits for the next
    // post-check pass. Its id, or kNoAttack on failure (nothing is kept then).
    int32_t createAttack(const std::shared_ptr<State>& state, const char* attackName, const char* hitName,
                         float startOffset);
    // The motion script's attack start: createAttack, then the new attack takes flag 18 from the
    // script and the fighter's attribute. The id, or kNoAttack with nothing started.
    int32_t startScriptAttack(const std::shared_ptr<State>& state, const char* attackName,
                              const char* hitName, float startOffset, bool flag18);
    // The attack with that id: first among the running, then the pending ones; empty when absent.
    AttackPtr findObject(int32_t id) const;
    // Running and pending shots (attacks whose isShot holds).
    int32_t countLiveShots() const;
    // Counts the attacks that left the running or the pending list. While it stands still, every id
    // findObject found is found again.
    uint64_t getDepartures() const { return departures_; }
    void removeObject(int32_t id);
    // Before the step's hit checks.
    void update();
    // After the step's hit checks: the running attacks follow, then the pending ones start.
    void postUpdate();
    // Registers an attack at once; false when one with the same id is already running.
    bool activate(const AttackPtr& attack);
    void clear();

    void registerPartGroup(CHitGroup* group);
    void clearPartGroups();

    PlayerAttackDataResourceHandle& attackData() { return attackDataHandle_; }
    PlayerAttackHitDataResourceHandle& hitData() { return hitDataHandle_; }

    AttackOwner* getCharacter() const { return character_; }
    // The fighter's player index, 0 or 1; without a fighter the one given by setSide.
    int32_t getSide() const;
    void setSide(int32_t side) { side_ = side; }
    // The hit-check manager the groups go to; the global one unless another was given.
    HitCheckManager* getHitCheckManager() const;
    void setHitCheckManager(HitCheckManager* hitCheck) { hitCheck_ = hitCheck; }
    // Where snapshot restores find owner states again: the motion head's states (not owned), or a
    // resolver given in its place.
    using StateResolver = std::function<std::shared_ptr<State>(uint64_t key)>;
    void setMotionHead(const CharacterMotHead* motionHead) { motionHead_ = motionHead; }
    void setStateResolver(StateResolver resolver) { stateResolver_ = std::move(resolver); }
    std::shared_ptr<State> findStateByKey(uint64_t key) const;

    const std::list<AttackPtr>& getActiveList() const { return activeList_; }
    const std::list<AttackPtr>& getPendingList() const { return pendingList_; }
    const std::list<AttackPtr>& getKeepList() const { return keepList_; }
    const AttackGroupRegistry& getRegistry() const { return *registry_; }
    YarareCallback* getClashCallback() const { return clashCallback_.get(); }

    // Attacks of a class without a snapshot are left out.
    Snapshot takeSnapshot() const;
    // Replaces every attack by the snapshot's; running ones get new groups (switched off until
    // their next update). Both fighters' references to the attacks move to the restored objects.
    // False, with nothing changed, when a snapshot entry cannot be rebuilt.
    bool restoreSnapshot(const Snapshot& snapshot);

private:
    using AttackList = std::list<AttackPtr>;
    using GroupNode = std::multimap<uint32_t, std::shared_ptr<CHitGroup>>::node_type;

    // What each reuse store holds at set-up; a busier fight grows them once, then reuses.
    static constexpr size_t kReservedAttacks = 16;
    // Spare shapes of each shot class kept ready at set-up.
    static constexpr size_t kReservedShotShapes = 8;

    AttackList::iterator removeActive(AttackList::iterator position);
    void repointFighterReferences();
    // List entries come from and go back to spareEntries_, so starting and ending attacks does
    // not allocate once the lists have reached their busiest.
    void append(AttackList& list, AttackPtr attack);
    AttackList::iterator recycle(AttackList& list, AttackList::iterator position);
    void recycleAll(AttackList& list);
    // Releases the kept attacks that only the keep list still holds.
    void dropUnheldKept();
    // A group for buildGroup: a recycled one made like new, else a new one.
    std::shared_ptr<CHitGroup> takeGroup(const CHitGroup* source);
    void registerAttackGroup(uint32_t key, const std::shared_ptr<CHitGroup>& group);
    CHitBase* makeShotShape(const PlayerAttackHitData& hit, const PlayerAttackData& attack);
    // Set-up: spare shapes of every shot class, so that the fight's first shots take them.
    void topUpShotShapes();
    // Id vectors of ended attacks keep their capacity for the next attacks.
    void lendIdStorage(std::vector<int32_t>& ids);
    void keepIdStorage(std::vector<int32_t>& ids);
    void unregisterGroups(std::vector<int32_t>& ids, HitCheckManager* hitCheck);
    std::shared_ptr<CHitGroup> buildGroup(const PlayerAttackObject& attack);
    uint32_t nextAllocatedKey() const;
    void eraseEmptySlots();

    AttackOwner* character_;
    AttackList activeList_;
    AttackList pendingList_;
    AttackList keepList_;
    std::unique_ptr<AttackGroupRegistry> registry_;
    PlayerAttackDataResourceHandle attackDataHandle_;
    PlayerAttackHitDataResourceHandle hitDataHandle_;
    std::unique_ptr<YarareCallback> clashCallback_;
    int32_t side_ = 0;
    HitCheckManager* hitCheck_ = nullptr;
    const CharacterMotHead* motionHead_ = nullptr;
    StateResolver stateResolver_;
    // Above 0 while a pass walks the running attacks; removals then leave an empty slot behind.
    int passDepth_ = 0;
    uint64_t departures_ = 0;
    AttackList spareEntries_;
    std::vector<GroupNode> spareGroupNodes_;
    std::vector<std::shared_ptr<CHitGroup>> spareGroups_;
    std::vector<std::unique_ptr<CHitBase>> spareShapes_;
    std::vector<std::vector<int32_t>> spareIds_;
};
