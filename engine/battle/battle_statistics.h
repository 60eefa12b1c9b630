#pragma once
// What each side does during a battle: attacks started (with a tally per motion header), hits
// landed, the longest combo and hits of the flagged kind taken. Game code reports statistics events
// while recording is on; the counters add up over all rounds of a battle.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>

#include "fighter/statistics_reporter.h"

class PlayerCharacter;

class BattleStatistics final : public StatisticsReporter {
public:
    // Statistics events and the values that follow the side.
    static constexpr int kEventAttackStarted = 0;    // the attack object
    static constexpr int kEventHitLanded = 1;        // the attack object (not read)
    static constexpr int kEventComboEnded = 2;       // the combo length
    static constexpr int kEventFlaggedHitTaken = 3;  // nothing
    static constexpr int kSideCount = 2;

    struct SideRecord {
        SideRecord() = default;
        explicit SideRecord(std::pmr::memory_resource* names) : attackTally(names) {}

        int32_t attackCount = 0;
        int32_t hitCount = 0;
        int32_t flaggedHitCount = 0;
        // No event changes it.
        int32_t reserved = 0;
        uint32_t maxCombo = 0;
        // Attacks started per motion header name; a state without a name counts under "".
        std::pmr::map<std::pmr::string, int32_t, std::less<>> attackTally;
    };
    // Storage made with the statistics for the tallies' entries and names, so that a name's first
    // use in a running round takes no heap block; a battle of more names than it holds goes on to
    // the heap.
    static constexpr std::size_t kNameStorageBytes = 32 * 1024;

    // The process-wide statistics; null while no battle or viewer runs (reporters then do nothing).
    static BattleStatistics* getInstance();
    // Creates the statistics when none exist and returns them.
    static BattleStatistics* createInstance();
    static void destroyInstance();

    BattleStatistics() = default;
    BattleStatistics(const BattleStatistics&) = delete;
    BattleStatistics& operator=(const BattleStatistics&) = delete;

    // Reports a statistics event for a side. Nothing happens while recording is off, for a side other
    // than 0 or 1, for an id without a handler, or when the values are not those of the id:
    //   record(0, side, attack)  attack: pointer to an object with lockOwnerState() answering a
    //                            pointer-like owner state (null when it is gone) whose header name
    //                            is `headerName` (text, null for none) or `getHeaderName()`;
    //   record(1, side, attack)  any pointer;
    //   record(2, side, length)  an integer;
    //   record(3, side).
    void record(int eventId, int side);
    template <class Value>
    void record(int eventId, int side, const Value& value);

    // Event 0 with the header name already resolved: null counts under the empty name.
    void recordAttackStarted(int side, const char* headerName);
    void recordHitLanded(int side);
    void recordComboEnded(int side, uint32_t length);
    void recordFlaggedHitTaken(int side);

    // The fighters' reports: events 0, 1 and 3 and the combo end, as record() takes them.
    void reportAttackStarted(int side, const PlayerAttackObject* attack) override;
    void reportHitLanded(int side, const PlayerAttackObject* attack) override;
    void reportFlaggedHitTaken(int side) override { record(kEventFlaggedHitTaken, side); }
    void reportComboEnded(int side, uint32_t length) override { recordComboEnded(side, length); }

    void setRecording(bool on) { recording_ = on; }
    bool isRecording() const { return recording_; }
    // Recording off, both sides zeroed with empty tallies.
    void reset();

    // Called by the round controller every battle frame; it has no effect.
    void onFrame(const PlayerCharacter* side0, const PlayerCharacter* side1) const;

    // A side's record; side 0's for any other index.
    const SideRecord& getSide(int side) const;
    // Side 0's counters as the game queries read them: attackCount, hitCount, maxCombo,
    // flaggedHitCount, reserved.
    void getSummary(int* out5) const;

private:
    static bool isSide(int side) { return static_cast<uint32_t>(side) < kSideCount; }

    template <class State>
    static const char* headerNameOf(const State& state);

    alignas(std::max_align_t) std::byte nameStorage_[kNameStorageBytes];
    std::pmr::monotonic_buffer_resource nameBuffer_{nameStorage_, sizeof nameStorage_};
    // Entries freed by reset() are reused by the next battle's.
    std::pmr::unsynchronized_pool_resource names_{&nameBuffer_};
    SideRecord sides_[kSideCount] = {SideRecord(&names_), SideRecord(&names_)};
    bool recording_ = false;
};

template <class State>
const char* BattleStatistics::headerNameOf(const State& state) {
    if constexpr (requires { state.getHeaderName(); }) {
        return state.getHeaderName();
    } else {
        return state.headerName;
    }
}

inline void BattleStatistics::record(int eventId, int side) {
    if (eventId == kEventFlaggedHitTaken) recordFlaggedHitTaken(side);
}

template <class Value>
void BattleStatistics::record(int eventId, int side, const Value& value) {
    if (!recording_ || !isSide(side)) return;
    if constexpr (std::is_pointer_v<Value> || std::is_null_pointer_v<Value>) {
        if (eventId == kEventHitLanded) {
            recordHitLanded(side);
        } else if (eventId == kEventAttackStarted) {
            if constexpr (std::is_pointer_v<Value> && !std::is_void_v<std::remove_pointer_t<Value>>) {
                if (!value) return;
                // Gone when killed or moved on to another header since the attack started; the lock
                // is held only while the name is read.
                auto state = value->lockOwnerState();
                if (!state) return;
                recordAttackStarted(side, headerNameOf(*state));
            }
        }
    } else if constexpr (std::is_integral_v<Value>) {
        if (eventId == kEventComboEnded) recordComboEnded(side, static_cast<uint32_t>(value));
    }
}
