/*
 * Runs the player loop and owns what it works on: game objects in a slot store, behaviours in
 * buckets by execution order, assets, scenes, delayed calls and pending destroys. tick() takes a
 * frame through scene requests, starts, fixed steps, updates, delayed calls, coroutines and late
 * updates, then frees what was destroyed and squeezes the lists. Game code called on the way may
 * create, destroy or deactivate anything, so lists are kept as Ref handles and tested again before
 * use. While iterating_ is above zero the behaviour buckets and the object store keep their shape.
 * quit() tears down objects before assets and saves the preferences last.
 */
#include "platform/core/runtime.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/application_messages.h"
#include "platform/core/atomic_file.h"
#include "platform/core/behaviour.h"
#include "platform/core/core_types.h"
#include "platform/core/data_directory_lock.h"
#include "platform/core/debug.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/native_messages.h"
#include "platform/core/owner_list.h"
#include "platform/core/player_loop_hooks.h"
#include "platform/core/resources.h"
#include "platform/core/scratch_list.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace platform {
namespace {

// Set by the constructor and cleared by the destructor after quit(), so teardown callbacks still
// find the runtime.
Runtime* currentRuntime = nullptr;
std::uint64_t nextRunId = 1;

// Bounds a Start that keeps creating behaviours, or an OnDestroy that keeps destroying more; what
// is left over stays queued for the next tick.
constexpr int kMaxStartRounds = 64;
constexpr int kMaxDestroyRounds = 64;
constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";

// Lifecycle calls and scene builders are game code: an error is logged and the frame goes on.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::Write(LogType::Exception, "non-standard exception in game code");
    }
}

// The running runtime's hold on its data directory (one runtime runs at a time).
DataDirectoryLock& directoryLock() {
    static DataDirectoryLock lock;
    return lock;
}

// Runs while options_ is being initialised, before the constructor body sets currentRuntime, so a
// throw here leaves no runtime registered.
RuntimeOptions Prepare(RuntimeOptions options) {
    if (currentRuntime) throw std::logic_error("a runtime is already running");
    if (!options.clock) options.clock = std::make_shared<SteadyClock>();
    if (!options.dataDirectory.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDirectory, ec);
        if (ec)
            Debug::LogError("Runtime: cannot create the data directory '" + options.dataDirectory.string() +
                            "': " + ec.message());
    }
    // Before anything in the directory is read or written: another process's runtime on it refuses this one.
    directoryLock() = DataDirectoryLock();  // a runtime whose start failed held it last
    // Needs the line above as a step of its own: the right-hand side is built before the
    // assignment, so an old hold on the same directory would still be in place while the new one
    // is taken.
    directoryLock() = DataDirectoryLock(options.dataDirectory);
    return options;
}

// An empty directory must stay an empty path, which means preferences in memory only; joined with
// the file name it would point into the working directory.
std::filesystem::path PrefsFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory.empty() ? std::filesystem::path{} : dataDirectory / PlayerPrefsStore::kFileName;
}

// The object and its descendants, parents first, depth first (without recursion: hierarchies may be deep).
// Where the final subtree that starts at index i ends: at the next final one's start, or at the end.
std::size_t nextFinal(const std::vector<std::size_t>& begins, std::size_t i, std::size_t total) {
    // With begins {0, npos, 5} and a total of 9, the subtree at index 0 ends at 5, since the npos
    // entry has no nodes in the list, and the one at index 2 ends at 9.
    for (std::size_t k = i + 1; k < begins.size(); ++k) {
        if (begins[k] != std::string::npos) return begins[k];
    }
    return total;
}

// Appends to `out`, so several subtrees can share one list. The stack comes from the caller so
// that its capacity can be reused.
void CollectSubtree(GameObject& object, std::vector<Ref<GameObject>>& out, bool onlyActiveSelf,
                    std::vector<Transform*>& stack) {
    stack.assign(1, &object.transform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        out.emplace_back(t->gameObject());
        // Pushed last to first, so the first child is popped first: A with children B and C gives
        // A, B, everything below B, then C.
        for (int i = t->childCount() - 1; i >= 0; --i) {
            Transform& child = t->GetChild(i);
            // A child that is switched off itself is left out with all that is below it. The start
            // object is taken whatever its own state.
            if (!onlyActiveSelf || child.gameObject().activeSelf()) stack.push_back(&child);
        }
    }
}

void CollectSubtree(GameObject& object, std::vector<Ref<GameObject>>& out, bool onlyActiveSelf) {
    std::vector<Transform*> stack;
    CollectSubtree(object, out, onlyActiveSelf, stack);
}

// A scene teardown frees thousands of small blocks at once. The allocator's fast bins keep them
// apart in the order they were freed, so the next scene is built from scattered blocks and every
// later walk over it misses the cache; without them freed blocks merge and new objects lie in the
// order they are made, and teardown time stays linear in the scene's size.
void KeepFreedBlocksTogether() {
#if defined(__GLIBC__)
    // The static initialiser makes this one call per process, however many runtimes follow each
    // other.
    static const bool done = [] { return mallopt(M_MXFAST, 0) == 1; }();
    (void)done;
#endif
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(Prepare(std::move(options))), runId_(nextRunId++), prefs_(PrefsFile(options_.dataDirectory)) {
    currentRuntime = this;
    KeepFreedBlocksTogether();
    RegisterCoreTypes(TypeRegistry::instance());
    layerNames_ = BuiltInLayerNames();
    for (const auto& [layer, name] : options_.layerNames) {
        // A refused entry is skipped and the rest still apply. Without the range check an entry
        // for layer 5 would replace the built-in "UI".
        if (layer < kFirstUserLayer || layer >= LayerMask::kLayerCount || name.empty()) {
            Debug::LogError("Runtime: user layer " + std::to_string(layer) + " '" + name +
                            "' is not allowed; user layers are 8-31 with a name");
            continue;
        }
        layerNames_[layer] = name;
    }
    Debug::TakeBreakRequest();  // a pause asked for before this runtime ran is not meant for it
    activeScene_ = newScene(options_.firstSceneName);
}

// quit() comes first, because teardown callbacks may still ask for current() and the preferences
// are written into the data directory. The hold on that directory is let go last.
Runtime::~Runtime() {
    quit();
    coroutines_.clear();
    currentRuntime = nullptr;
    directoryLock() = DataDirectoryLock();
}

// Layers 3, 6 and 7 have no name here, and the constructor does not let the options give them one.
const std::map<int, std::string>& Runtime::BuiltInLayerNames() {
    static const std::map<int, std::string> names{
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    return names;
}

Runtime* Runtime::current() {
    return currentRuntime;
}

Runtime& Runtime::require() {
    if (!currentRuntime) throw std::logic_error("no runtime is running");
    return *currentRuntime;
}

namespace {
// The share of the gap closed per frame: from a smooth delta of 0.010 s, a frame of 0.020 s moves
// it to 0.012 s.
constexpr float kSmoothing = 0.2f;
}  // namespace

// The order of the stages is what game code relies on. A paused or finished runtime returns before
// the clocks move, so neither frameCount nor the times advance.
void Runtime::tick(float unscaledDelta) {
    if (quit_) return;
    // A break pauses only a development run; otherwise one failed assertion would stop the game.
    if (Debug::TakeBreakRequest() && options_.pauseOnBreak) paused_ = true;
    if (paused_) return;
    // A NaN or infinite delta would stay in the summed times for good, and a negative one would
    // turn them back.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) {
        Debug::LogError("Runtime::tick: a frame cannot last " + std::to_string(unscaledDelta) +
                        " s; using 0");
        unscaledDelta = 0.0f;
    }
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaledDelta;
    // With a timeScale of 0.5, a frame of 0.02 s adds 0.01 s to time and 0.02 s to unscaledTime.
    // Delayed calls, delayed destroys and fixed steps follow the scaled time.
    time_.deltaTime = unscaledDelta * time_.timeScale;
    // Follows the scaled delta with a lag; a steady frame rate gives exactly that frame's delta.
    time_.smoothDeltaTime =
        time_.frameCount == 1
            ? time_.deltaTime
            : time_.smoothDeltaTime + (time_.deltaTime - time_.smoothDeltaTime) * kSmoothing;
    time_.unscaledTime += unscaledDelta;
    time_.time += time_.deltaTime;
    options_.clock->frameStarted(unscaledDelta);
    PlayerLoopHooks::Run(PlayerLoopStage::FrameStart, unscaledDelta);
    NativeMessages::Deliver();

    // Done before the starts and outside any pass, so behaviours of a scene built here enter the
    // buckets at once and get Start and Update in this same frame.
    processSceneRequests();
    runStarts();
    runFixedSteps();
    runUpdates(false);
    runInvokes();
    coroutines_.resumeAfterUpdate(time_.frameCount, time_.time, options_.clock->realtimeSinceStartup());
    runUpdates(true);
    PlayerLoopHooks::Run(PlayerLoopStage::AfterLateUpdate, unscaledDelta);
    coroutines_.resumeEndOfFrame();
    // Destroys wait until here, so an object scheduled for destruction in Update can still get its
    // LateUpdate in the same frame.
    processDestroys();
    compact();
}

void Runtime::quit() {
    if (quit_) return;
    // Before anything is torn down, so receivers still find the objects and services they use.
    ApplicationMessages::SendQuit();
    quitting_ = true;
    // An OnDestroy may create new objects, so the roots are gathered afresh each round. The cap
    // ends a shutdown in which game code keeps creating.
    for (int round = 0; round < kMaxTeardownRounds && liveObjects_ > 0; ++round) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& object : objects_) {
            if (object && !object->transform().parent()) roots.emplace_back(*object);
        }
        destroyGameObjects(roots);
        // Destroys queued by the callbacks are dropped, since the next round tears down whatever
        // is still there.
        destroyQueue_.clear();
        delayedDestroys_.clear();
    }
    if (liveObjects_ > 0) {
        Debug::LogError(
            "Runtime::quit: objects were still being created during shutdown; freed without notice");
    }
    objects_.clear();
    liveObjects_ = 0;
    // Assets go after the objects, so an OnDestroy can still use them. The flag makes
    // destroyAsset() leave assetOrder_ alone, sparing a search of the list for each asset; it is
    // cleared as a whole below.
    tearingDownAssets_ = true;
    for (int round = 0; round < kMaxTeardownRounds && !assets_.empty(); ++round) {
        // A copy, because an asset's callbacks may adopt new assets and grow assetOrder_ during
        // the walk.
        const std::vector<const Object*> order = assetOrder_;
        for (const Object* asset : order) {
            // An asset may already have been destroyed by the callback of one before it.
            if (auto found = assets_.find(asset); found != assets_.end()) destroyAsset(*found->second);
        }
    }
    assets_.clear();
    assetOrder_.clear();
    tearingDownAssets_ = false;
    invokes_.clear();
    behaviours_.clear();
    behaviourCount_ = 0;
    addedBehaviours_.clear();
    startPending_.clear();
    builds_.clear();
    coroutines_.clear();
    // After all teardown callbacks, so values set in an OnDisable or OnDestroy are written too.
    if (prefs_.dirty()) prefs_.save();
    quit_ = true;
}

// ---- objects ----

GameObject& Runtime::createGameObject(std::string name, int sceneHandle) {
    // A named scene wins, then the scene being built, then the active one: while scene 3 is built
    // with scene 1 active, an object created with handle 0 goes into 3.
    const int scene = sceneHandle != 0 ? sceneHandle : buildingScene_ != 0 ? buildingScene_ : activeScene_;
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    // Lets release() find the slot without a search; compactStore() must update it whenever it
    // moves an object.
    object->storeIndex_ = objects_.size();
    // Grows with each new root, so roots list in creation order until one is moved.
    object->rootOrder_ = nextRootOrder_++;
    objects_.push_back(std::move(object));
    ++liveObjects_;
    return *objects_.back();
}

void Runtime::attached(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    behaviour->executionOrder_ = ExecutionOrderOf(*behaviour);
    // Adding to a bucket could reallocate it under a running pass. Such a behaviour waits until
    // compact() and so gets its first Update on the next frame.
    if (iterating_ != 0) {
        addedBehaviours_.emplace_back(*behaviour);
    } else {
        insertBehaviour(*behaviour);
    }
    // On an inactive object nothing is called yet; activeInHierarchyChanged() asks for the wake
    // once the object becomes active.
    if (component.gameObject().activeInHierarchy()) requestWake(*behaviour);
}

// Destroyed ones go first: a null handle has no order, and the sort needs one for every pair.
void Runtime::SortByExecutionOrder(std::vector<Ref<Behaviour>>& behaviours) {
    std::erase_if(behaviours, [](const Ref<Behaviour>& b) { return !b; });
    const auto earlier = [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        return a->executionOrder_ < b->executionOrder_;
    };
    // Mostly one order: nothing to do, and the stable sort's buffer is not asked for.
    if (std::is_sorted(behaviours.begin(), behaviours.end(), earlier)) return;
    // Stable, so equals keep their place: orders 0, -5, 0 for a, b, c give b, a, c.
    std::stable_sort(behaviours.begin(), behaviours.end(), earlier);
}

void Runtime::insertBehaviour(Behaviour& behaviour) {
    // Handles of destroyed behaviours are squeezed out once they are half of all handles.
    if (iterating_ == 0 && deadBehaviours_ * 2 > behaviourCount_) squeezeBehaviours();
    // The map is sorted by key, so a bucket of order -10 is walked before the one of order 0, and
    // within a bucket the order is that of insertion.
    behaviours_[behaviour.executionOrder_].emplace_back(behaviour);
    ++behaviourCount_;
}

// Recounts from what remains, so both counters are exact again afterwards. It erases handles and
// whole buckets, so it must not run while a pass walks them.
void Runtime::squeezeBehaviours() {
    behaviourCount_ = 0;
    for (auto bucket = behaviours_.begin(); bucket != behaviours_.end();) {
        std::erase_if(bucket->second, [](const Ref<Behaviour>& b) { return !b; });
        behaviourCount_ += bucket->second.size();
        bucket = bucket->second.empty() ? behaviours_.erase(bucket) : std::next(bucket);
    }
    deadBehaviours_ = 0;
}

// Decides when Awake may run. Templates are not woken; their copies in a scene are.
void Runtime::requestWake(Behaviour& behaviour) {
    if (behaviour.gameObject().sceneHandle_ == kTemplateHandle) return;
    // During a build the wake is queued, so that Awake finds the finished hierarchy. Once the
    // build is waking its own behaviours, new ones wake at once.
    if (!builds_.empty() && !builds_.back().waking) {
        builds_.back().pending.emplace_back(behaviour);
        return;
    }
    wake(behaviour);
}

void Runtime::wake(Behaviour& behaviour) {
    if (!behaviour.awoken_) {
        Ref<Behaviour> alive(behaviour);
        // Set before the call, so an Awake that switches its own object off and on again is not
        // entered twice.
        behaviour.awoken_ = true;
        Guarded([&] { behaviour.Awake(); });
        // Awake may have destroyed the behaviour, and refreshLive() would then touch freed memory.
        if (!alive) return;
    }
    refreshLive(behaviour);
}

// Must be paired with endBuild(). A build started from an Awake that a finished build is sending
// gets an entry of its own, because the top one is already waking.
void Runtime::beginBuild() {
    if (!builds_.empty() && !builds_.back().waking) {
        ++builds_.back().depth;  // a build inside a build's creation joins it
        return;
    }
    builds_.push_back({});
}

void Runtime::endBuild() {
    if (builds_.empty()) return;
    if (--builds_.back().depth > 0) return;
    // Kept as an index: an Awake may begin a build, and pushing its entry may reallocate builds_.
    const std::size_t at = builds_.size() - 1;
    // Moved out for the same reason; the loop below must not walk a list inside builds_.
    std::vector<Ref<Behaviour>> pending = std::move(builds_.back().pending);
    builds_.back().waking = true;
    SortByExecutionOrder(pending);
    for (auto& ref : pending) {
        Behaviour* behaviour = ref.get();
        // An earlier Awake may have destroyed or deactivated this one. If its object is only
        // inactive, it is woken when next activated.
        if (!behaviour || behaviour->destroyPending_) continue;
        const GameObject& object = behaviour->gameObject();
        if (object.destroyPending_ || !object.activeInHierarchy()) continue;
        wake(*behaviour);
    }
    builds_.erase(builds_.begin() + static_cast<std::ptrdiff_t>(at));
}

bool Runtime::building() const {
    return !builds_.empty() && !builds_.back().waking;
}

// The one place that sends OnEnable and OnDisable. A behaviour is live when enabled, awoken, not
// being destroyed and on an object active in the hierarchy; a call that changes none of this does
// nothing, so callers may ask freely.
void Runtime::refreshLive(Behaviour& behaviour) {
    const bool live = behaviour.enabled_ && behaviour.awoken_ && !behaviour.destroying_ &&
                      behaviour.gameObject().activeInHierarchy();
    if (live == behaviour.live_) return;
    // Stored before the callback, so an OnEnable that disables its own behaviour gets a proper
    // OnDisable from the nested call.
    behaviour.live_ = live;
    if (live) {
        // Enabled, disabled and enabled again before its Start, a behaviour is queued twice;
        // runStarts() tests started_, so Start still runs once.
        if (!behaviour.started_) startPending_.emplace_back(behaviour);
        Guarded([&] { behaviour.OnEnable(); });
    } else {
        Guarded([&] { behaviour.OnDisable(); });
    }
}

void Runtime::activeInHierarchyChanged(GameObject& object) {
    if (object.sceneHandle_ == kTemplateHandle) return;
    // Handlers may change activations again: only the outermost call uses the kept lists.
    ActivationBuffers local;
    ActivationBuffers& buffers = activationDepth_ == 0 ? activationBuffers_ : local;
    ++activationDepth_;
    struct Leave {
        int& depth;
        ActivationBuffers& buffers;
        ~Leave() {
            --depth;
            buffers.nodes.clear();
            buffers.behaviours.clear();
        }
    } leave{activationDepth_, buffers};
    std::vector<Ref<GameObject>>& nodes = buffers.nodes;
    // Branches that are switched off themselves were inactive before and stay so, whatever happens
    // above them, and are left out.
    CollectSubtree(object, nodes, true, buffers.stack);
    // Behaviours attached by the handlers now wait in addedBehaviours_, and the object store is
    // not compacted.
    ++iterating_;
    for (auto& node : nodes) {
        if (!node) continue;
        node->GetComponents(buffers.behaviours);
        for (auto& behaviour : buffers.behaviours) {
            if (!behaviour || !node) continue;
            // Asked again for each behaviour, because the handler of the one before may have
            // switched the object back.
            if (node->activeInHierarchy()) {
                requestWake(*behaviour);
            } else {
                refreshLive(*behaviour);
                // Coroutines stop after OnDisable, and only if that call left the object inactive.
                if (behaviour && node && !node->activeInHierarchy()) coroutines_.stopAll(*behaviour);
            }
        }
    }
    --iterating_;
}

void Runtime::reparented(GameObject& object, bool wasActiveInHierarchy) {
    Transform* parent = object.transform().parent();
    // A child takes the scene of its new parent; an object that becomes a root keeps the scene it
    // was in.
    const int scene = parent ? parent->gameObject().sceneHandle_ : object.sceneHandle_;
    if (!parent) object.rootOrder_ = nextRootOrder_++;  // a new root comes last in its scene
    {
        // Borrowed lists: pools reparent on every take and return.
        ScratchList<Ref<GameObject>> nodes;
        ScratchList<Transform*> stack;
        CollectSubtree(object, *nodes, false, *stack);
        for (auto& node : *nodes) node->sceneHandle_ = scene;
    }
    // After the block above, so the borrowed lists are given back before handlers run and perhaps
    // reparent again. The subtree also has its new scene by then.
    if (wasActiveInHierarchy != object.activeInHierarchy()) activeInHierarchyChanged(object);
}

// Works on the whole hierarchy from its root, even when given a child. A scene's teardown picks
// roots by that scene's handle, so objects under this handle are passed over.
void Runtime::dontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    if (root.gameObject().sceneHandle_ == kTemplateHandle) return;
    std::vector<Ref<GameObject>> nodes;
    CollectSubtree(root.gameObject(), nodes, false);
    for (auto& node : nodes) node->sceneHandle_ = kDontDestroyOnLoadHandle;
}

void Runtime::scheduleDestroy(Object& object) {
    // Asking twice queues the object once.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Runtime::scheduleDestroy(Object& object, float delaySeconds) {
    // Written as a negation so that NaN, like zero and negative delays, means the end of this
    // frame.
    if (!(delaySeconds > 0.0f)) {
        scheduleDestroy(object);
        return;
    }
    // Measured in scaled time: a timeScale of 0 holds the destroy back.
    delayedDestroys_.push_back({Ref<Object>(object), time_.time + delaySeconds});
}

void Runtime::destroyNow(Object& object) {
    object.destroyPending_ = true;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        destroyGameObjects({Ref<GameObject>(*gameObject)});
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        // A Transform is left alone, since it belongs to its game object for as long as that
        // lives.
        if (!dynamic_cast<Transform*>(component)) destroyComponent(*component);
    } else {
        destroyAsset(object);
    }
}

// Marks the hierarchy as going and sends OnDisable/OnDestroy. Appends the subtree to `out` and answers
// true when no game code ran (so nothing can have changed it); otherwise `out` is left as it was.
bool Runtime::notifyTeardown(GameObject& root, std::vector<Ref<GameObject>>& out) {
    Ref<GameObject> rootAlive(root);
    const std::size_t begin = out.size();
    bool calledOut = false;
    std::vector<Ref<Behaviour>> behaviours;
    // Callbacks may add children to the dying hierarchy; those are torn down in a further round.
    for (int round = 0; round < kMaxTeardownRounds; ++round) {
        // Each round collects the subtree again from the same start, because callbacks may have
        // added, moved or freed nodes.
        out.resize(begin);
        CollectSubtree(root, out, false);
        behaviours.clear();
        bool fresh = false;
        for (std::size_t i = begin; i < out.size(); ++i) {
            GameObject& node = *out[i];
            // Already notified, in an earlier round or by another teardown.
            if (node.destroying_) continue;
            fresh = true;
            node.destroying_ = true;
            node.destroyPending_ = true;
            for (const auto& component : node.components_) {
                if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
                    behaviours.emplace_back(*behaviour);
            }
        }
        if (!fresh || behaviours.empty()) break;  // no game code to call: the subtree is final
        calledOut = true;
        ++iterating_;
        // Two passes: the OnDisable calls of the whole round come before its first OnDestroy.
        for (auto& behaviour : behaviours) {
            if (!behaviour) continue;
            behaviour->destroying_ = true;
            refreshLive(*behaviour);
            if (behaviour) coroutines_.stopAll(*behaviour);
        }
        for (auto& behaviour : behaviours) {
            // A behaviour that never had its Awake gets no OnDestroy either.
            if (behaviour && behaviour->awoken_) Guarded([&] { behaviour->OnDestroy(); });
            if (behaviour) {
                // Once more, for coroutines that OnDestroy itself started.
                coroutines_.stopAll(*behaviour);
                behaviourDestroyed(*behaviour);
            }
        }
        --iterating_;
        if (!rootAlive) break;
    }
    if (!calledOut) return true;
    // The collected nodes may be out of date after game code ran, so they are dropped and the
    // caller collects again just before freeing.
    out.resize(begin);
    return false;
}

// Linear in what goes: every root is notified first, then each surviving parent drops its dying
// children (one empty slot each, squeezed on the next read), then each subtree is freed through its store
// slots.
void Runtime::destroyGameObjects(const std::vector<Ref<GameObject>>& roots) {
    // The outermost teardown reuses the runtime's buffers: large fresh ones would cost page faults in
    // every big destroy. A teardown started by game code inside it uses buffers of its own.
    TeardownBuffers local;
    TeardownBuffers& buffers = teardownDepth_ == 0 ? teardownBuffers_ : local;
    ++teardownDepth_;
    struct Leave {
        int& depth;
        TeardownBuffers& buffers;
        ~Leave() {
            --depth;
            buffers.clear();
        }
    } leave{teardownDepth_, buffers};
    auto& notified = buffers.notified;
    auto& nodes = buffers.nodes;                // the subtrees that are known final, one after another
    auto& subtreeBegin = buffers.subtreeBegin;  // per notified root; npos: collect again before freeing
    notified.reserve(roots.size());
    subtreeBegin.reserve(roots.size());
    for (const auto& ref : roots) {
        GameObject* root = ref.get();
        // Skips a root listed twice and a child of a root that was already handled.
        if (!root || root->destroying_) continue;
        const std::size_t begin = nodes.size();
        const bool final = notifyTeardown(*root, nodes);
        if (!ref) continue;
        notified.push_back(ref);
        subtreeBegin.push_back(final ? begin : std::string::npos);
    }
    for (auto& ref : notified) {
        if (!ref) continue;
        Transform& t = ref->transform();
        if (!t.parent_) continue;
        if (t.laysOut_ || t.parent_->laysOut_) Transform::NoteLayoutChange();
        // Unlinked only after all callbacks, so an OnDestroy can still see the parent. Only the
        // listed roots need this; the nodes below go together with them.
        t.parent_->detachChild(t);
        t.parent_ = nullptr;
    }
    std::vector<Ref<GameObject>> again;
    for (std::size_t i = 0; i < notified.size(); ++i) {
        GameObject* root = notified[i].get();
        if (!root) continue;
        std::size_t begin = subtreeBegin[i];
        std::size_t end = 0;
        std::vector<Ref<GameObject>>* list = &nodes;
        if (begin == std::string::npos) {
            again.clear();
            CollectSubtree(*root, again, false);
            list = &again;
            begin = 0;
            end = again.size();
        } else {
            // The subtrees lie one after another in `nodes`, so the next known start is this one's
            // end.
            end = nextFinal(subtreeBegin, i, nodes.size());
        }
        // Children first, so no freed object is left as a parent.
        for (std::size_t k = end; k > begin; --k) {
            // Reads null if the node was already freed, for instance when a child was listed as a
            // root before its parent.
            if (GameObject* node = (*list)[k - 1].get()) release(*node);
        }
    }
    compactStore();
}

// Frees the object and leaves an empty slot, so walks over objects_ must test for null. Nothing
// happens unless the slot still holds this very object.
void Runtime::release(GameObject& object) {
    const std::size_t slot = object.storeIndex_;
    if (slot >= objects_.size() || objects_[slot].get() != &object) return;
    // Moved out first, so whatever the destructor reaches finds the slot empty and the count
    // already lowered.
    std::unique_ptr<GameObject> doomed = std::move(objects_[slot]);
    --liveObjects_;
    doomed.reset();
}

void Runtime::compactStore() {
    // Waits until at least half of 64 or more slots are empty, which keeps the cost small against
    // the frees before it: with 100 slots, 51 live objects leave the store as it is and 50 have it
    // squeezed.
    if (iterating_ != 0 || objects_.size() < 64 || liveObjects_ * 2 > objects_.size()) return;
    std::size_t next = 0;
    for (auto& object : objects_) {
        if (!object) continue;
        object->storeIndex_ = next;
        // `next` never passes the slot being read, so no live object is overwritten, and the order
        // of creation is kept.
        objects_[next++] = std::move(object);
    }
    objects_.resize(next);
}

// Each callback may itself destroy the component or its object, so `alive` is tested before every
// further use of the reference.
void Runtime::destroyComponent(Component& component) {
    Ref<Component> alive(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        if (behaviour->destroying_) return;
        behaviour->destroying_ = true;
        behaviour->destroyPending_ = true;
        refreshLive(*behaviour);
        if (alive) coroutines_.stopAll(*behaviour);
        if (alive && behaviour->awoken_) Guarded([&] { behaviour->OnDestroy(); });
        if (alive) {
            coroutines_.stopAll(*behaviour);
            behaviourDestroyed(*behaviour);
        }
    }
    if (!alive) return;
    if (component.gameObject().transform().laysOut()) Transform::NoteLayoutChange();
    auto& components = component.gameObject().components_;
    auto owned = std::find_if(components.begin(), components.end(),
                              [&](const auto& c) { return c.get() == &component; });
    if (owned == components.end()) return;
    // Out of the list before its destructor runs, so the owner no longer shows a half-destroyed
    // component.
    std::unique_ptr<Component> doomed = std::move(*owned);
    components.erase(owned);
    doomed.reset();
}

void Runtime::processDestroys() {
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        // With a delay of 0.5 s asked for at time 10, the object goes on the first frame whose
        // time is 10.5 or more. Entries whose object is already gone are dropped here too.
        std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
            if (!d.object) return true;
            if (d.time > time_.time) return false;
            due.push_back(std::move(d));
            return true;
        });
        for (auto& d : due) {
            if (Object* object = d.object.get()) scheduleDestroy(*object);
        }
    }
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        // Taken out first, because the callbacks below may queue further destroys; those are
        // handled in the next round of this frame.
        std::vector<Ref<Object>> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<Ref<GameObject>> gameObjects = std::move(destroyBatch_);
        gameObjects.clear();
        for (auto& ref : queue) {
            Object* object = ref.get();
            if (!object) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                gameObjects.emplace_back(*gameObject);
            } else {
                // Components and assets go at once, so ahead of the game objects queued in the
                // same round.
                destroyNow(*object);
            }
        }
        destroyGameObjects(gameObjects);
        // Keep the buffers' capacity for the next frame.
        gameObjects.clear();
        destroyBatch_ = std::move(gameObjects);
        queue.clear();
        // Only when the callbacks queued nothing; otherwise this would throw their new entries
        // away.
        if (destroyQueue_.empty()) destroyQueue_ = std::move(queue);
    }
}

std::vector<Object*> Runtime::activeObjects() const {
    std::vector<Object*> out;
    for (const auto& object : objects_) {
        if (!object || object->destroying_ || object->sceneHandle_ == kTemplateHandle ||
            !object->activeInHierarchy())
            continue;
        out.push_back(object.get());
        for (const auto& component : object->components_) out.push_back(component.get());
    }
    return out;
}

// Inactive objects are included, prefab templates are not.
std::vector<GameObject*> Runtime::allGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(liveObjects_);
    for (const auto& object : objects_) {
        if (object && object->sceneHandle_ != kTemplateHandle) out.push_back(object.get());
    }
    return out;
}

// A behaviour whose type is not registered runs at order 0.
int Runtime::ExecutionOrderOf(const Behaviour& behaviour) {
    const TypeInfo* type = TypeRegistry::instance().findFor(behaviour);
    return type ? type->executionOrder() : 0;
}

// Called during teardown, while the behaviour still exists. The empty method name cancels all its
// delayed calls, whose owner pointers would otherwise dangle.
void Runtime::behaviourDestroyed(Behaviour& behaviour) {
    ++deadBehaviours_;
    cancelInvoke(behaviour, {});
}

// ---- assets ----

Object& Runtime::adoptAsset(std::unique_ptr<Object> object) {
    Object& adopted = *object;
    // assets_ is looked up by address; this list is what remembers the order of adoption.
    assetOrder_.push_back(&adopted);
    assets_[&adopted] = std::move(object);
    return adopted;
}

bool Runtime::ownsAsset(const Object& object) const {
    return assets_.contains(&object);
}

std::vector<Object*> Runtime::assets() const {
    std::vector<Object*> out;
    for (const Object* asset : assetOrder_) {
        if (auto found = assets_.find(asset); found != assets_.end()) out.push_back(found->second.get());
    }
    return out;
}

void Runtime::destroyAsset(Object& object) {
    auto found = assets_.find(&object);
    if (found == assets_.end()) return;
    Ref<Object> alive(object);
    if (auto* data = dynamic_cast<ScriptableObject*>(&object); data && data->awoken_) {
        // Cleared before the callbacks, so a destroy of the same asset from inside them does not
        // send them again.
        data->awoken_ = false;
        Guarded([&] { data->OnDisable(); });
        if (alive) Guarded([&] { data->OnDestroy(); });
    }
    // Looked up again, because the callbacks may have adopted or destroyed assets, this one
    // included, and the old iterator may no longer hold.
    found = assets_.find(&object);
    if (found == assets_.end()) return;
    std::unique_ptr<Object> doomed = std::move(found->second);
    assets_.erase(found);
    if (!tearingDownAssets_) std::erase(assetOrder_, &object);
    doomed.reset();
}

// ---- delayed calls ----

void Runtime::invoke(Behaviour& behaviour, std::string method, float delaySeconds, float repeatSeconds) {
    // Each call is in two lists: invokes_ owns it, and the behaviour's own chain lets cancelling
    // and asking visit just that behaviour's calls. A null owner marks a call as cancelled.
    if (behaviour.destroying_) return;
    auto pending = std::make_unique<PendingInvoke>();
    pending->owner = &behaviour;
    pending->method = std::move(method);
    // A negative delay counts as zero. With 0.0f as the first argument, std::max also turns NaN
    // into zero.
    pending->time = time_.time + std::max(0.0f, delaySeconds);
    pending->repeat = std::max(0.0f, repeatSeconds);
    LinkLast(behaviour.invokes_, *pending);
    invokes_.push_back(std::move(pending));
}

// Leaves the entry in invokes_ with no owner; runInvokes() drops it later. A second call for the
// same entry does nothing.
void Runtime::unlistInvoke(PendingInvoke& invoke) {
    if (Behaviour* owner = std::exchange(invoke.owner, nullptr)) Unlink(owner->invokes_, invoke);
}

void Runtime::cancelInvoke(const Behaviour& behaviour, std::string_view method) {
    for (PendingInvoke* p = behaviour.invokes_; p;) {
        // Read before the entry may be unlinked from the chain.
        PendingInvoke* const next = p->next;
        if (method.empty() || p->method == method) unlistInvoke(*p);
        p = next;
    }
}

bool Runtime::isInvoking(const Behaviour& behaviour, std::string_view method) const {
    for (const PendingInvoke* p = behaviour.invokes_; p; p = p->next) {
        if (method.empty() || p->method == method) return true;
    }
    return false;
}

void Runtime::runInvokes() {
    if (invokes_.empty()) return;
    std::vector<std::unique_ptr<PendingInvoke>> due;
    std::vector<std::unique_ptr<PendingInvoke>> kept;
    for (auto& p : invokes_) {
        if (!p->owner) continue;  // cancelled, or its behaviour is gone
        (p->time <= time_.time ? due : kept).push_back(std::move(p));
    }
    // Put back before any call is made, so calls that game code adds now land in invokes_ and wait
    // for a later frame, even with no delay.
    invokes_ = std::move(kept);
    for (auto& p : due) {
        if (!p->owner) continue;  // cancelled by an earlier call of this frame
        Behaviour* behaviour = p->owner;
        if (behaviour->destroying_) {
            unlistInvoke(*p);
            continue;
        }
        // Copied, because `p` may be moved from or its entry cancelled before the name is last
        // used.
        const std::string name = p->method;
        if (p->repeat > 0.0) {
            // One call per frame at most. Due at 1.0 with a repeat of 0.1, it runs once at time
            // 1.5 and is next due at 1.1, so it catches up over the following frames.
            p->time += p->repeat;
            // Listed again before the method runs, so the method can cancel its own repetition.
            invokes_.push_back(std::move(p));
        } else {
            unlistInvoke(*p);
        }
        const TypeInfo* type = TypeRegistry::instance().findFor(*behaviour);
        const MethodInfo* method = type ? type->findMethod(name, kInstance | kPublic | kNonPublic) : nullptr;
        // A repeating call is already listed again at this point, so a wrong name is logged each
        // time it falls due.
        if (!method) {
            Debug::LogError("Invoke: '" + behaviour->gameObject().name() + "' has no method '" + name + "'");
            continue;
        }
        Guarded([&] { method->invoke(behaviour, std::any{}); });
    }
}

// ---- player loop ----

void Runtime::runStarts() {
    ++iterating_;
    // The lists trade storage rather than give it up, so a frame's starts make no heap request.
    std::vector<Ref<Behaviour>> pending;
    pending.swap(startRound_);
    for (int round = 0; round < kMaxStartRounds && !startPending_.empty(); ++round) {
        pending.clear();
        // Start may make more behaviours live; they gather in the emptied startPending_ and are
        // started in the next round of this frame.
        pending.swap(startPending_);
        SortByExecutionOrder(pending);
        for (auto& ref : pending) {
            Behaviour* behaviour = ref.get();
            // One that is not live now is queued again when it next becomes live.
            if (!behaviour || behaviour->started_ || !behaviour->live_) continue;
            // Set before the call, so a behaviour queued twice, or switched off and on inside its
            // Start, is started once.
            behaviour->started_ = true;
            Guarded([&] { behaviour->Start(); });
        }
    }
    pending.clear();
    startRound_.swap(pending);
    --iterating_;
}

void Runtime::runUpdates(bool late) {
    ++iterating_;
    // Behaviours attached meanwhile wait in addedBehaviours_: no bucket changes during the pass.
    for (auto& [order, bucket] : behaviours_) {
        for (const Ref<Behaviour>& ref : bucket) {
            Behaviour* behaviour = ref.get();
            // Tested at the moment of the call: a behaviour disabled by an earlier Update of this
            // pass is already skipped.
            if (!behaviour || !behaviour->live_ || !behaviour->started_) continue;
            if (late) {
                Guarded([&] { behaviour->LateUpdate(); });
            } else {
                Guarded([&] { behaviour->Update(); });
            }
        }
    }
    --iterating_;
}

// Steps fixedTime up to the scaled time. With a step of 0.02 s and a first frame of 0.05 s it runs
// at 0.02 and 0.04, and the 0.01 s left over counts towards the next frame.
void Runtime::runFixedSteps() {
    for (int step = 0; time_.fixedTime + time_.fixedDeltaTime <= time_.time; ++step) {
        // After a long frame the rest of the backlog is dropped; otherwise the extra steps would
        // lengthen the next frame and the loop would fall further behind.
        if (step == kMaxFixedSteps) {
            time_.fixedTime = time_.time;
            break;
        }
        time_.fixedTime += time_.fixedDeltaTime;
        ++iterating_;
        for (auto& [order, bucket] : behaviours_) {
            for (const Ref<Behaviour>& ref : bucket) {
                Behaviour* behaviour = ref.get();
                if (behaviour && behaviour->live_ && behaviour->started_)
                    Guarded([&] { behaviour->FixedUpdate(); });
            }
        }
        --iterating_;
    }
}

void Runtime::compact() {
    if (iterating_ != 0) return;
    // Dead handles go before the waiting behaviours are added, so insertBehaviour() finds nothing
    // to squeeze.
    if (deadBehaviours_ > 0) squeezeBehaviours();
    std::vector<Ref<Behaviour>> added = std::move(addedBehaviours_);
    addedBehaviours_.clear();
    for (auto& behaviour : added) {
        if (behaviour) insertBehaviour(*behaviour);
    }
    compactStore();
}

// ---- scenes ----

int Runtime::newScene(const std::string& name) {
    // Handles only count up, so one kept from an unloaded scene does not match a later scene of
    // the same name.
    const int handle = nextSceneHandle_++;
    scenes_.push_back({handle, name});
    return handle;
}

// Answers the first scene of that name. The pointer leads into scenes_ and holds only until that
// list changes.
const Runtime::SceneRecord* Runtime::findScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

void Runtime::registerScene(std::string name, std::function<void()> build) {
    sceneBuilders_[std::move(name)] = std::move(build);
}

// The main scene directory wins over the further ones, which are tried in order. An unacceptable
// name or a missing file gives an empty path.
std::filesystem::path Runtime::sceneDocument(std::string_view name) const {
    if (!Resources::IsSafePath(name)) return {};
    const std::string fileName = std::string(name) + ".json";
    std::error_code ec;
    if (std::filesystem::path file = options_.sceneDirectory / fileName;
        std::filesystem::is_regular_file(file, ec))
        return file;
    for (const std::filesystem::path& directory : options_.moreSceneDirectories) {
        if (std::filesystem::path file = directory / fileName; std::filesystem::is_regular_file(file, ec))
            return file;
    }
    return {};
}

AsyncOperation Runtime::requestLoad(std::string_view name, LoadSceneMode mode) {
    // Checked at the request so that a wrong name is logged where it was asked for; the load
    // itself waits for the next tick.
    if (!sceneBuilders_.contains(name) && sceneDocument(name).empty()) {
        Debug::LogError("SceneManager: scene '" + std::string(name) +
                        "' cannot be loaded: it is not registered");
        return {};
    }
    AsyncOperation operation = AsyncOperation::Pending();
    sceneRequests_.push_back({SceneRequest::Kind::Load, std::string(name), mode, operation});
    return operation;
}

AsyncOperation Runtime::requestUnload(std::string_view name) {
    AsyncOperation operation = AsyncOperation::Pending();
    sceneRequests_.push_back(
        {SceneRequest::Kind::Unload, std::string(name), LoadSceneMode::Single, operation});
    return operation;
}

void Runtime::processSceneRequests() {
    // Requests made by callbacks during this work go into the emptied list and wait for the next
    // frame.
    std::vector<SceneRequest> requests = std::move(sceneRequests_);
    sceneRequests_.clear();
    for (const auto& request : requests) {
        if (request.kind == SceneRequest::Kind::Load) {
            loadScene(request.name, request.mode);
        } else {
            unloadScene(request.name);
        }
        // Completed also when the load or unload failed, so code waiting for it does not wait
        // forever.
        request.operation.complete();
    }
}

void Runtime::loadScene(const std::string& name, LoadSceneMode mode) {
    // An additive load leaves the other scenes and the active scene as they are.
    if (mode == LoadSceneMode::Additive) {
        buildScene(newScene(name), name);
        return;
    }
    const Scene previous = activeScene();
    const std::vector<SceneRecord> unloading = scenes_;
    for (const auto& scene : unloading) destroyScene(scene.handle);
    scenes_.clear();
    // The new scene is active before listeners hear of the change and before it is built, so a
    // listener finds it still empty.
    activeScene_ = newScene(name);
    emitSceneChanged(previous, activeScene());
    buildScene(activeScene_, name);
}

void Runtime::buildScene(int handle, const std::string& name) {
    auto builder = sceneBuilders_.find(name);
    // Restored afterwards, so that a build inside another build gives the outer one its scene
    // back.
    const int outer = buildingScene_;
    buildingScene_ = handle;
    beginBuild();
    if (builder != sceneBuilders_.end()) {
        // A registered builder wins over a document of the same name. If it throws, the lines
        // below still run and what it had made is woken.
        Guarded([&] { builder->second(); });
    } else {
        loadSceneDocument(name);
    }
    // Reset before endBuild() sends the Awakes, so objects created in an Awake no longer go to
    // this scene by default.
    buildingScene_ = outer;
    endBuild();
}

void Runtime::loadSceneDocument(const std::string& name) {
    const std::filesystem::path file = sceneDocument(name);
    std::string error;
    // The file is looked up again and may have gone since the request. The scene then stays loaded
    // but empty.
    const auto text = file.empty() ? std::nullopt : ReadWholeFile(file, &error);
    if (!text) {
        Debug::LogError("SceneManager: scene '" + name + "' cannot be read" +
                        (error.empty() ? "" : ": " + error));
        return;
    }
    try {
        DocumentLoader::LoadScene(DocumentLoader::Parse(*text, "scene " + name), "scene " + name);
    } catch (const DocumentError& e) {
        Debug::LogError(e.what());
    }
}

void Runtime::unloadScene(const std::string& name) {
    const SceneRecord* record = findScene(name);
    if (!record) {
        Debug::LogError("SceneManager: scene '" + name + "' cannot be unloaded: it is not loaded");
        return;
    }
    if (scenes_.size() == 1) {
        Debug::LogError("SceneManager: scene '" + name + "' is the only loaded scene and cannot be unloaded");
        return;
    }
    // A copy, because `record` points into scenes_ and the erase below ends its life, while the
    // listeners still need the handle and name.
    const Scene unloaded(record->handle, record->name);
    destroyScene(unloaded.handle());
    std::erase_if(scenes_, [&](const SceneRecord& s) { return s.handle == unloaded.handle(); });
    if (activeScene_ == unloaded.handle()) {
        // The scene that has been loaded longest takes over; the check above made sure that one is
        // left.
        activeScene_ = scenes_.front().handle;
        emitSceneChanged(unloaded, activeScene());
    }
}

void Runtime::destroyScene(int handle) {
    // Teardown order needs no sorting; the buffer keeps its capacity for the next scene change.
    std::vector<Ref<GameObject>> roots = std::move(sceneRoots_);
    roots.clear();
    for (const auto& object : objects_) {
        // Other scenes' roots and those kept under the DontDestroyOnLoad handle do not match and
        // so survive.
        if (object && !object->transform().parent() && object->sceneHandle_ == handle && !object->destroying_)
            roots.emplace_back(*object);
    }
    destroyGameObjects(roots);
    roots.clear();
    sceneRoots_ = std::move(roots);
}

void Runtime::emitSceneChanged(const Scene& previous, const Scene& next) {
    Guarded([&] { sceneChanged_.emit(previous, next); });
}

Scene Runtime::activeScene() const {
    return sceneOf(activeScene_);
}

bool Runtime::setActiveScene(int handle) {
    const bool loaded = std::any_of(scenes_.begin(), scenes_.end(),
                                    [&](const SceneRecord& scene) { return scene.handle == handle; });
    if (!loaded) {
        Debug::LogError("SceneManager: only a loaded scene can be made the active scene");
        return false;
    }
    // Choosing the scene that is already active sends no change event.
    if (handle == activeScene_) return true;
    const Scene previous = activeScene();
    activeScene_ = handle;
    emitSceneChanged(previous, activeScene());
    return true;
}

Scene Runtime::sceneByName(std::string_view name) const {
    const SceneRecord* record = findScene(name);
    return record ? Scene(record->handle, record->name) : Scene{};
}

// The DontDestroyOnLoad scene has no record in scenes_, so it is answered apart and is not part of
// sceneCount(). An unknown handle gives a default Scene.
Scene Runtime::sceneOf(int handle) const {
    if (handle == kDontDestroyOnLoadHandle) return Scene(handle, kDontDestroyOnLoadName);
    for (const auto& scene : scenes_) {
        if (scene.handle == handle) return Scene(scene.handle, scene.name);
    }
    return {};
}

bool Runtime::sceneLoaded(int handle) const {
    return handle == kDontDestroyOnLoadHandle ||
           std::any_of(scenes_.begin(), scenes_.end(),
                       [&](const SceneRecord& s) { return s.handle == handle; });
}

int Runtime::sceneCount() const {
    return static_cast<int>(scenes_.size());
}

std::vector<Ref<GameObject>> Runtime::rootObjects(int sceneHandle) const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object && !object->transform().parent() && object->sceneHandle_ == sceneHandle &&
            !object->destroying_)
            roots.push_back(object.get());
    }
    const auto byOrder = [](const GameObject* a, const GameObject* b) {
        return a->rootOrder_ < b->rootOrder_;
    };
    // The store is usually in root order already; roots that were moved or reparented have higher
    // numbers than their slots suggest. Numbers are unique, so the sort need not be stable.
    if (!std::is_sorted(roots.begin(), roots.end(), byOrder)) std::sort(roots.begin(), roots.end(), byOrder);
    return {roots.begin(), roots.end()};
}

void Runtime::setRootSiblingIndex(GameObject& root, int index) {
    std::vector<Ref<GameObject>> roots = rootObjects(root.sceneHandle_);
    std::erase_if(roots, [&](const Ref<GameObject>& r) { return r.get() == &root; });
    // Clamped to the list without the root itself: with two others, -1 becomes 0 and 99 becomes 2,
    // the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + clamped, Ref<GameObject>(root));
    // All roots of the scene get fresh rising numbers. Moving C to index 0 among A, B, C with the
    // counter at 10 gives C 10, A 11 and B 12.
    for (auto& r : roots) r->rootOrder_ = nextRootOrder_++;
}

// A root not in the list, such as one being destroyed, also answers 0.
int Runtime::rootSiblingIndex(const GameObject& root) const {
    const std::vector<Ref<GameObject>> roots = rootObjects(root.sceneHandle_);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i].get() == &root) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace platform
