#pragma once
// A fighter's motion head: a tree of motion states, each playing one header of the fighter's
// motion-head data at a time and moving between headers when a shift request falls due. The Lua
// side (loading, handler calls, collection) is the ScriptEngine (script_engine.h); the per-line work
// (set-up, advance, pose, layers) is MotionLine's and the BlendLineManager's. The tree walks over the
// lines (frame advance, pose, root-motion mix) are the motion head's.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fighter/motion/blend_line_manager.h"
#include "fighter/motion/motion_head_data.h"
#include "fighter/motion/motion_line.h"
#include "presentation/anim/anim_math.h"

class PlayerStatus;
namespace BattleCore {
class CharacterInput;
}
namespace external_component {
class CAnimationComponent;
}

class CharacterMotHead {
public:
    using MotionLine = CharacterMotHeadMotionLine;
    using BlendLineManager = CharacterMotHeadBlendLineManager;
    using HeaderRecord = CharacterMotHeadDataFileHandle::HeaderRecord;
    class ScriptEngine;
    class ExFuncInfo;
    class State;
    // The fighter's extension-function entry: called as handler(info, context) by `ExFunc`.
    using ExFuncHandler = void (*)(ExFuncInfo& info, void* context);

    static constexpr int32_t kRootId = 0;
    static constexpr int32_t kKilledId = -1;
    // Sub-state ids run from 1 to kMaxSubStateId and wrap.
    static constexpr uint32_t kMaxSubStateId = 0xFFFFF;
    static constexpr uint64_t kKilledStateKey = 0x00000000FFFFFFFFull;
    static constexpr float kNoMaxFrame = 3.4028235e38f;
    static constexpr const char* kSuicideName = "__suicide__";
    // Bounds against scripts that would otherwise never let a step end or grow the tree without limit.
    static constexpr int kMaxShiftsPerStep = 64;
    static constexpr int kMaxStateDepth = 32;
    static constexpr std::size_t kMaxStates = 1024;

    struct ShiftRequest {
        std::string prefix;  // script table for the header lookup; empty = the state's
        std::string name;    // header to shift to; empty = no request
        float startFrame = 0.0f;
        float atFrame = 0.0f;
        float blendFrames = -1.0f;  // negative = the header's default
        uint8_t immediate = 0;
        uint8_t keepMovement = 1;
        uint8_t resetBlendRate = 0;
        uint8_t forceReentry = 0;

        // Splits text at its first "/" into prefix and name. Refuses (false) a non-empty text while
        // the request holds "__suicide__": a state marked to die cannot be sent elsewhere.
        bool set(std::string_view text, bool keepMovement, bool forceReentry, float start, float at,
                 float blend);
        // Back to the empty request of a new state.
        void reset();
        bool hasName() const { return !name.empty(); }
        bool isSuicide() const { return name == kSuicideName; }
        // Due at a frame: a name whose at frame has been reached.
        bool isDue(float frame) const { return hasName() && atFrame <= frame; }
        // Made during this step with at frame 0 by ShiftImmediate.
        bool isImmediate() const { return hasName() && atFrame <= 0.0f && immediate != 0; }
    };

    // Status ids in ascending order without repeats. The first kInlineIds live in the set itself,
    // so a state (and the copy a shift makes of it) writes its usual few ids without allocating;
    // more move to a vector.
    class StatusIdSet {
    public:
        static constexpr std::size_t kInlineIds = 16;

        StatusIdSet() = default;
        StatusIdSet(const StatusIdSet& other) { *this = other; }
        StatusIdSet& operator=(const StatusIdSet& other);

        // False when the id was there already.
        bool insert(uint32_t id);
        std::size_t count(uint32_t id) const;
        bool empty() const { return size_ == 0; }
        std::size_t size() const { return size_; }
        void clear() {
            size_ = 0;
            spilled_.clear();
        }
        const uint32_t* begin() const { return data(); }
        const uint32_t* end() const { return data() + size_; }

    private:
        bool isSpilled() const { return size_ > kInlineIds; }
        const uint32_t* data() const { return isSpilled() ? spilled_.data() : inline_.data(); }

        std::array<uint32_t, kInlineIds> inline_{};
        std::size_t size_ = 0;
        std::vector<uint32_t> spilled_;
    };

    class StateInfo {
    public:
        StateInfo() = default;
        StateInfo(const StateInfo&) = default;
        StateInfo& operator=(const StateInfo&) = default;
        virtual const char* pendingShiftName() const { return nullptr; }
        virtual const char* pendingShiftPrefix() const { return nullptr; }
        virtual ~StateInfo() = default;

        // (shift count << 32) | id; kKilledStateKey once killed.
        uint64_t stateKey() const;
        bool isKilled() const { return id == kKilledId; }
        bool hasHeader() const { return headerIndex >= 0; }
        bool hasLineWithLayer() const { return lines[0].hasLayer() || lines[1].hasLayer(); }

        std::string scriptName;
        int32_t id = 0;
        const char* headerName = "";
        int64_t headerExtra = 0;
        float absoluteFrame = 0.0f;
        float frame = 0.0f;
        float previousFrame = 0.0f;
        float maxFrame = kNoMaxFrame;
        float speed = 1.0f;
        float targetSpeed = 1.0f;
        float speedStep = 0.0f;
        float speedRate = 1.0f;
        float currentSpeed = 1.0f;
        float blendRate = 1.0f;
        int32_t headerIndex = -1;
        int32_t loopCount = 0;
        int32_t shiftCount = 0;
        uint8_t diesWithParent = 0;
        MotionLine lines[2];
        std::vector<std::shared_ptr<State>> children;
        // Status ids that SetState wrote since the state entered its header.
        StatusIdSet changedStatusIds;
        std::weak_ptr<State> parent;
    };

    class State : public StateInfo {
    public:
        State() = default;
        State(const State&) = default;
        State& operator=(const State&) = default;
        // The request's name (prefix) when it falls due at the following step; else null.
        const char* pendingShiftName() const override;
        const char* pendingShiftPrefix() const override;

        // The data file that holds `header`, kept alive while the state plays one of its headers.
        std::shared_ptr<const CharacterMotHeadDataFileHandle> headerData;
        const HeaderRecord* header = nullptr;
        ShiftRequest shiftRequest;
        uint8_t keepMovement = 0;
        float blendDuration = 0.0f;
        float blendElapsed = 0.0f;
        uint8_t changed = 0;
        uint32_t registeredId = 0;
    };

    struct UpdateArgs {
        float* position = nullptr;  // x, y, z; written by SetPosition
        float* rotation = nullptr;  // x, y, z in turns
        PlayerStatus* status = nullptr;
        BattleCore::CharacterInput* input = nullptr;
        external_component::CAnimationComponent* animation = nullptr;  // may be null
        uint8_t advanceLines = 0;
        int32_t rootBone = 0;
        int32_t moveBone = -1;  // -1 = none
    };

    struct UpdateResult {
        kvAnimation::vgVector rootPosition;  // world orientation
        kvAnimation::vgVector rootDelta;     // world orientation
        float rootYaw = 0.0f;                // turns
        float blendWeight = 0.0f;            // weight of the pose before the last header change
        uint8_t changed = 0;                 // the weightiest state changed header this step
    };

    // One record on the stack of each script call; the API functions reach it through
    // ScriptEngine::currentContext.
    struct CallContext {
        // A copy of the update arguments; null and 0 in an initialisation context.
        float* position = nullptr;
        float* rotation = nullptr;
        PlayerStatus* status = nullptr;
        BattleCore::CharacterInput* input = nullptr;
        external_component::CAnimationComponent* animation = nullptr;
        uint8_t advanceLines = 0;
        int32_t rootBone = 0;
        int32_t moveBone = 0;

        CharacterMotHead* motHead = nullptr;
        std::shared_ptr<State> state;  // null in an initialisation context
        // A zero-terminated text that outlives the call (a header's handler name or a constant).
        std::string_view handlerName;
        const char* headerName = nullptr;  // null when none
        ScriptEngine* engine = nullptr;
        uint8_t exitFlag = 0;
        int32_t scriptRef = -1;  // registry reference to the running call's script table

        void setArgs(const UpdateArgs& args);
    };

    explicit CharacterMotHead(int32_t layerCount);
    ~CharacterMotHead();
    CharacterMotHead(const CharacterMotHead&) = delete;
    CharacterMotHead& operator=(const CharacterMotHead&) = delete;

    // Stores the data under name (replacing earlier data), unloads the script of that name and loads
    // the data's chunk under it. True when the script table was stored.
    bool loadScript(const std::string& name, const CharacterMotHeadResourceHandle& data,
                    PlayerStatus* status);
    // As loadScript, with a shared script that builds its headers from a data table.
    bool loadScriptWithTable(const std::string& name, const CharacterMotHeadResourceHandle& table,
                             const CharacterMotHeadResourceHandle& script, PlayerStatus* status);
    // A new root without header; every script's initialisation function runs again.
    void reset(PlayerStatus* status);
    // One step of the whole state tree.
    void update(const UpdateArgs& args, UpdateResult* result, float timeScale);

    // The root state.
    std::shared_ptr<State> getCurrentState() const { return root_; }
    void shiftRoot(std::string_view text, float start, float at, float blend);
    // Sets the request of the live state with that id; false when the id is unknown, the state is
    // dead or the request was refused.
    bool requestShift(uint32_t id, std::string_view text, bool resetBlendRate, bool forceReentry, float start,
                      float at, float blend);
    // The live state of that key (same id, same header visit); else null.
    std::shared_ptr<State> findStateByKey(uint64_t key) const;
    // The live state registered under id; else null.
    std::shared_ptr<State> findState(uint32_t id) const;

    // A sub-state of parent that will shift to name at its first step; null without parent or when the
    // tree is full. Not registered yet: registerState does that (CreateSub).
    std::shared_ptr<State> createSubState(const std::shared_ptr<State>& parent, std::string_view name,
                                          bool diesWithParent, float start, float at);
    // Registers the state under its id; an id already present keeps its state.
    void registerState(const std::shared_ptr<State>& state);

    void setExFuncHandler(ExFuncHandler handler, void* context);
    // Queues one collection step for this motion head's Lua state unless one is pending.
    void requestGarbageStep();

    float speedRate() const { return speedRate_; }
    void setSpeedRate(float rate) { speedRate_ = rate; }
    float currentSpeed() const { return currentSpeed_; }
    const std::string& animationSetName() const { return animationSetName_; }
    void setAnimationSetName(std::string name) { animationSetName_ = std::move(name); }
    const std::string& defaultScriptName() const { return defaultScriptName_; }
    void setDefaultScriptName(std::string name) { defaultScriptName_ = std::move(name); }
    int32_t layerCount() const { return layerCount_; }
    BlendLineManager& blendLines() { return *blendLines_; }
    const BlendLineManager& blendLines() const { return *blendLines_; }
    ScriptEngine& engine() { return *engine_; }
    const ScriptEngine& engine() const { return *engine_; }
    // The data stored under a script name; null when none.
    const CharacterMotHeadResourceHandle* scriptData(const std::string& name) const;
    std::size_t stateCount() const { return states_.size(); }
    // Mixes the root motion of the tree under state into mix, parents before children, killed
    // states and their children left out: each line with a layer blends in by its weight times the
    // state's blend rate, the yaw the short way round; a state above blend rate 0.5 decides changed.
    void mixRootMotion(const State& state, UpdateResult& mix) const;

private:
    bool tickState(const std::shared_ptr<State>& state, const UpdateArgs& args, bool rootCall);
    int executeShift(State& state, external_component::CAnimationComponent* animation,
                     const ShiftRequest& request);
    void speedRampStep(State& state) const;
    void callEnterHandler(const UpdateArgs& args, const std::shared_ptr<State>& state);
    void callTickHandler(const UpdateArgs& args, const std::shared_ptr<State>& state);
    void callExitHandler(const UpdateArgs& args, const std::shared_ptr<State>& snapshot);
    void callHandler(const UpdateArgs& args, const std::shared_ptr<State>& state,
                     std::string_view handlerName, const char* headerName, uint8_t exitFlag);
    CallContext handlerContext(const UpdateArgs& args, const std::shared_ptr<State>& state,
                               std::string_view handlerName, const char* headerName, uint8_t exitFlag);
    // The context of the state's tick handler; the state has a header.
    CallContext tickContext(const UpdateArgs& args, const std::shared_ptr<State>& state);
    void releaseLines(State& state, external_component::CAnimationComponent* animation);
    void advanceLines(State& state);
    void poseLines(State& state, const UpdateArgs& args, bool linesChanged);
    void unregisterState(const State& state);
    void makeRoot();
    // A copy of state for the exit handler of a shift, in storage the motion head reuses once the
    // copy is released (a copy someone still holds stays theirs).
    std::shared_ptr<State> takeSnapshot(const State& state);
    void releaseSnapshot();
    struct SnapshotScope;

    std::shared_ptr<State> root_;
    float speedRate_ = 1.0f;
    float currentSpeed_ = 1.0f;
    std::string animationSetName_;
    std::string defaultScriptName_;
    std::unordered_map<std::string, CharacterMotHeadResourceHandle> scriptData_;
    int32_t layerCount_ = 0;
    std::unique_ptr<BlendLineManager> blendLines_;
    std::unordered_map<uint32_t, std::weak_ptr<State>> states_;
    std::shared_ptr<ScriptEngine> engine_;
    std::vector<std::shared_ptr<State>> snapshots_;
    std::size_t snapshotsInUse_ = 0;
};
