#pragma once
// Game time: a tree of time scales. A chronometer's effective speed is its own speed times its
// parent's; the manager owns the ten fixed chronometers of a battle, arranges them in one of three
// layouts and applies timed speed entries (slow motion, hit stop, the host's game speed) once per
// battle frame.
#include <array>
#include <memory>
#include <optional>
#include <vector>

// One node of the time tree. Create it in a shared pointer: children and parents see each other
// through weak references.
class Chronometer final : public std::enable_shared_from_this<Chronometer> {
public:
    static std::shared_ptr<Chronometer> create(float localSpeed = 1.0f);

    explicit Chronometer(float localSpeed);
    // Leaves its parent; living children that still name it move up to its parent (or become roots).
    ~Chronometer();
    Chronometer(const Chronometer&) = delete;
    Chronometer& operator=(const Chronometer&) = delete;

    // Moves this chronometer under the given parent (null: a root) and recomputes its subtree.
    // Itself, its current parent or one of its own descendants (which would close a loop) changes
    // nothing.
    void setParent(const std::shared_ptr<Chronometer>& parent);
    // Stores the local speed and recomputes this chronometer and its subtree.
    void setSpeed(float localSpeed);
    // Recomputes the effective speed here and below; prunes expired and re-parented children.
    void updateSpeed();

    // The effective speed: what everything timed by this chronometer advances by per frame.
    float getSpeed() const { return speed_; }
    float getLocalSpeed() const { return localSpeed_; }
    std::shared_ptr<Chronometer> getParent() const { return parent_.lock(); }
    // Living children that still name this chronometer as parent.
    size_t getChildCount() const;

private:
    friend class ChronometerManager;

    // The manager resets local speeds without recomputing, then recomputes the tree once.
    void storeLocalSpeed(float localSpeed) { localSpeed_ = localSpeed; }
    bool isParent(const Chronometer* chronometer) const;
    void removeChild(const Chronometer* child);
    // Recomputes the subtree below this chronometer, whose own speed is current.
    void updateChildren();

    float localSpeed_;
    float speed_;
    std::weak_ptr<Chronometer> parent_;
    // The parent is compared by address while it is being destroyed (its weak references have
    // expired by then); only ever compared, never dereferenced.
    const Chronometer* parentAddress_ = nullptr;
    std::vector<std::weak_ptr<Chronometer>> children_;
};

// One timed speed factor. Delay and duration count steps of chronometer 0.
struct SpeedEntry {
    // Steps still to wait; negative once active.
    float delay = 0.0f;
    // Steps of effect left; negative = endless.
    float duration = -1.0f;
    float speed = 1.0f;
    // Superseded by a newer entry of the same priority, or by a layout change.
    bool replaced = false;
    int priority = 0;
    bool hasTarget = false;
    std::weak_ptr<Chronometer> target;
    bool saved = false;
    float savedSpeed = 1.0f;
};

class ChronometerManager {
public:
    static constexpr int kChronometerCount = 10;
    // Key of the entries that carry their own target chronometer.
    static constexpr int kTargetKey = 10;

    // Slots of the fixed chronometers.
    static constexpr int kBaseSlot = 0;
    static constexpr int kGameSpeedSlot = 1;
    static constexpr int kBattleSlot = 2;
    static constexpr int kRoundClockSlot = 3;
    static constexpr int kPlayer0Slot = 4;
    static constexpr int kPlayer1Slot = 5;
    static constexpr int kPlayer0ShotSlot = 6;
    static constexpr int kPlayer1ShotSlot = 7;
    static constexpr int kShotSlot = 8;
    static constexpr int kShotGameSlot = 9;

    // Layouts: everything moves, or one fighter alone moves during a special move.
    static constexpr int kLayoutNormal = 0;
    static constexpr int kLayoutPlayer0Alone = 1;
    static constexpr int kLayoutPlayer1Alone = 2;

    // Callers of other parts of the engine.
    static constexpr int kGameSpeedPriority = 0;
    static constexpr int kEventPriority = 4;

    // The process-wide manager; null while no battle or viewer runs.
    static ChronometerManager* getInstance();
    // Creates the manager when none exists and returns it.
    static ChronometerManager* createInstance();
    // Releases the stopped chronometer and destroys the manager with its entries.
    static void destroyInstance();
    // The chronometer whose effective speed is always 0; null until the first manager exists.
    static std::shared_ptr<Chronometer> getStoppedChronometer();

    ChronometerManager();
    ~ChronometerManager();
    ChronometerManager(const ChronometerManager&) = delete;
    ChronometerManager& operator=(const ChronometerManager&) = delete;

    // Rebuilds the tree for layout 0, 1 or 2 and marks every entry replaced; the current layout or
    // any other value changes nothing.
    void setLayout(int layout);
    int getLayout() const { return layout_; }

    // One battle frame: counts the entries down and applies them to the chronometers.
    void update();

    // Adds an entry for key 0-9 (a slot) or 10; older entries of the key with the same priority are
    // marked replaced. The owner is accepted and not used. Another key adds nothing.
    std::optional<SpeedEntry> addSpeedEntry(int owner, int key, int priority, float speed, float duration,
                                            float delay);
    // Battle time (key 2) at the priority of event slow motion.
    std::optional<SpeedEntry> addEventSpeedEntry(int owner, float speed, float duration, float delay);
    // An entry that sets the target's own local speed; a null target adds nothing.
    std::optional<SpeedEntry> addTargetSpeedEntry(int owner, const std::shared_ptr<Chronometer>& target,
                                                  float speed, float duration, float delay);
    // 0: no entry of that priority under the key; else for the first one 1 when active, 2 while it
    // waits.
    int getEntryState(int owner, int key, int priority) const;

    // Effective speed of player 0's chronometer for 0, player 1's for 1, battle time otherwise.
    float getSpeed(int which) const;
    // The fixed chronometer of a slot; null outside 0-9.
    std::shared_ptr<Chronometer> getChronometer(int slot) const;
    // A new chronometer (local speed 1.0) under that slot; outside 0-9 it has no parent.
    std::shared_ptr<Chronometer> createChronometer(int slot);
    // Under player 0's shots for category 0, player 1's for 1, battle time otherwise.
    std::shared_ptr<Chronometer> createShotChronometer(int category);

    // Entries of a key in application order (tests and diagnostics); empty outside 0-10.
    const std::vector<SpeedEntry>& getEntries(int key) const;

private:
    static constexpr int kKeyCount = kTargetKey + 1;
    // Entries per key before a list grows; a battle rarely has more than two at once.
    static constexpr size_t kReservedEntries = 8;
    // Children per slot before its list grows: both fighters' shots in flight.
    static constexpr size_t kReservedChildren = 64;

    void applyLayout(int layout);
    void reparent(int slot, const std::shared_ptr<Chronometer>& parent);
    static void insertEntry(std::vector<SpeedEntry>& list, SpeedEntry entry);
    void updateKey(int key);

    std::array<std::shared_ptr<Chronometer>, kChronometerCount> chronometers_;
    int layout_;
    // Indexed by key; an empty list stands for a key that is not in the map.
    std::array<std::vector<SpeedEntry>, kKeyCount> entries_;
};
