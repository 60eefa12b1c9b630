/*
 * Reads 'ESQ' files into named sequences and plays them step by step. loadSequences checks a whole
 * file and then registers its records by name; play and playAt look a name up and add an entry to
 * the running list, which refers to the record weakly. update advances each entry by its player's
 * clock and dispatches the events that came due. dispatch offers an event to executeEvent first
 * and posts it to the event queue if that declines. Unloading a sequence therefore also ends its
 * running entries, at the next update that advances.
 */
#include "presentation/event_sequence_player.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/chronometer.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_target.h"

namespace {

// Owned here: createInstance and destroyInstance delete it, so a pointer kept from getInstance
// must not be used after either.
EventSequencePlayer* g_eventSequencePlayer = nullptr;

// The terminating zero is part of the magic; all four bytes are compared.
constexpr char kMagic[4] = {'e', 's', 'q', 0};
// Magic, version and count, four bytes each.
constexpr uint64_t kTableOffset = 12;
constexpr uint64_t kNameSize = 64;
// The 64-byte name, then valueA, valueB and the event count.
constexpr uint64_t kRecordHeaderSize = 76;
// Frame (4), name (64), type (4) and two parameter words (8). The size is the same for every type,
// also where a parameter is not read.
constexpr uint64_t kEventSize = 80;

// Offset-table slots by version; 0 for a version the format does not have.
uint64_t tableSlots(int32_t version) {
    switch (version) {
        case 106:
            return 64;
        case 107:
            return 96;
        case 108:
            return 192;
        default:
            return 0;
    }
}

// Which parameters an event type carries.
bool carriesParam0(int32_t type) {
    switch (type) {
        case 2:
        case 4:
        case 7:
        case 8:
        case 9:
        case 11:
        case 12:
            return true;
        default:
            return false;
    }
}

// A subset of the types that carry the first parameter. An unread word keeps its default of 0,
// whatever the file holds there.
bool carriesParam1(int32_t type) {
    return type == 2 || type == 7 || type == 8 || type == 11;
}

// A bounds-checked reader over the whole file.
class FileView {
public:
    FileView(const uint8_t* bytes, uint64_t size) : bytes_(bytes), size_(size) {}

    // Written as a subtraction because offset + length could wrap around in 64 bits; the first
    // test keeps the subtraction from going below zero. With a size of 100, four bytes fit at
    // offset 96 but not at 97.
    bool has(uint64_t offset, uint64_t length) const { return offset <= size_ && length <= size_ - offset; }
    bool read32(uint64_t offset, int32_t& out) const {
        if (!has(offset, 4)) return false;
        // Copied bytewise because an offset in the file need not be aligned.
        std::memcpy(&out, bytes_ + offset, 4);
        return true;
    }
    bool readWord(uint64_t offset, uint32_t& out) const {
        if (!has(offset, 4)) return false;
        std::memcpy(&out, bytes_ + offset, 4);
        return true;
    }
    // A zero-terminated name inside its 64-byte field.
    bool readName(uint64_t offset, std::string& out) const {
        if (!has(offset, kNameSize)) return false;
        const auto* start = reinterpret_cast<const char*>(bytes_ + offset);
        const void* end = std::memchr(start, 0, kNameSize);
        // A name has at most 63 characters. Without a zero in the field the file counts as
        // damaged, and the search never runs into the next field.
        if (end == nullptr) return false;
        out.assign(start, static_cast<const char*>(end));
        return true;
    }
    const uint8_t* bytes() const { return bytes_; }

private:
    const uint8_t* bytes_;
    uint64_t size_;
};

bool readEvent(const FileView& file, uint64_t at, EventSequenceEvent& event) {
    if (!file.read32(at, event.frame) || !file.readName(at + 4, event.name) ||
        !file.read32(at + 68, event.type))
        return false;
    if (carriesParam0(event.type) && !file.readWord(at + 72, event.param0)) return false;
    if (carriesParam1(event.type) && !file.readWord(at + 76, event.param1)) return false;
    return true;
}

bool readSequence(const FileView& file, uint64_t at, stEventSequenceData& sequence) {
    int32_t count = 0;
    if (!file.has(at, kRecordHeaderSize) || !file.readName(at, sequence.name) ||
        !file.read32(at + 64, sequence.valueA) || !file.read32(at + 68, sequence.valueB) ||
        !file.read32(at + 72, count) || count < 0)
        return false;
    const uint64_t events = at + kRecordHeaderSize;
    // Checked before the resize, so a damaged count cannot ask for more events than the file has
    // bytes for. The 64-bit product cannot overflow for a 32-bit count.
    if (!file.has(events, kEventSize * static_cast<uint64_t>(count))) return false;
    sequence.events.resize(static_cast<size_t>(count));
    for (int32_t e = 0; e < count; ++e) {
        if (!readEvent(file, events + kEventSize * static_cast<uint64_t>(e),
                       sequence.events[static_cast<size_t>(e)]))
            return false;
    }
    return true;
}

}  // namespace

EventSequencePlayer* EventSequencePlayer::getInstance() {
    return g_eventSequencePlayer;
}

EventSequencePlayer* EventSequencePlayer::createInstance() {
    delete g_eventSequencePlayer;
    g_eventSequencePlayer = new EventSequencePlayer();
    return g_eventSequencePlayer;
}

void EventSequencePlayer::destroyInstance() {
    delete g_eventSequencePlayer;
    g_eventSequencePlayer = nullptr;
}

int EventSequencePlayer::loadSequences(const void* data, uint64_t size) {
    if (data == nullptr) return 0;
    const FileView file(static_cast<const uint8_t*>(data), size);
    int32_t version = 0;
    int32_t count = 0;
    // This check covers the next two reads, and the later check up to base covers the offset
    // table, which is why their results are not tested.
    if (!file.has(0, kTableOffset) || std::memcmp(file.bytes(), kMagic, sizeof(kMagic)) != 0) return -1;
    file.read32(4, version);
    file.read32(8, count);
    const uint64_t slots = tableSlots(version);
    // Records start after the full table of the version, however few slots are used: version 107
    // gives 12 + 4 * 96 = 396. Offsets in the table count from here.
    const uint64_t base = kTableOffset + 4 * slots;
    if (slots == 0 || count < 0 || static_cast<uint64_t>(count) > slots || !file.has(0, base)) return -1;

    // Records are gathered here first, so a file that fails halfway leaves the registered
    // sequences and the next id untouched.
    std::vector<std::shared_ptr<stEventSequenceData>> loaded;
    loaded.reserve(static_cast<size_t>(count));
    // All sequences of a file share one id, by which unloadSequences removes them together.
    const int32_t id = nextDataId_;
    for (int32_t i = 0; i < count; ++i) {
        int32_t offset = 0;
        file.read32(kTableOffset + 4 * static_cast<uint64_t>(i), offset);
        if (offset < 0) return -1;
        auto sequence = std::make_shared<stEventSequenceData>();
        sequence->dataId = id;
        if (!readSequence(file, base + static_cast<uint64_t>(offset), *sequence)) return -1;
        loaded.push_back(std::move(sequence));
    }
    for (std::shared_ptr<stEventSequenceData>& sequence : loaded) {
        std::string name = sequence->name;
        // A name that is already registered is replaced; entries running the old record lose it
        // and stop.
        sequences_[std::move(name)] = std::move(sequence);
    }
    // Wraps to 0 after kLastDataId, so that counting up never reaches a negative id such as the -1
    // of a failed load.
    nextDataId_ = id == kLastDataId ? 0 : id + 1;
    return id;
}

void EventSequencePlayer::unloadSequences(int dataId) {
    if (dataId == -1) return;
    for (auto it = sequences_.begin(); it != sequences_.end();) {
        it = it->second->dataId == dataId ? sequences_.erase(it) : std::next(it);
    }
}

void EventSequencePlayer::setCharacter(int playerIndex, std::shared_ptr<EventSequenceTarget> fighter) {
    // Other indices are ignored. A null fighter empties the slot.
    if (playerIndex != 0 && playerIndex != 1) return;
    fighters_[playerIndex] = std::move(fighter);
}

void EventSequencePlayer::clearCharacters() {
    fighters_[0].reset();
    fighters_[1].reset();
}

void EventSequencePlayer::setMode(bool flag, int value) {
    modeFlag_ = flag;
    modeValue_ = value;
}

EventSequenceTarget* EventSequencePlayer::fighter(int playerIndex) const {
    if (playerIndex != 0 && playerIndex != 1) return nullptr;
    return fighters_[playerIndex].get();
}

bool EventSequencePlayer::exclusive(int playerIndex) const {
    const EventSequenceTarget* target = fighter(playerIndex);
    return target != nullptr && target->sequenceTimeExclusive();
}

bool EventSequencePlayer::play(const char* name, int playerIndex) {
    return start(name, playerIndex, nullptr);
}

bool EventSequencePlayer::playAt(const char* name, int playerIndex, const float* position4) {
    return start(name, playerIndex, position4);
}

// False for a null or unknown name, true otherwise, even for a sequence without events.
bool EventSequencePlayer::start(const char* name, int playerIndex, const float* position4) {
    if (name == nullptr) return false;
    const auto found = sequences_.find(name);
    if (found == sequences_.end()) return false;
    const std::shared_ptr<stEventSequenceData> sequence = found->second;

    Running entry;
    entry.sequence = sequence;
    entry.playerIndex = playerIndex;
    if (position4 != nullptr) {
        entry.hasPosition = true;
        entry.position = BattleCore::Vector{position4[0], position4[1], position4[2], position4[3]};
    }
    // Only the first event is carried out at once; through playAt not while the other fighter
    // runs alone.
    const bool firstNow = !sequence->events.empty() && sequence->events.front().frame == 0 &&
                          (position4 == nullptr || !exclusive(1 - playerIndex));
    if (firstNow) {
        // update goes on from the second event. If the first was held back, next stays 0 and
        // update carries it out; further events at frame 0 wait for update as well.
        entry.next = 1;
        dispatch(sequence->events.front(), entry);
    }
    // A sequence without events ends as soon as it starts.
    if (!sequence->events.empty()) running_.push_back(std::move(entry));
    return true;
}

void EventSequencePlayer::stopPlayer(int playerIndex) {
    for (Running& entry : running_) {
        if (entry.playerIndex == playerIndex) entry.stopped = true;
    }
    // During an update entries are only marked, since erasing would shift the indices its loop
    // uses; the update erases them at its end.
    if (!updating_) {
        running_.erase(
            std::remove_if(running_.begin(), running_.end(), [](const Running& e) { return e.stopped; }),
            running_.end());
    }
}

void EventSequencePlayer::dispatch(const EventSequenceEvent& event, const Running& entry) {
    if (executeEvent(event, entry.playerIndex)) return;
    std::unique_ptr<EventManager::HolderBase> payload;
    if (entry.hasPosition)
        payload = std::make_unique<EventManager::Holder<BattleCore::Vector>>(entry.position);
    EventQueue::post(event.name, entry.playerIndex, std::move(payload));
}

void EventSequencePlayer::update(float timeScale) {
    lastTimeScale_ = timeScale;
    ++updateCount_;
    // Written so that NaN also returns. A stopped step is still recorded and counted above, but no
    // sequence advances.
    if (!(timeScale > 0.0f)) return;
    const bool x0 = exclusive(0);
    const bool x1 = exclusive(1);
    // If both fighters are exclusive, player 0 goes first.
    const int only = x0 ? 0 : (x1 ? 1 : -1);
    const ChronometerManager* clocks = ChronometerManager::getInstance();

    updating_ = true;
    // Events may start further sequences, which join the end of the list; entries are reached by
    // index since the list may grow while one runs.
    for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i].stopped) continue;
        // Holds the record for this turn, so the event reference below stays valid even if the
        // sequence is unloaded meanwhile.
        const std::shared_ptr<stEventSequenceData> sequence = running_[i].sequence.lock();
        if (!sequence) {
            running_[i].stopped = true;
            continue;
        }
        // A held entry does not gain time either, so it resumes where it stood.
        if (only != -1 && running_[i].playerIndex != only) continue;
        // At speed 0.5 an event at frame 3 comes due on the sixth update. The time scale itself is
        // not part of the sum.
        running_[i].elapsed += clocks ? clocks->getSpeed(running_[i].playerIndex) : 1.0f;
        // One large step may pass several events, which run in file order. The stopped mark is
        // read again each turn because an event may set it.
        while (!running_[i].stopped && running_[i].next < sequence->events.size() &&
               running_[i].elapsed >= static_cast<float>(sequence->events[running_[i].next].frame)) {
            const EventSequenceEvent& event = sequence->events[running_[i].next++];
            // A copy, since a sequence started by the event may reallocate the list under a
            // reference.
            const Running snapshot = running_[i];
            dispatch(event, snapshot);
        }
        if (running_[i].next >= sequence->events.size()) running_[i].stopped = true;
    }
    updating_ = false;
    running_.erase(
        std::remove_if(running_.begin(), running_.end(), [](const Running& e) { return e.stopped; }),
        running_.end());
}
