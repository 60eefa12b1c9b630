/*
 * Keeps one state record per layer, named parameters and a bounded log of calls. The Play
 * overloads write a layer's record, log the call and then tell the state scripts of that layer
 * through EnterState. Update with a time moves the records on or, in playback, replaces them with
 * recorded ones; UpdateStates is the separate per-frame call to the scripts. Logging and the store
 * of names are shared by all animators in the process.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Eight shifts, one per bit of the byte, low bit first. Entry 128 shifts down to 1 in
        // seven steps, and the eighth makes it 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

// Results from 0x80000000 up come out negative: "123456789" gives 0xCBF43926, which is -873187034
// as an int.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : name) crc = kCrcTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

namespace {

bool loggingOn = true;

}  // namespace

void Animator::SetLogging(bool on) { loggingOn = on; }

namespace {

// The process's one copy of each name the log has seen (main thread only, as animators are).
std::string_view Intern(std::string_view name) {
    // Set nodes never move and none is erased, so the views handed out stay valid as more names
    // come in. The transparent comparison looks a view up without building a string.
    static std::set<std::string, std::less<>> names;
    auto found = names.find(name);
    if (found == names.end()) found = names.emplace(name).first;
    return *found;
}

}  // namespace

// Until the log is full, oldest_ stays 0 and calls are appended. After that each call overwrites
// the oldest: call 513 goes into slot 0 and oldest_ becomes 1.
void Animator::log(CallKind kind, std::string_view name, int layer, int value, float time) {
    if (!loggingOn) return;
    const Call call{kind, Intern(name), layer, value, time};
    if (calls_.size() < kLogLimit) {
        if (calls_.capacity() < kLogLimit) calls_.reserve(kLogLimit);
        calls_.push_back(call);
        return;
    }
    calls_[oldest_] = call;
    oldest_ = (oldest_ + 1) % kLogLimit;
}

// Rotates the ring in place, which is why the log is mutable. After 514 calls oldest_ is 2, so
// slot 2 moves to the front; with oldest_ back at 0 the next call overwrites the right entry. The
// reference is to the live log, so later calls change what it shows.
const std::vector<Animator::Call>& Animator::calls() const {
    if (oldest_ != 0) {
        std::rotate(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(oldest_), calls_.end());
        oldest_ = 0;
    }
    return calls_;
}

void Animator::Play(std::string_view fullPath) {
    const std::size_t dot = fullPath.rfind('.');
    // "Base Layer.Run" gives "Run"; a path without a dot serves as its own short name. The layer's
    // length is left as it was.
    const std::string_view shortName = dot == std::string_view::npos ? fullPath : fullPath.substr(dot + 1);
    layers_[0].fullPathHash = StringToHash(fullPath);
    layers_[0].shortNameHash = StringToHash(shortName);
    layers_[0].normalizedTime = 0.0f;
    // Logged before the scripts are told, so whatever they call in turn comes later in the log.
    log(CallKind::Play, fullPath, 0, 0, 0.0f);
    EnterState(0);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    // Corrected before logging, so the log shows layer 0. The overload that takes a name ignores a
    // negative layer instead.
    if (layer < 0) layer = 0;
    log(CallKind::Play, {}, layer, stateHash, normalizedTime);
    if (layer >= kLayerCount) return;
    AnimatorStateInfo& info = layers_[static_cast<std::size_t>(layer)];
    info.fullPathHash = stateHash;
    // A bare hash does not tell a full path from a short name, so it is stored as both.
    info.shortNameHash = stateHash;
    info.normalizedTime = normalizedTime;
    // Without a controller, or for a state it lacks, the length is 0 and the layer's time stands
    // still.
    info.length = controller_ ? controller_->LengthOf(stateHash) : 0.0f;
    EnterState(layer);
}

void Animator::Update(float seconds) {
    log(CallKind::Update, {}, 0, 0, seconds);
    if (playingBack_) {
        // The latest state recorded at or before the playback time.
        const Recorded* found = nullptr;
        // Entries are in the order recorded, so the walk can stop at the first later one. A
        // playback time before them all gets the first entry.
        for (const Recorded& entry : recorded_) {
            if (entry.time > playbackTime_) break;
            found = &entry;
        }
        if (!found && !recorded_.empty()) found = &recorded_.front();
        if (found) {
            layers_ = found->layers;
            weights_ = found->weights;
        }
        // In playback no time is added and nothing is recorded.
        return;
    }
    for (AnimatorStateInfo& info : layers_) {
        // Half a second at speed 1 in a state of length 2 adds 0.25. The value is not wrapped, so
        // it passes 1 when the state repeats.
        if (info.length > 0.0f) info.normalizedTime += seconds * speed_ / info.length;
    }
    if (recording_) {
        recorderTime_ += seconds;
        recorded_.push_back({recorderTime_, layers_, weights_});
    }
}

void Animator::StartRecording(int frameCount) {
    (void)frameCount;  // no limit is kept
    recorded_.clear();
    recorderTime_ = 0.0f;
    recording_ = true;
    // The starting state is entry 0, so playback has something to show even before the first
    // Update.
    recorded_.push_back({0.0f, layers_, weights_});
}

void Animator::StopRecording() {
    // The entries stay, as playback reads them after recording has ended.
    recording_ = false;
}

void Animator::StartPlayback() {
    if (!recording_) playingBack_ = true;
}

void Animator::StopPlayback() {
    // The layers keep the last state played back and go on from there.
    playingBack_ = false;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < kLayerCount ? weights_[static_cast<std::size_t>(layer)] : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < kLayerCount) weights_[static_cast<std::size_t>(layer)] = weight;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    log(CallKind::Play, state, layer, 0, normalizedTime);
    if (layer < 0 || layer >= kLayerCount) return;
    AnimatorStateInfo& info = layers_[static_cast<std::size_t>(layer)];
    const std::size_t dot = state.rfind('.');
    info.fullPathHash = StringToHash(state);
    info.shortNameHash = StringToHash(dot == std::string_view::npos ? state : state.substr(dot + 1));
    info.normalizedTime = normalizedTime;
    EnterState(layer);
}

void Animator::AddStateBehaviour(int layer, std::shared_ptr<AnimatorStateBehaviour> behaviour) {
    // Refusing null and bad layers here lets EnterState and UpdateStates use each entry unchecked.
    if (layer < 0 || layer >= kLayerCount || !behaviour) return;
    stateBehaviours_.push_back({layer, std::move(behaviour)});
}

void Animator::EnterState(int layer) {
    // A copy of the handle: a script may attach another one while it is told.
    for (std::size_t i = 0; i < stateBehaviours_.size(); ++i) {
        if (stateBehaviours_[i].layer != layer) continue;
        const std::shared_ptr<AnimatorStateBehaviour> behaviour = stateBehaviours_[i].behaviour;
        behaviour->OnStateEnter(*this, layers_[static_cast<std::size_t>(layer)], layer);
    }
}

void Animator::UpdateStates() {
    // Walked by index with the size read anew each turn, since a script may attach another and
    // make the vector reallocate. The copied entry keeps the script alive during its call.
    for (std::size_t i = 0; i < stateBehaviours_.size(); ++i) {
        const StateBehaviour entry = stateBehaviours_[i];
        entry.behaviour->OnStateUpdate(*this, layers_[static_cast<std::size_t>(entry.layer)], entry.layer);
    }
}

// Unlike Update, this moves layer 0 only and neither logs nor records.
void Animator::Advance(float seconds) {
    if (layers_[0].length > 0.0f) layers_[0].normalizedTime += seconds * speed_ / layers_[0].length;
}

// Finds the entry or makes one with value 0, filling the four places in the list before the heap.
// The reference may dangle once another name is added, so callers use it at once.
Animator::Parameter& Animator::parameter(ParameterList& list, std::string_view name) {
    for (std::size_t i = 0; i < list.heldCount; ++i)
        if (list.held[i].name == name) return list.held[i];
    for (Parameter& entry : list.more)
        if (entry.name == name) return entry;
    if (list.heldCount < list.held.size()) {
        Parameter& entry = list.held[list.heldCount++];
        entry = {Intern(name), 0};
        return entry;
    }
    list.more.push_back({Intern(name), 0});
    return list.more.back();
}

// Reading goes through here so that asking for an unknown name does not add it.
const Animator::Parameter* Animator::find(const ParameterList& list, std::string_view name) {
    for (std::size_t i = 0; i < list.heldCount; ++i)
        if (list.held[i].name == name) return &list.held[i];
    for (const Parameter& entry : list.more)
        if (entry.name == name) return &entry;
    return nullptr;
}

void Animator::Prepare(std::initializer_list<std::string_view> triggers) {
    if (loggingOn && calls_.capacity() < kLogLimit) calls_.reserve(kLogLimit);
    // Only names beyond the free places need the heap: with one place taken, six triggers reserve
    // three. Names already present are counted too, which at worst reserves too much.
    const std::size_t free = triggers_.held.size() - triggers_.heldCount;
    if (triggers.size() > free) triggers_.more.reserve(triggers_.more.size() + triggers.size() - free);
    // Entries that exist keep their value, so a trigger already set stays set.
    for (const std::string_view name : triggers) parameter(triggers_, name);
}

void Animator::SetTrigger(std::string_view name) {
    parameter(triggers_, name).value = 1;
    log(CallKind::Trigger, name, 0, 1, 0.0f);
}

void Animator::ResetTrigger(std::string_view name) {
    parameter(triggers_, name).value = 0;
    log(CallKind::ResetTrigger, name, 0, 0, 0.0f);
}

bool Animator::GetTrigger(std::string_view name) const {
    const Parameter* const entry = find(triggers_, name);
    return entry && entry->value != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    parameter(integers_, name).value = value;
    log(CallKind::Integer, name, 0, value, 0.0f);
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* const entry = find(integers_, name);
    return entry ? entry->value : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    parameter(bools_, name).value = value ? 1 : 0;
    log(CallKind::Bool, name, 0, value ? 1 : 0, 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* const entry = find(bools_, name);
    return entry && entry->value != 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer >= 0 && layer < kLayerCount ? layers_[static_cast<std::size_t>(layer)] : AnimatorStateInfo{};
}

// Counts within the calls the log still holds; resets are not subtracted. Order does not matter
// here, so the ring is read as it lies.
int Animator::TriggerCount(std::string_view name) const {
    int count = 0;
    for (const Call& call : calls_)
        if (call.kind == CallKind::Trigger && call.name == name) ++count;
    return count;
}

}  // namespace platform
