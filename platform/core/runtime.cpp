#include "platform/core/runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace platform {
namespace {

Runtime* currentRuntime = nullptr;
std::uint64_t nextRunId = 1;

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
    return options;
}

std::filesystem::path PrefsFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory.empty() ? std::filesystem::path{} : dataDirectory / PlayerPrefsStore::kFileName;
}

// The object and its descendants, parents first.
void CollectSubtree(GameObject& object, std::vector<Ref<GameObject>>& out, bool onlyActiveSelf) {
    out.emplace_back(object);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!onlyActiveSelf || child.activeSelf()) CollectSubtree(child, out, onlyActiveSelf);
    }
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(Prepare(std::move(options))), runId_(nextRunId++), prefs_(PrefsFile(options_.dataDirectory)) {
    currentRuntime = this;
    Debug::TakeBreakRequest();  // a pause asked for before this runtime ran is not meant for it
    activeScene_ = newScene(options_.firstSceneName);
}

Runtime::~Runtime() {
    quit();
    coroutines_.clear();
    currentRuntime = nullptr;
}

Runtime* Runtime::current() {
    return currentRuntime;
}

Runtime& Runtime::require() {
    if (!currentRuntime) throw std::logic_error("no runtime is running");
    return *currentRuntime;
}

void Runtime::tick(float unscaledDelta) {
    if (quit_) return;
    if (Debug::TakeBreakRequest()) paused_ = true;
    if (paused_) return;
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) {
        Debug::LogError("Runtime::tick: a frame cannot last " + std::to_string(unscaledDelta) +
                        " s; using 0");
        unscaledDelta = 0.0f;
    }
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.unscaledTime += unscaledDelta;
    time_.time += time_.deltaTime;
    options_.clock->frameStarted(unscaledDelta);

    processSceneRequests();
    runStarts();
    runUpdates(false);
    coroutines_.resumeAfterUpdate(time_.frameCount, time_.time, options_.clock->realtimeSinceStartup());
    runUpdates(true);
    coroutines_.resumeEndOfFrame();
    processDestroys();
    compact();
}

void Runtime::quit() {
    if (quit_) return;
    quitting_ = true;
    for (int round = 0; round < kMaxTeardownRounds && !objects_.empty(); ++round) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& object : objects_) {
            if (!object->transform().parent()) roots.emplace_back(*object);
        }
        for (auto& root : roots) {
            if (GameObject* object = root.get()) destroyGameObject(*object);
        }
        destroyQueue_.clear();
    }
    if (!objects_.empty()) {
        Debug::LogError(
            "Runtime::quit: objects were still being created during shutdown; freed without notice");
        objects_.clear();
    }
    behaviours_.clear();
    startPending_.clear();
    coroutines_.clear();
    if (prefs_.dirty()) prefs_.save();
    quit_ = true;
}

// ---- objects ----

GameObject& Runtime::createGameObject(std::string name) {
    const int scene = buildingScene_ != 0 ? buildingScene_ : activeScene_;
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
    return *objects_.back();
}

void Runtime::attached(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    behaviours_.emplace_back(*behaviour);
    if (component.gameObject().activeInHierarchy()) wake(*behaviour);
}

void Runtime::wake(Behaviour& behaviour) {
    if (!behaviour.awoken_) {
        Ref<Behaviour> alive(behaviour);
        behaviour.awoken_ = true;
        Guarded([&] { behaviour.Awake(); });
        if (!alive) return;
    }
    refreshLive(behaviour);
}

void Runtime::refreshLive(Behaviour& behaviour) {
    const bool live = behaviour.enabled_ && behaviour.awoken_ && !behaviour.destroying_ &&
                      behaviour.gameObject().activeInHierarchy();
    if (live == behaviour.live_) return;
    behaviour.live_ = live;
    if (live) {
        if (!behaviour.started_) startPending_.emplace_back(behaviour);
        Guarded([&] { behaviour.OnEnable(); });
    } else {
        Guarded([&] { behaviour.OnDisable(); });
    }
}

void Runtime::activeInHierarchyChanged(GameObject& object) {
    std::vector<Ref<GameObject>> nodes;
    CollectSubtree(object, nodes, true);
    ++iterating_;
    for (auto& node : nodes) {
        if (!node) continue;
        for (auto& behaviour : node->GetComponents<Behaviour>()) {
            if (!behaviour || !node) continue;
            if (node->activeInHierarchy()) {
                wake(*behaviour);
            } else {
                refreshLive(*behaviour);
                if (behaviour && node && !node->activeInHierarchy()) coroutines_.stopAll(*behaviour);
            }
        }
    }
    --iterating_;
}

void Runtime::reparented(GameObject& object, bool wasActiveInHierarchy) {
    Transform* parent = object.transform().parent();
    const int scene = parent ? parent->gameObject().sceneHandle_ : object.sceneHandle_;
    std::vector<Ref<GameObject>> nodes;
    CollectSubtree(object, nodes, false);
    for (auto& node : nodes) node->sceneHandle_ = scene;
    if (wasActiveInHierarchy != object.activeInHierarchy()) activeInHierarchyChanged(object);
}

void Runtime::dontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    std::vector<Ref<GameObject>> nodes;
    CollectSubtree(root.gameObject(), nodes, false);
    for (auto& node : nodes) node->sceneHandle_ = kDontDestroyOnLoadHandle;
}

void Runtime::scheduleDestroy(Object& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Runtime::destroyNow(Object& object) {
    object.destroyPending_ = true;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        destroyGameObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (!dynamic_cast<Transform*>(component)) destroyComponent(*component);
    }
}

void Runtime::destroyGameObject(GameObject& root) {
    if (root.destroying_) return;
    Ref<GameObject> rootAlive(root);
    // Callbacks may add children to the dying hierarchy; those are torn down in a further round.
    for (int round = 0; round < kMaxTeardownRounds; ++round) {
        std::vector<Ref<GameObject>> all;
        CollectSubtree(root, all, false);
        std::vector<Ref<GameObject>> fresh;
        for (auto& node : all) {
            if (!node->destroying_) fresh.push_back(node);
        }
        if (fresh.empty()) break;
        for (auto& node : fresh) {
            node->destroying_ = true;
            node->destroyPending_ = true;
        }
        ++iterating_;
        for (auto& node : fresh) {
            if (!node) continue;
            for (auto& behaviour : node->GetComponents<Behaviour>()) {
                if (!behaviour) continue;
                behaviour->destroying_ = true;
                refreshLive(*behaviour);
                if (behaviour) coroutines_.stopAll(*behaviour);
            }
        }
        for (auto& node : fresh) {
            if (!node) continue;
            for (auto& behaviour : node->GetComponents<Behaviour>()) {
                if (behaviour && behaviour->awoken_) Guarded([&] { behaviour->OnDestroy(); });
                if (behaviour) coroutines_.stopAll(*behaviour);
            }
        }
        --iterating_;
        if (!rootAlive) return;
    }

    Transform& t = root.transform();
    if (Transform* parent = t.parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t.parent_ = nullptr;
    }
    std::vector<Ref<GameObject>> all;
    CollectSubtree(root, all, false);
    // Children first, so no freed object is left as a parent.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* node = it->get();
        if (!node) continue;
        auto owned =
            std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == node; });
        if (owned == objects_.end()) continue;
        std::unique_ptr<GameObject> doomed = std::move(*owned);
        objects_.erase(owned);
        doomed.reset();
    }
}

void Runtime::destroyComponent(Component& component) {
    Ref<Component> alive(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        if (behaviour->destroying_) return;
        behaviour->destroying_ = true;
        behaviour->destroyPending_ = true;
        refreshLive(*behaviour);
        if (alive) coroutines_.stopAll(*behaviour);
        if (alive && behaviour->awoken_) Guarded([&] { behaviour->OnDestroy(); });
        if (alive) coroutines_.stopAll(*behaviour);
    }
    if (!alive) return;
    auto& components = component.gameObject().components_;
    auto owned = std::find_if(components.begin(), components.end(),
                              [&](const auto& c) { return c.get() == &component; });
    if (owned == components.end()) return;
    std::unique_ptr<Component> doomed = std::move(*owned);
    components.erase(owned);
    doomed.reset();
}

void Runtime::processDestroys() {
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        std::vector<Ref<Object>> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            if (Object* object = ref.get()) destroyNow(*object);
        }
    }
}

std::vector<Object*> Runtime::activeObjects() const {
    std::vector<Object*> out;
    for (const auto& object : objects_) {
        if (object->destroying_ || !object->activeInHierarchy()) continue;
        out.push_back(object.get());
        for (const auto& component : object->components_) out.push_back(component.get());
    }
    return out;
}

std::vector<GameObject*> Runtime::allGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& object : objects_) out.push_back(object.get());
    return out;
}

// ---- player loop ----

void Runtime::runStarts() {
    ++iterating_;
    for (int round = 0; round < kMaxStartRounds && !startPending_.empty(); ++round) {
        std::vector<Ref<Behaviour>> pending = std::move(startPending_);
        startPending_.clear();
        for (auto& ref : pending) {
            Behaviour* behaviour = ref.get();
            // One that is not live now is queued again when it next becomes live.
            if (!behaviour || behaviour->started_ || !behaviour->live_) continue;
            behaviour->started_ = true;
            Guarded([&] { behaviour->Start(); });
        }
    }
    --iterating_;
}

void Runtime::runUpdates(bool late) {
    ++iterating_;
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i].get();
        if (!behaviour || !behaviour->live_ || !behaviour->started_) continue;
        if (late) {
            Guarded([&] { behaviour->LateUpdate(); });
        } else {
            Guarded([&] { behaviour->Update(); });
        }
    }
    --iterating_;
}

void Runtime::compact() {
    if (iterating_ != 0) return;
    std::erase_if(behaviours_, [](const Ref<Behaviour>& b) { return !b; });
}

// ---- scenes ----

int Runtime::newScene(const std::string& name) {
    const int handle = nextSceneHandle_++;
    scenes_.push_back({handle, name});
    return handle;
}

const Runtime::SceneRecord* Runtime::findScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

void Runtime::registerScene(std::string name, std::function<void()> build) {
    sceneBuilders_[std::move(name)] = std::move(build);
}

void Runtime::requestLoad(std::string_view name, LoadSceneMode mode) {
    if (!sceneBuilders_.contains(name)) {
        Debug::LogError("SceneManager: scene '" + std::string(name) +
                        "' cannot be loaded: it is not registered");
        return;
    }
    sceneRequests_.push_back({SceneRequest::Kind::Load, std::string(name), mode});
}

void Runtime::requestUnload(std::string_view name) {
    sceneRequests_.push_back({SceneRequest::Kind::Unload, std::string(name), LoadSceneMode::Single});
}

void Runtime::processSceneRequests() {
    std::vector<SceneRequest> requests = std::move(sceneRequests_);
    sceneRequests_.clear();
    for (const auto& request : requests) {
        if (request.kind == SceneRequest::Kind::Load) {
            loadScene(request.name, request.mode);
        } else {
            unloadScene(request.name);
        }
    }
}

void Runtime::loadScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Additive) {
        buildScene(newScene(name), name);
        return;
    }
    const Scene previous = activeScene();
    const std::vector<SceneRecord> unloading = scenes_;
    for (const auto& scene : unloading) destroyScene(scene.handle);
    scenes_.clear();
    activeScene_ = newScene(name);
    emitSceneChanged(previous, activeScene());
    buildScene(activeScene_, name);
}

void Runtime::buildScene(int handle, const std::string& name) {
    auto builder = sceneBuilders_.find(name);
    if (builder == sceneBuilders_.end()) return;
    const int outer = buildingScene_;
    buildingScene_ = handle;
    Guarded([&] { builder->second(); });
    buildingScene_ = outer;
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
    const Scene unloaded(record->handle, record->name);
    destroyScene(unloaded.handle());
    std::erase_if(scenes_, [&](const SceneRecord& s) { return s.handle == unloaded.handle(); });
    if (activeScene_ == unloaded.handle()) {
        activeScene_ = scenes_.front().handle;
        emitSceneChanged(unloaded, activeScene());
    }
}

void Runtime::destroyScene(int handle) {
    for (auto& root : rootObjects(handle)) {
        if (GameObject* object = root.get()) destroyGameObject(*object);
    }
}

void Runtime::emitSceneChanged(const Scene& previous, const Scene& next) {
    Guarded([&] { sceneChanged_.emit(previous, next); });
}

Scene Runtime::activeScene() const {
    return sceneOf(activeScene_);
}

Scene Runtime::sceneByName(std::string_view name) const {
    const SceneRecord* record = findScene(name);
    return record ? Scene(record->handle, record->name) : Scene{};
}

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
    std::vector<Ref<GameObject>> out;
    for (const auto& object : objects_) {
        if (!object->transform().parent() && object->sceneHandle_ == sceneHandle && !object->destroying_)
            out.emplace_back(*object);
    }
    return out;
}

}  // namespace platform
