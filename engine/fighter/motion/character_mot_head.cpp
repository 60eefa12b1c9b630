/*
 * Steps a tree of motion states once per update. Shift requests are only stored when made;
 * tickState() carries them out, swapping a state's header and calling the exit, enter and tick
 * handlers through the script engine. The root and the children lists own the states, while the id
 * map holds weak references that can expire. update() relies on its order: advance the lines, zero
 * the layers, tick the tree, apply the blend weights, then mix the root motion of all states into
 * one result. Handlers can change the tree in the middle of a step, so states are held by shared
 * pointer while they are ticked.
 */
#include "fighter/motion/character_mot_head.h"

#include <algorithm>
#include <cmath>

#include "fighter/motion/script_engine.h"
#include "presentation/animation_component.h"

namespace {

// Rotations come in turns, not radians: 0.25 is a quarter turn, about 1.5708 radians after this
// factor.
constexpr float kTurn = 6.2831855f;
// Slack for a speed ramp, so that rounding just short of the target still ends it.
constexpr float kSpeedEpsilon = 1.1920929e-07f;
constexpr float kMinimumFrameStep = 0.001f;
// Shifts inside exit handlers nest rarely more than once.
constexpr size_t kPreparedSnapshots = 2;

// Motion frames are kept to thousandths.
float roundToThousandths(float value) {
    // 1.23456 becomes 1234.56, plus 0.5 and floored 1235, so 1.235. Without this the sums of many
    // small steps would drift off the grid.
    return std::floor(value * 1000.0f + 0.5f) * 0.001f;
}

// v' = Rz(2π r.z) · Ry(2π r.y) · Rx(2π r.x) · v, x applied first. The factors are taken once for
// the two vectors of a step.
struct WorldTurn {
    kvAnimation::FixedAxesTurn turn;
    explicit WorldTurn(const float* rotation)
        : turn{std::cos(rotation[0] * kTurn), std::sin(rotation[0] * kTurn), std::cos(rotation[1] * kTurn),
               std::sin(rotation[1] * kTurn), std::cos(rotation[2] * kTurn), std::sin(rotation[2] * kTurn)} {}

    // The w of the input is not read; the result has w = 1.
    kvAnimation::vgVector operator()(const kvAnimation::vgVector& v) const {
        float out[3];
        turn.apply(v.x, v.y, v.z, out);
        return {out[0], out[1], out[2], 1.0f};
    }
};

}  // namespace

// ---- shift request ---------------------------------------------------------------------------------

bool CharacterMotHead::ShiftRequest::set(std::string_view text, bool keep, bool force, float start, float at,
                                         float blend) {
    // A pending suicide cannot be replaced by another named shift. Only an empty text gets past
    // this test, and it clears the request.
    if (!text.empty() && isSuicide()) return false;
    const std::size_t slash = text.find('/');
    // Split at the first slash: "a/b/c" gives prefix "a" and name "b/c". With no slash the prefix
    // stays empty and executeShift() falls back on the state's own script, then on the default
    // one.
    if (slash == std::string_view::npos) {
        prefix.clear();
        name.assign(text);
    } else {
        prefix.assign(text.substr(0, slash));
        name.assign(text.substr(slash + 1));
    }
    startFrame = start;
    atFrame = at;
    blendFrames = blend;
    // Both this flag and resetBlendRate are cleared here, so a caller that wants one must set it
    // after set() has returned true, as requestShift() does.
    immediate = 0;
    keepMovement = keep ? 1 : 0;
    forceReentry = force ? 1 : 0;
    resetBlendRate = 0;
    return true;
}

// Copies just the storage in use. assign() keeps the capacity the vector already has, which helps
// when a snapshot slot is written again and again.
CharacterMotHead::StatusIdSet& CharacterMotHead::StatusIdSet::operator=(const StatusIdSet& other) {
    if (this == &other) return *this;
    size_ = other.size_;
    if (other.isSpilled()) {
        spilled_.assign(other.spilled_.begin(), other.spilled_.end());
    } else {
        spilled_.clear();
        std::copy_n(other.inline_.begin(), other.size_, inline_.begin());
    }
    return *this;
}

// Keeps the ids in ascending order, which count() needs for its binary search. A duplicate changes
// nothing and returns false. With 3 and 7 stored, inserting 5 finds the place of 7, moves 7 up by
// one and writes 5 there.
bool CharacterMotHead::StatusIdSet::insert(uint32_t id) {
    if (count(id) != 0) return false;
    // The insert that finds the inline array full moves its ids to the vector first. size_ still
    // equals kInlineIds then, so the branch below already goes to the vector.
    if (size_ == kInlineIds) spilled_.assign(inline_.begin(), inline_.end());
    if (size_ >= kInlineIds) {
        spilled_.insert(std::lower_bound(spilled_.begin(), spilled_.end(), id), id);
    } else {
        uint32_t* first = inline_.data();
        uint32_t* at = std::lower_bound(first, first + size_, id);
        // Copied from the back because source and target overlap; a forward copy would overwrite
        // ids not yet moved. There is room for one more, as size_ is below kInlineIds here.
        std::copy_backward(at, first + size_, first + size_ + 1);
        *at = id;
    }
    ++size_;
    return true;
}

std::size_t CharacterMotHead::StatusIdSet::count(uint32_t id) const {
    return std::binary_search(begin(), end(), id) ? 1 : 0;
}

void CharacterMotHead::ShiftRequest::reset() {
    prefix.clear();
    name.clear();
    startFrame = 0.0f;
    atFrame = 0.0f;
    // A negative blend length means "use the header's default blend"; 0 would ask for a hard cut.
    blendFrames = -1.0f;
    immediate = 0;
    keepMovement = 1;
    resetBlendRate = 0;
    forceReentry = 0;
}

// ---- states ----------------------------------------------------------------------------------------

uint64_t CharacterMotHead::StateInfo::stateKey() const {
    // All killed states share one key. Otherwise the shift count fills the upper 32 bits and the
    // id the lower: id 5 after 2 shifts gives 0x0000000200000005. The casts to unsigned keep a
    // negative id from spilling into the upper half.
    if (id == kKilledId) return kKilledStateKey;
    return static_cast<uint64_t>(static_cast<uint32_t>(shiftCount)) << 32 | static_cast<uint32_t>(id);
}

// Looks one step ahead, leaving out the speed rates: at frame 10 with speed 1 a shift set for 11
// is reported, one for 11.5 is not. The pointer leads into the request's own string, so it is good
// only until the request changes.
const char* CharacterMotHead::State::pendingShiftName() const {
    if (!shiftRequest.hasName() || shiftRequest.atFrame > frame + speed) return nullptr;
    return shiftRequest.name.c_str();
}

const char* CharacterMotHead::State::pendingShiftPrefix() const {
    if (!shiftRequest.hasName() || shiftRequest.atFrame > frame + speed) return nullptr;
    return shiftRequest.prefix.c_str();
}

// Fills just the part that comes from the update's arguments; handlerContext() sets the state,
// engine, names and exit flag.
void CharacterMotHead::CallContext::setArgs(const UpdateArgs& args) {
    position = args.position;
    rotation = args.rotation;
    status = args.status;
    input = args.input;
    animation = args.animation;
    advanceLines = args.advanceLines;
    rootBone = args.rootBone;
    moveBone = args.moveBone;
}

// ---- motion head -----------------------------------------------------------------------------------

CharacterMotHead::CharacterMotHead(int32_t layerCount)
    : layerCount_(layerCount),
      blendLines_(std::make_unique<BlendLineManager>(layerCount)),
      engine_(std::make_shared<ScriptEngine>()) {
    // The root exists from here on, so shiftRoot() and update() can use it without a null test.
    makeRoot();
    // The copy the first shift of a fight needs, made before any fight.
    snapshots_.reserve(kPreparedSnapshots);
    for (size_t i = 0; i < kPreparedSnapshots; ++i) snapshots_.push_back(std::make_shared<State>());
}

CharacterMotHead::~CharacterMotHead() {
    // The states end before the engine: nothing calls into Lua from here on.
    engine_->close();
    root_.reset();
    states_.clear();
}

void CharacterMotHead::makeRoot() {
    root_ = std::make_shared<State>();
    root_->id = kRootId;
    // Kept apart from id because a kill overwrites id with kKilledId; unregisterState() still
    // needs the key under which the state was entered in the map.
    root_->registeredId = kRootId;
    states_.clear();
    states_[kRootId] = root_;
}

// Replaces a script loaded earlier under the same name. The data stays in the map even if the
// engine fails to load it, so executeShift() can still look up headers there.
bool CharacterMotHead::loadScript(const std::string& name, const CharacterMotHeadResourceHandle& data,
                                  PlayerStatus* status) {
    scriptData_[name] = data;
    engine_->unload(name);
    return engine_->load(name, data, status, this);
}

bool CharacterMotHead::loadScriptWithTable(const std::string& name,
                                           const CharacterMotHeadResourceHandle& table,
                                           const CharacterMotHeadResourceHandle& script,
                                           PlayerStatus* status) {
    // The table, not the script, is what executeShift() searches for headers; the script goes to
    // the engine alone.
    scriptData_[name] = table;
    engine_->unload(name);
    return engine_->loadWithTable(name, table, script, status, this);
}

void CharacterMotHead::reset(PlayerStatus* status) {
    speedRate_ = currentSpeed_ = 1.0f;
    // The old states are dropped without releaseLines(), so their layers are freed here in one go.
    // The snapshots are left alone, since a reset from a handler may come while a shift still
    // holds one.
    blendLines_->releaseAll();
    makeRoot();
    for (const auto& entry : scriptData_) engine_->reinitialize(entry.first, status, this);
}

const CharacterMotHeadResourceHandle* CharacterMotHead::scriptData(const std::string& name) const {
    const auto found = scriptData_.find(name);
    return found == scriptData_.end() ? nullptr : &found->second;
}

void CharacterMotHead::update(const UpdateArgs& args, UpdateResult* result, float timeScale) {
    currentSpeed_ = speedRate_ * timeScale;
    // Held here: a handler may reset the motion head in the middle of the step.
    const std::shared_ptr<State> root = root_;
    // Runs before the tick, so the lines move at the speeds the states had at the end of the last
    // step.
    if (args.advanceLines && currentSpeed_ != 0.0f) advanceLines(*root);
    // apply() sets just the layers in the blend list. Any layer not in it would otherwise keep the
    // weight of the update before.
    if (args.animation) {
        for (int32_t layer = 0; layer < layerCount_; ++layer)
            args.animation->setLayerTargetWeight(layer, 0.0f);
    }
    blendLines_->clear();
    tickState(root, args, true);
    blendLines_->apply(args.animation);

    UpdateResult mix;
    mixRootMotion(*root, mix);
    if (args.rotation) {
        const WorldTurn toWorld(args.rotation);
        mix.rootPosition = toWorld(mix.rootPosition);
        mix.rootDelta = toWorld(mix.rootDelta);
    } else {
        mix.rootPosition.w = 1.0f;
        mix.rootDelta.w = 1.0f;
    }
    // Written once at the end, so the caller never sees a half-mixed result; a null result is
    // allowed.
    if (result) *result = mix;
}

// Moves the speed towards its target; the sign of speedStep gives the direction. From 1 to 2 with
// a step of 0.25 at motion head speed 1 it takes four calls. An overshoot is cut back to the
// target, and a step of 0 marks the ramp as ended.
void CharacterMotHead::speedRampStep(State& state) const {
    if (state.speedStep == 0.0f) return;
    state.speed += state.speedStep * currentSpeed_;
    if ((state.speedStep > 0.0f && state.speed + kSpeedEpsilon >= state.targetSpeed) ||
        (state.speedStep < 0.0f && state.speed - kSpeedEpsilon <= state.targetSpeed)) {
        state.speed = state.targetSpeed;
        state.speedStep = 0.0f;
    }
}

// Releases the snapshot it holds when the shift is done with it.
struct CharacterMotHead::SnapshotScope {
    CharacterMotHead& head;
    std::shared_ptr<State> copy;

    SnapshotScope(CharacterMotHead& owner, std::shared_ptr<State> snapshot)
        : head(owner), copy(std::move(snapshot)) {}
    // A copy would give the snapshot back twice. Scopes end in the reverse order of their making,
    // which releaseSnapshot() counts on, as it hands back the last one taken.
    SnapshotScope(const SnapshotScope&) = delete;
    SnapshotScope& operator=(const SnapshotScope&) = delete;
    ~SnapshotScope() {
        if (copy) head.releaseSnapshot();
    }
};

// Advances one state, then its children. The result tells the parent whether the lines of this
// state or of a state below it changed. The caller must hold the pointer for the whole call, since
// handlers may drop the state from the tree.
bool CharacterMotHead::tickState(const std::shared_ptr<State>& pointer, const UpdateArgs& args,
                                 bool rootCall) {
    State& state = *pointer;
    // Speed 1.5, rate 1 and motion head speed 0.5 move the state by 0.75 frames. advanceLines()
    // uses the same product for the lines.
    const float delta = state.speed * state.speedRate * currentSpeed_;
    state.previousFrame = state.frame;
    state.frame = roundToThousandths(state.frame + delta);
    state.currentSpeed = delta;

    if (state.frame >= state.maxFrame) {
        if (state.id == kRootId || state.id == kKilledId || state.shiftRequest.isDue(state.frame)) {
            state.frame = state.maxFrame;
        } else {
            // A sub-state ends with its motion unless a shift is due.
            state.shiftRequest.set(kSuicideName, false, false, 0.0f, 0.0f, -1.0f);
        }
    }

    state.absoluteFrame += 1.0f;
    // The blend is timed in the state's motion frames, so a slowed state fades more slowly. A
    // duration of 0 means no blend is running.
    if (state.blendDuration > 0.0f) {
        state.blendElapsed += delta;
        if (state.blendElapsed >= state.blendDuration) state.blendDuration = state.blendElapsed = 0.0f;
    }
    state.changed = 0;
    bool linesChanged = false;

    // The first tick handler already ran (with the frame function found absent in the same look
    // at the script table): nothing runs between the two when no shift falls due.
    bool ticked = false;
    if (rootCall) {
        if (!state.shiftRequest.isDue(state.frame) && !state.isKilled() && state.hasHeader() && state.header) {
            CallContext context = tickContext(args, pointer);
            ticked = engine_->invokeHandlerWithoutFrameEntry(context);
        }
        // Reached when a shift is due, when there is no header to tick, or when the engine
        // declined the call above. The frame function runs ahead of the loop, so a request it
        // makes can be taken in this same step.
        if (!ticked) {
            CallContext context = handlerContext(args, pointer, ScriptEngine::kFrameFuncHandler, nullptr, 0);
            engine_->invokeFrameFunction(context, currentSpeed_);
        }
    }

    // A pass makes at most one shift and then calls the tick handler. An immediate request left by
    // a handler causes another pass. chain means the enter handler asked for one, so the tick
    // handler of the header just entered is skipped.
    for (int shifts = 0;; ++shifts) {
        bool chain = false;
        if (!ticked && state.shiftRequest.isDue(state.frame)) {
            // Taken before executeShift() overwrites the state: the exit handler must still see
            // the old header, frame and id. A state without a header has no exit handler to call,
            // so it needs no copy.
            SnapshotScope scope{*this, state.headerIndex >= 0 ? takeSnapshot(state) : nullptr};
            const std::shared_ptr<State>& snapshot = scope.copy;
            // 2 means killed, 1 a new header was entered, 0 the same header was restarted or the
            // target was not found. The exit and enter handlers are not called for 0.
            const int outcome = executeShift(state, args.animation, state.shiftRequest);
            if (outcome == 2) {
                callExitHandler(args, snapshot);
                // A kill takes all sub-states along, whatever their diesWithParent says. They
                // carry out the request when the child loop below ticks them.
                for (const auto& child : state.children) {
                    child->shiftRequest.set(kSuicideName, false, false, 0.0f, 0.0f, -1.0f);
                }
            } else if (outcome == 1) {
                callExitHandler(args, snapshot);
                for (const auto& child : state.children) {
                    if (child->diesWithParent && child->id != kKilledId) {
                        child->shiftRequest.set(kSuicideName, false, false, 0.0f, 0.0f, -1.0f);
                    }
                }
                // Speeds and request are reset before the enter handler runs, so that what the
                // handler sets for the new header is not wiped.
                state.speed = state.targetSpeed = 1.0f;
                state.speedStep = 0.0f;
                state.speedRate = 1.0f;
                state.absoluteFrame = 0.0f;
                state.changed = 1;
                state.shiftRequest.reset();
                callEnterHandler(args, pointer);
                chain = state.shiftRequest.isImmediate();
            } else {
                speedRampStep(state);
            }
            // Either side counts: a line that lost its layer changes the picture as much as one
            // that gained one.
            linesChanged = (snapshot && snapshot->hasLineWithLayer()) || state.hasLineWithLayer();
            // After entering a new header the request was already reset, so keepMovement is 1 here
            // unless the enter handler placed a request. After outcome 0 it is the flag of the
            // request itself. The reset then ends the request, so a shift that found no header is
            // not tried again.
            if (!chain) {
                state.keepMovement = state.shiftRequest.keepMovement;
                state.shiftRequest.reset();
            }
        }
        if (!chain) {
            if (!ticked && state.id != kKilledId && state.headerIndex >= 0) callTickHandler(args, pointer);
            // While this is set the test for a due shift is skipped. It must be cleared for the
            // next pass to take a shift that the first tick handler asked for.
            ticked = false;
            speedRampStep(state);
        }
        if (!state.shiftRequest.isImmediate()) break;
        if (shifts + 1 >= kMaxShiftsPerStep) {
            // Scripts that shift at once from every handler would never let the step end.
            engine_->reportError(state.headerName ? state.headerName : "",
                                 "too many immediate shifts in one step");
            state.shiftRequest.reset();
            break;
        }
    }

    // Parents pose before their children, which gives the tree order that combine() relies on when
    // later lines cover earlier ones.
    if (args.animation) poseLines(state, args, linesChanged);

    // Goes by index and reads the size anew, because handlers may append sub-states while this
    // runs; those are ticked in the same step. The copied pointer keeps the child alive if the
    // vector moves. After an erase the next child sits at i, so i stays.
    for (std::size_t i = 0; i < state.children.size();) {
        const std::shared_ptr<State> child = state.children[i];
        if (tickState(child, args, false)) {
            state.changed = 1;
            linesChanged = true;
        }
        if (child->id == kKilledId) {
            unregisterState(*child);
            state.children.erase(state.children.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return linesChanged;
}

// The pool works as a stack, growing when exit handlers nest deeper than it is prepared for. A
// slot is overwritten only if the pool alone holds it; if someone kept the old copy, a new one is
// made and theirs stays as it was.
std::shared_ptr<CharacterMotHead::State> CharacterMotHead::takeSnapshot(const State& state) {
    if (snapshotsInUse_ == snapshots_.size()) snapshots_.emplace_back();
    std::shared_ptr<State>& slot = snapshots_[snapshotsInUse_++];
    if (slot && slot.use_count() == 1) {
        *slot = state;
    } else {
        slot = std::make_shared<State>(state);
    }
    return slot;
}

void CharacterMotHead::releaseSnapshot() {
    State& copy = *snapshots_[--snapshotsInUse_];
    // What the copy shares goes now, as it went when every shift made a copy of its own: the
    // sub-states the exit handler may have made under it, and the header data.
    copy.children.clear();
    copy.headerData.reset();
    copy.parent.reset();
}

// Carries out one request on the state. The lookups come before any change, so a missing script,
// file or header returns 0 with the state as it was.
int CharacterMotHead::executeShift(State& state, external_component::CAnimationComponent* animation,
                                   const ShiftRequest& request) {
    if (request.isSuicide()) {
        // The killed state stays in the tree until its parent's child loop removes it; its layers
        // are given back at once.
        state.id = kKilledId;
        releaseLines(state, animation);
        state.blendDuration = state.blendElapsed = 0.0f;
        return 2;
    }
    // Copied: the prefix may be the state's own script name, which changes below.
    const std::string prefix = !request.prefix.empty()     ? request.prefix
                               : !state.scriptName.empty() ? state.scriptName
                                                           : defaultScriptName_;
    const auto data = scriptData_.find(prefix);
    if (data == scriptData_.end()) return 0;
    const CharacterMotHeadDataFileHandle* file = data->second.loaded();
    if (!file) return 0;
    const CharacterMotHeadDataFileHandle::HeaderEntry* entry = file->findHeader(request.name);
    if (!entry || !entry->record) return 0;
    const HeaderRecord& header = *entry->record;

    // A shift to the header already playing counts as a loop: no blend, no exit or enter handler.
    // forceReentry makes it a full entry, but only for a request without a frame to wait for.
    bool same = state.header == entry->record && state.headerIndex == entry->index;
    state.blendDuration = state.blendElapsed = 0.0f;
    if (same && request.atFrame <= 0.0f && request.forceReentry) same = false;
    if (!same) {
        // A blend length in the request wins, even 0. The test for a showing line further down
        // must come before setUp(), which gives the lines their new motions.
        if (request.blendFrames >= 0.0f) {
            state.blendDuration = request.blendFrames;
        } else if (header.defaultBlend != 0) {
            state.blendDuration = header.defaultBlend;
        }
        // Nothing was showing: nothing to fade out.
        if (!state.hasLineWithLayer()) state.blendDuration = 0.0f;
    }

    float durations[2];
    for (int i = 0; i < 2; ++i) {
        durations[i] = state.lines[i].setUp(header.lines[i], animationSetName_, animation, *blendLines_);
    }
    float maxFrame = header.fixedLength;
    // Without a fixed length the longer motion decides: 0 and 24 give 24. If neither is positive
    // the signs are turned, so -10 and 0 give 10; two zeros give 1.
    if (header.fixedLength == 0) {
        maxFrame = std::max({0.0f, durations[0], durations[1]});
        if (maxFrame <= 0.0f) maxFrame = std::max({0.0f, -durations[0], -durations[1]});
        if (maxFrame <= 0.0f) maxFrame = 1.0f;
    }
    // Needs the final length, which is known only after both lines are set up.
    for (MotionLine& line : state.lines) line.adjust(maxFrame, animation);

    float start = request.startFrame;
    // Keeps the start inside the motion: with 30 frames, a start of 30 or 45 becomes 29. Written
    // as a negated comparison, the second test also catches a start that is not a number.
    if (start < 0.0f) {
        start = 0.0f;
    } else if (!(maxFrame > start)) {
        start = maxFrame - 1.0f;
    }

    state.scriptName = prefix;
    state.headerName = header.name;
    state.headerExtra = header.extraValue();
    // Read before frame and previousFrame are overwritten below.
    const float advance = state.frame - state.previousFrame;
    state.currentSpeed = advance;
    state.frame = start;
    // Keeps previousFrame below frame even on entry: a start at 0 after a step of 1 gives -1, and
    // after no step at all -0.001.
    state.previousFrame = start - std::max(advance, kMinimumFrameStep);
    state.maxFrame = maxFrame;
    state.headerIndex = entry->index;
    state.header = entry->record;
    // header is a bare pointer into this data. The share keeps the record usable if loadScript()
    // replaces the map entry while the state still plays it.
    state.headerData = data->second.shared();
    if (request.hasName() && request.atFrame <= 0.0f && request.resetBlendRate) state.blendRate = 1.0f;
    if (same) {
        // A count of -1 is left as it is; otherwise a new entry starts at 0 and each restart adds
        // 1.
        if (state.loopCount != -1) state.loopCount += 1;
    } else {
        state.loopCount = 0;
        // Changes the state's key, so keys taken under the previous header no longer match in
        // findStateByKey().
        state.shiftCount += 1;
        state.changedStatusIds.clear();
    }
    if (animation) {
        for (MotionLine& line : state.lines) {
            if (line.hasLayer()) line.startPlaying(start, animation);
        }
    }
    return same ? 0 : 1;
}

CharacterMotHead::CallContext CharacterMotHead::handlerContext(const UpdateArgs& args,
                                                               const std::shared_ptr<State>& state,
                                                               std::string_view handlerName,
                                                               const char* headerName, uint8_t exitFlag) {
    CallContext context;
    context.setArgs(args);
    context.motHead = this;
    context.state = state;
    context.handlerName = handlerName;
    context.headerName = headerName;
    context.engine = engine_.get();
    context.exitFlag = exitFlag;
    return context;
}

// The state must have a header; the callers test that first.
CharacterMotHead::CallContext CharacterMotHead::tickContext(const UpdateArgs& args,
                                                            const std::shared_ptr<State>& state) {
    const char* headerName = state->header->name ? state->header->name : "";
    return handlerContext(args, state, state->header->tickHandler, headerName, 0);
}

void CharacterMotHead::callHandler(const UpdateArgs& args, const std::shared_ptr<State>& state,
                                   std::string_view handlerName, const char* headerName, uint8_t exitFlag) {
    CallContext context = handlerContext(args, state, handlerName, headerName, exitFlag);
    engine_->invokeHandler(context);
}

void CharacterMotHead::callEnterHandler(const UpdateArgs& args, const std::shared_ptr<State>& state) {
    if (!state || state->isKilled() || !state->hasHeader() || !state->header) return;
    const HeaderRecord& header = *state->header;
    // The name is passed only if the header's flag asks for it, otherwise an empty text; the tick
    // handler gets the name regardless of flags.
    const char* headerName = header.flagsEnterHandler() && header.name ? header.name : "";
    callHandler(args, state, header.enterHandler, headerName, 0);
}

void CharacterMotHead::callTickHandler(const UpdateArgs& args, const std::shared_ptr<State>& state) {
    if (!state || state->isKilled() || !state->hasHeader() || !state->header) return;
    CallContext context = tickContext(args, state);
    engine_->invokeHandler(context);
}

// Works on the snapshot, not the live state. That is also why it runs for a kill: the live state
// is already marked as killed, the copy is not. The locals are cleared after the call, so the
// handler can still read them.
void CharacterMotHead::callExitHandler(const UpdateArgs& args, const std::shared_ptr<State>& snapshot) {
    if (!snapshot || snapshot->isKilled() || !snapshot->hasHeader() || !snapshot->header) return;
    const HeaderRecord& header = *snapshot->header;
    const char* headerName = header.flagsExitHandler() && header.name ? header.name : "";
    callHandler(args, snapshot, header.exitHandler, headerName, 1);
    // A state's variables end whenever it leaves a header.
    engine_->clearLocals(*snapshot);
}

void CharacterMotHead::releaseLines(State& state, external_component::CAnimationComponent* animation) {
    for (MotionLine& line : state.lines) line.release(animation, *blendLines_);
}

void CharacterMotHead::advanceLines(State& state) {
    if (!state.isKilled()) {
        const float scale = state.speed * state.speedRate * currentSpeed_;
        for (MotionLine& line : state.lines) line.advance(scale);
    }
    // Reached for a killed state too; only its own lines stand still.
    for (const auto& child : state.children) advanceLines(*child);
}

void CharacterMotHead::poseLines(State& state, const UpdateArgs& args, bool linesChanged) {
    args.animation->setWorldMatrix(kvAnimation::vgMatrix44{});
    MotionLine::PoseArgs pose;
    pose.rootBone = args.rootBone;
    pose.moveBone = args.moveBone;
    pose.linesChanged = linesChanged;
    pose.keepMovement = state.keepMovement != 0;
    pose.blendRate = state.blendRate;
    for (MotionLine& line : state.lines) line.pose(pose, *args.animation, *blendLines_);
}

// Each line with a layer is laid over the mix so far, parents before children. With x = 4 so far,
// a line with x = 8 and w = 0.25 gives 5; w = 1 replaces everything before it.
void CharacterMotHead::mixRootMotion(const State& state, UpdateResult& mix) const {
    if (state.isKilled()) return;
    if (state.blendRate > 0.0f) {
        for (const MotionLine& line : state.lines) {
            if (!line.hasLayer()) continue;
            const float w = state.blendRate * line.weight;
            mix.rootDelta = {(1.0f - w) * mix.rootDelta.x + w * line.rootDelta.x,
                             (1.0f - w) * mix.rootDelta.y + w * line.rootDelta.y,
                             (1.0f - w) * mix.rootDelta.z + w * line.rootDelta.z, 1.0f};
            mix.rootPosition = {(1.0f - w) * mix.rootPosition.x + w * line.rootPosition.x,
                                (1.0f - w) * mix.rootPosition.y + w * line.rootPosition.y,
                                (1.0f - w) * mix.rootPosition.z + w * line.rootPosition.z, 1.0f};
            // The short way round the turn.
            float d = line.rootYaw - mix.rootYaw;
            d -= std::trunc(d);
            if (d < -0.5f) {
                d += 1.0f;
            } else if (d >= 0.5f) {
                d -= 1.0f;
            }
            mix.rootYaw += w * d;
        }
    }
    if (state.hasLineWithLayer()) {
        // A state with a blend rate of one half or less does not decide whether the result counts
        // as changed.
        if (state.blendRate > 0.5f) mix.changed = state.changed;
        // The part of the fade still to go: 4 of 10 frames elapsed gives 0.6. The larger value of
        // this state and those before it is kept, but a state with a layer and no blend running
        // sets it back to 0.
        mix.blendWeight =
            state.blendDuration > 0.0f
                ? std::min(std::max(mix.blendWeight, 1.0f - state.blendElapsed / state.blendDuration), 1.0f)
                : 0.0f;
    }
    for (const auto& child : state.children) mixRootMotion(*child, mix);
}

// ---- state map and sub-states ----------------------------------------------------------------------

std::shared_ptr<CharacterMotHead::State> CharacterMotHead::findState(uint32_t id) const {
    // Null for an id not in the map, for a state that has ended, and for a killed one that is
    // still waiting in the tree to be removed.
    const auto found = states_.find(id);
    if (found == states_.end()) return nullptr;
    std::shared_ptr<State> state = found->second.lock();
    return state && !state->isKilled() ? state : nullptr;
}

std::shared_ptr<CharacterMotHead::State> CharacterMotHead::findStateByKey(uint64_t key) const {
    // The cast keeps the lower 32 bits, the id. The full comparison then rejects a key from before
    // the state's last change of header.
    std::shared_ptr<State> state = findState(static_cast<uint32_t>(key));
    return state && state->stateKey() == key ? state : nullptr;
}

void CharacterMotHead::shiftRoot(std::string_view text, float start, float at, float blend) {
    root_->shiftRequest.set(text, false, false, start, at, blend);
}

// False if the state is not found or is already to be killed. The shift itself happens when the
// state is next checked in tickState().
bool CharacterMotHead::requestShift(uint32_t id, std::string_view text, bool resetBlendRate,
                                    bool forceReentry, float start, float at, float blend) {
    const std::shared_ptr<State> state = findState(id);
    if (!state) return false;
    if (!state->shiftRequest.set(text, false, forceReentry, start, at, blend)) return false;
    if (resetBlendRate) state->shiftRequest.resetBlendRate = 1;
    return true;
}

std::shared_ptr<CharacterMotHead::State> CharacterMotHead::createSubState(
    const std::shared_ptr<State>& parent, std::string_view name, bool diesWithParent, float start, float at) {
    if (!parent) return nullptr;
    int depth = 0;
    // Counts the parent and all states above it. The limit also bounds the recursion of the
    // functions that walk the tree.
    for (std::shared_ptr<State> up = parent; up; up = up->parent.lock()) {
        if (++depth >= kMaxStateDepth) return nullptr;
    }
    // Expired entries are swept out only when the map is full, so the cost is rare.
    if (states_.size() >= kMaxStates) {
        std::erase_if(states_, [](const auto& entry) { return entry.second.expired(); });
        if (states_.size() >= kMaxStates) return nullptr;
    }
    auto state = std::make_shared<State>();
    state->id = static_cast<int32_t>(engine_->nextSubStateId());
    state->registeredId = static_cast<uint32_t>(state->id);
    state->diesWithParent = diesWithParent ? 1 : 0;
    // Lets a name without a prefix be looked up in the parent's script.
    state->scriptName = parent->scriptName;
    state->parent = parent;
    // The new state has no header yet; its first tick takes this request. It is not in the id map
    // either until registerState() is called.
    state->shiftRequest.set(name, false, false, start, at, -1.0f);
    parent->children.push_back(state);
    return state;
}

// A live state already entered under the id keeps its place, and the new one is then not entered.
void CharacterMotHead::registerState(const std::shared_ptr<State>& state) {
    if (!state) return;
    const auto [entry, inserted] = states_.try_emplace(state->registeredId, state);
    // A leftover entry of a state that has ended gives way.
    if (!inserted && entry->second.expired()) entry->second = state;
}

void CharacterMotHead::unregisterState(const State& state) {
    const auto found = states_.find(state.registeredId);
    if (found != states_.end()) {
        const std::shared_ptr<State> registered = found->second.lock();
        // The entry goes only if it has expired or belongs to this very state, so another live
        // state under the same id stays findable.
        if (!registered || registered.get() == &state) states_.erase(found);
    }
    // Its sub-states end with it.
    for (const auto& child : state.children) unregisterState(*child);
}

void CharacterMotHead::setExFuncHandler(ExFuncHandler handler, void* context) {
    engine_->setExFuncHandler(handler, context);
}

void CharacterMotHead::requestGarbageStep() {
    engine_->requestGarbageStep();
}
