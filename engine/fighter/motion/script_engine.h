#pragma once
// The script side of one fighter's motion head: its own Lua 5.3 state on a pooled allocator, with the
// base, math, string and table libraries and the motion-script API as globals.
//
// Scripts are data and may come from downloaded packs, so the state is hardened: chunks load as
// text only (`load` is text-only, `dofile` and `loadfile` are gone; the one binary form loaded is
// the engine's own dump of a text it compiled, kept for the next load of that text), scripts
// cannot install finalizers, every call runs protected under an instruction budget, pattern
// matches take bounded input, the state has a memory limit, and the engine reads script tables
// with raw access. A failing script never stops the fighter: the error is kept (lastError) and the
// call ends.
//
// Collection steps run on the shared "LUA GC" worker. Requests are batched: every kStepsPerHandOff
// of them go to the worker as one work item, so a step costs the main thread a counter increment and
// the worker wakes a few times a second of battle. While a hand-off is queued or running (bit 0 of
// the busy flag), every main-thread call into the state holds the engine mutex.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/sys/thread.h"
#include "fighter/motion/character_mot_head.h"

class CharacterMotHead::ScriptEngine {
public:
    class GCer;
    // The view of one `ExFunc` call that the API hands to the fighter's handler.
    class ExFuncInfoImpl;

    static constexpr std::size_t kBlockSize = 64;
    static constexpr uint32_t kBlocksPerChunk = 20000;
    static constexpr uint32_t kBlocksPerChunkCap = 20000;
    // Blocks above kBlockSize and up to this size (a call record of 72 bytes, a small table's
    // nodes) come from a second pool of the engine's, not the heap.
    static constexpr std::size_t kMediumBlockSize = 128;
    static constexpr uint32_t kMediumBlocksPerChunk = 1024;
    static constexpr uint32_t kMediumBlocksPerChunkCap = 8192;
    static constexpr std::size_t kChunkTrailerSize = 16;
    static constexpr std::size_t kLargeHeaderSize = 16;
    static constexpr uint32_t kLargeMagic = 0x414C4C5Au;  // "ZLLA" in memory order
    static constexpr uint32_t kFreedMagic = 0xDEADBEEFu;
    static constexpr int kGcPause = 400;
    static constexpr int kGcStepMultiplier = 25;
    static constexpr int kWorkerStepMultiplier = 800;
    // Requested collection steps handed to the worker at once.
    static constexpr uint32_t kStepsPerHandOff = 32;
    // Requests waiting behind a hand-off the worker has not finished, after which the main thread
    // runs the steps itself: a starved worker must not stop the state's memory being freed.
    static constexpr uint32_t kStarvedSteps = 8 * kStepsPerHandOff;

    static constexpr std::size_t kDefaultMemoryLimit = 64u << 20;
    // Instructions one handler or frame-function call may run before it is stopped as a runaway,
    // sized so that a runaway costs a fighter's step about 2 ms at most. Measured on the build
    // machine (stock Lua 5.3 under this count hook, at -O2): an empty loop runs 220-370 million
    // instructions a second, C calls in a loop 110-180 million, table building 60-80 million, and
    // string building, the slowest mix, 23-26 million: 2 ms of that is about 50,000. Ordinary
    // handlers run a few hundred. A handler that runs out of it is treated as absent for the rest
    // of the battle, so the cost is paid once.
    static constexpr uint64_t kDefaultInstructionLimit = 50'000;
    // Loading a script, its initialisation and the calls outside a step may run this many times
    // longer: they happen once, not every step.
    static constexpr uint64_t kLoadBudgetFactor = 400;
    static constexpr int kHookInterval = 1000;
    // Pattern functions refuse longer subjects, and matches whose worst-case work on their subject
    // is above MotionLua::kPatternWorkBudget: a match runs inside one C function, out of the
    // instruction budget's reach.
    static constexpr std::size_t kMaxPatternSubject = 16384;
    // Elements one table.move may copy, for the same reason.
    static constexpr lua_Integer kMaxTableMove = 1 << 20;

    static constexpr const char* kScriptGlobal = "script";
    static constexpr const char* kScriptChunkName = "mothead_script";
    static constexpr const char* kTableChunkName = "mothead_table";
    static constexpr const char* kFrameFuncHandler = "__FrameFunc__";
    static constexpr const char* kCommonEnter = "hdrOnEnter___common_script__";
    static constexpr const char* kCommonTick = "hdrOnTick___common_script__";
    static constexpr const char* kCommonExit = "hdrOnExit___common_script__";
    static constexpr const char* kBuildFromTable = "subfunc_CreateMotheadFromTable_";
    static constexpr const char* kRunawayMessage = "script stopped: instruction limit exceeded";
    // Registry slots that hold the script table of a running handler or frame-function call, one
    // per nesting depth, so that a call references its table without a registry reference of its
    // own; deeper calls take a reference.
    static constexpr int kScriptSlots = 4;
    // Script and handler names whose Lua strings the engine keeps (see nameKey).
    static constexpr std::size_t kMaxNameKeys = 1024;

    // The allocator's pool of 64-byte blocks.
    struct Pool {
        lua_Alloc previousAlloc = nullptr;
        void* previousUser = nullptr;
        void* freeList = nullptr;
        uint8_t* newestChunk = nullptr;
        std::size_t newestChunkSize = 0;
        std::size_t blockSize = kBlockSize;
        uint32_t blocksPerChunk = kBlocksPerChunk;
        uint32_t blocksPerChunkCap = kBlocksPerChunkCap;
        // Bytes Lua holds; an allocation past the limit fails.
        // Changed by the worker's steps too; read from either thread.
        std::atomic<std::size_t> inUse{0};
        std::size_t limit = kDefaultMemoryLimit;
        // The pool of the next block size, when there is one; its own limit and count go unused.
        std::unique_ptr<Pool> medium;
    };

    // A Lua error's text, built in C++ and raised only after the C++ scope that built it has ended:
    // Lua long-jumps, which would skip the destructors of live C++ objects.
    // Every API call makes one: the text is written (and read) only once an error is set.
    struct ErrorText {
        char text[256];
        bool set = false;
        void format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    };
    // A Lua C function around body(L, error) → result count. The body holds its C++ objects; when
    // it sets the error, the error is raised here, where no C++ object is alive. An exception that
    // escapes the body becomes a Lua error too.
    template <int (*Body)(lua_State*, ErrorText&)>
    static int raising(lua_State* L) {
        ErrorText error;
        const int results = runBody(L, error, Body);
        if (error.set) return raise(L, error);
        return results;
    }
    // Raises error as a Lua error; call only from a frame without live C++ objects.
    static int raise(lua_State* L, const ErrorText& error);

    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // Runs a script data file and stores its table under name. True when the table was stored.
    bool load(const std::string& name, const CharacterMotHeadResourceHandle& data, PlayerStatus* status,
              CharacterMotHead* motHead);
    // Runs a shared script and a data table and lets the script build its headers from the table.
    bool loadWithTable(const std::string& name, const CharacterMotHeadResourceHandle& table,
                       const CharacterMotHeadResourceHandle& script, PlayerStatus* status,
                       CharacterMotHead* motHead);
    void unload(const std::string& name);
    // Clears a loaded script's variables and runs its initialisation function again.
    void reinitialize(const std::string& name, PlayerStatus* status, CharacterMotHead* motHead);
    // Calls the field named by the context's handler name in the state's script table.
    void invokeHandler(CallContext& context);
    // Calls the frame function registered in the state's script table with speed.
    void invokeFrameFunction(CallContext& context, float speed);
    // When the context's script table holds no frame-function entry to call or resolve (or its frame
    // function no longer runs), calls the context's handler as invokeHandler does and answers true:
    // what a frame-function call followed at once by the handler's call does. False, having done
    // nothing, when there is an entry or outside the keyed path (nested, names without keys, a
    // stopped handler).
    bool invokeHandlerWithoutFrameEntry(CallContext& context);
    // Drops the state's `localvar` entry.
    void clearLocals(const State& state);
    // Counts one collection step; every kStepsPerHandOff of them are queued for the worker as one
    // item unless one is pending (then they wait for the next hand-off, or run here once the worker
    // has left them waiting for kStarvedSteps).
    void requestGarbageStep();
    // Takes back a hand-off the worker has not started, else sleeps in steps of 0.1 ms until the
    // running one ends.
    void waitForGarbageStep() const;
    // Requested steps not handed off yet.
    uint32_t pendingGarbageSteps() const { return pendingSteps_; }
    // Waits for the worker, then closes the Lua state; later calls find no state and do nothing.
    void close();

    // Text chunks whose compile the process keeps (a load of the same text and chunk name loads
    // the kept compile), the loads that found one, and dropping them (the count of finds too).
    static std::size_t compiledChunkCount();
    static std::size_t compiledChunkFinds();
    static void forgetCompiledChunks();

    // The context of the call running on L, the engine's own state; null when no call is running
    // (top-level chunk code while a chunk loads, a call from outside the engine) and for any other L.
    static CallContext* currentContext(lua_State* L);
    // Makes context the running call's (null: none) for code that calls into the state without a
    // handler call, such as a test harness; the engine's own calls set and restore it themselves.
    void setCurrentContext(CallContext* context) { context_ = context; }
    // The engine that owns L.
    static ScriptEngine* fromState(lua_State* L);
    // Runs the function below its nargs arguments on L's stack in protected mode under the running
    // call's budget; an error is recorded (lastError) and popped. The Lua status.
    int protectedCall(int nargs, int nresults);

    lua_State* luaState() const { return state_ ? *state_ : nullptr; }
    int globalvarRef() const { return globalvarRef_; }
    int localvarRef() const { return localvarRef_; }
    const std::vector<std::string>& loadedNames() const { return loadedNames_; }
    // The next sub-state id: 1 to kMaxSubStateId, wrapping.
    uint32_t nextSubStateId();
    void resetSubStateCounter() { subStateCounter_ = 0; }

    void setExFuncHandler(ExFuncHandler handler, void* context) {
        exFuncHandler_ = handler;
        exFuncContext_ = context;
    }
    ExFuncHandler exFuncHandler() const { return exFuncHandler_; }
    void* exFuncContext() const { return exFuncContext_; }

    void setMemoryLimit(std::size_t bytes) { pool_->limit = bytes; }
    std::size_t memoryLimit() const { return pool_->limit; }
    // Bytes the Lua state holds, as Lua counts them.
    std::size_t memoryInUse() const { return pool_->inUse.load(std::memory_order_relaxed); }
    // The step budget: instructions one handler or frame-function call may run.
    void setInstructionLimit(uint64_t instructions) { instructionLimit_ = instructions; }
    uint64_t instructionLimit() const { return instructionLimit_; }
    // Records a script error of the motion head's own (a runaway shift chain, for one).
    void reportError(const char* what, const char* message);
    // True once the handler of that script ran out of its instruction budget: it is no longer called.
    bool isHandlerStopped(std::string_view script, std::string_view handler) const {
        return !stoppedHandlers_.empty() && isStoppedAmongOthers(script, handler);
    }
    // A handler stopped as a runaway: its script, its handler and the budget it ran past.
    struct StoppedHandler {
        std::string script;
        std::string handler;
        uint64_t budget = 0;
    };
    // The stops nobody has taken yet, oldest first: copies the next into out; false when none is
    // left. The battle hands them to the host's diagnostics.
    bool takeStop(StoppedHandler& out) {
        if (takenStops_ >= stoppedHandlers_.size()) return false;
        out = stoppedHandlers_[takenStops_++];
        return true;
    }
    // The last script error ("<handler>: <message>") and how many there were.
    const std::string& lastError() const { return lastError_; }
    uint32_t errorCount() const { return errorCount_; }
    bool isBusy() const { return (busy_.load(std::memory_order_acquire) & 1) != 0; }

    // The Lua allocator (Lua's contract: new size 0 frees, a null pointer allocates).
    static void* allocator_for_lua(void* user, void* pointer, std::size_t oldSize, std::size_t newSize);
    // Frees every chunk of a pool whose blocks are no longer in use.
    static void releasePool(Pool& pool);

private:
    friend class GCer;
    class CallScope;

    static int runBody(lua_State* L, ErrorText& error, int (*body)(lua_State*, ErrorText&));
    static void countHook(lua_State* L, lua_Debug* debug);
    bool createState();
    // Runs op's body protected; its error is recorded under what.
    int run(int (*body)(lua_State*), void* argument, const char* what);
    void recordError(const char* what);
    bool runChunk(const CharacterMotHeadDataFileHandle& file, const char* chunkName);
    int initialisationCall(PlayerStatus* status, CharacterMotHead* motHead);
    void finishLoad(const std::string& name, const CharacterMotHeadDataFileHandle& file, PlayerStatus* status,
                    CharacterMotHead* motHead);
    // Keeps the Lua strings of the script name, the common handler names and the handler names of
    // the file's headers, each in a registry slot.
    void keepNameKeys(const std::string& scriptName, const CharacterMotHeadDataFileHandle& file);
    // The registry slot holding the Lua string of name; LUA_NOREF when the engine keeps none. A step
    // call whose names all have one looks its function up and calls it without a protected body of
    // the engine's: pushing a kept string cannot allocate, so nothing before the call can fail.
    int nameKey(std::string_view name) const;
    // Pushes the globals, the script table of scriptKey and, when that is a table, its field of
    // fieldKey (both raw), whose type goes to *fieldType; the table's stack index, or 0 when it is
    // no table.
    int pushKeyedField(int scriptKey, int fieldKey, int* fieldType);
    // pushKeyedField of the frame-function field, then its first entry when that field is a table;
    // the entry's type (LUA_TNIL without one). *table is pushKeyedField's answer.
    int pushKeyedFrameEntry(int scriptKey, int* table);
    // Puts the table at that index in the script slot, for the context's call.
    void fillScriptSlot(int table, CallContext& context, int slot);
    // Calls the handler of a script table whose names have keys, protected; its error is recorded.
    void callKeyedHandler(CallContext& context, int scriptKey, int handlerKey, int slot);
    // The same for the frame function; false when the registered entry is a subroutine name that
    // still has to be resolved (the protected body does that).
    bool callKeyedFrameFunction(CallContext& context, int scriptKey, int slot, float speed);
    // True when the script table of scriptKey has a frame-function entry to call or resolve; read
    // raw with kept keys, outside any call scope.
    bool hasKeyedFrameEntry(int scriptKey);
    // Calls the function below nargs arguments at the top, protected; an error is recorded under
    // what, as run() records one. The stack goes back to base.
    void callRecorded(int base, int nargs, const char* what);
    void rememberName(const std::string& name);
    void forgetName(const std::string& name);
    // The script slot of a call at the current depth; LUA_NOREF below or above the slots.
    int scriptSlot() const;
    // Empties the slot when the context's call referenced its table there.
    void emptyScriptSlot(CallContext& context, int slot);
    // After a call whose budget ran out: notes the handler as stopped and traces it once.
    void stopIfRunaway(std::string_view script, std::string_view handler);
    // isHandlerStopped once some handler is stopped.
    bool isStoppedAmongOthers(std::string_view script, std::string_view handler) const;

    std::unique_ptr<lua_State*> state_;
    std::unique_ptr<Pool> pool_;
    ExFuncHandler exFuncHandler_ = nullptr;
    void* exFuncContext_ = nullptr;
    std::vector<std::string> loadedNames_;
    uint32_t subStateCounter_ = 0;
    int globalvarRef_ = -1;
    int localvarRef_ = -1;
    std::array<int, kScriptSlots> scriptSlots_{};
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> nameKeys_;
    // The last key found for a text address (the same header's name, the same state's script name,
    // call after call), checked against the kept name before it is used: a text at an address may
    // have changed since.
    struct KeyHint {
        const char* text = nullptr;
        const std::string* name = nullptr;
        int ref = LUA_NOREF;
    };
    static constexpr std::size_t kKeyHints = 64;
    mutable std::array<KeyHint, kKeyHints> keyHints_{};
    // The running call's context; changed only around calls, on the thread that makes them.
    CallContext* context_ = nullptr;
    std::shared_ptr<GCer> worker_;
    // Cleared by the worker, or by a wait that takes back a hand-off the worker has not started.
    mutable std::atomic<int32_t> busy_{0};
    uint32_t pendingSteps_ = 0;
    mutable KV::Mutex mutex_;

    uint64_t instructionLimit_ = kDefaultInstructionLimit;
    uint64_t instructionsRun_ = 0;
    uint64_t callLimit_ = kDefaultInstructionLimit;
    bool budgetExhausted_ = false;
    std::vector<StoppedHandler> stoppedHandlers_;
    size_t takenStops_ = 0;
    int callDepth_ = 0;
    std::string lastError_;
    uint32_t errorCount_ = 0;
};

// The "LUA GC" worker that steps the collectors of every engine's Lua state.
class CharacterMotHead::ScriptEngine::GCer {
public:
    static constexpr const char* kThreadName = "LUA GC";
    static constexpr int kThreadPriority = 2;
    static constexpr uint64_t kThreadStackSize = 0x10000;
    // Work items the queue holds before it grows: one per motion head at most is pending.
    static constexpr std::size_t kQueueReserve = 32;

    struct WorkItem {
        lua_State* state = nullptr;  // null = stop
        std::atomic<int32_t>* busy = nullptr;
        KV::Mutex* mutex = nullptr;
        uint32_t steps = 1;
    };

    // The process's worker, created when there is none.
    static std::shared_ptr<GCer> getInstance();

    GCer();
    // Stops and joins the worker.
    ~GCer();
    GCer(const GCer&) = delete;
    GCer& operator=(const GCer&) = delete;

    // Queues the item; wakes the worker only when it is waiting and no earlier hand-off woke it.
    void enqueue(lua_State* state, std::atomic<int32_t>* busy, KV::Mutex* mutex, uint32_t steps = 1);
    // Removes the queued item of that busy flag: true when one was waiting (the worker never
    // started it), false when none is queued.
    bool withdraw(const std::atomic<int32_t>* busy);
    // Times the worker was woken (a hand-off found it waiting).
    uint64_t wakeUps() const { return wakeUps_.load(std::memory_order_relaxed); }
    // Work items waiting to be taken.
    std::size_t queued() const;
    static void* threadfunc(void* gcer);
    bool isRunning() const { return started_; }

private:
    void step(const WorkItem& item);
    // A ring over queue_ (under queueMutex_): a deque would allocate and free blocks as the items
    // pass through it, once every few steps of a battle.
    void push(const WorkItem& item);
    WorkItem pop();

    std::vector<WorkItem> queue_;
    std::size_t queueHead_ = 0;
    std::size_t queueCount_ = 0;
    mutable std::mutex queueMutex_;
    std::condition_variable wake_;
    // Under queueMutex_: the worker waits on wake_ and no hand-off has signalled it yet.
    bool waiting_ = false;
    std::atomic<uint64_t> wakeUps_{0};
    KV::Thread thread_;
    bool started_ = false;
};
