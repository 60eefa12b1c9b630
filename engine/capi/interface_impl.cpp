/*
 * Relays engine calls to the host through callback words that may be unset, and serves resource
 * loads either by calling the host directly or by parking the loader until the host answers. A
 * parked load is a table entry: the loader adds it and sleeps, pollRequest shows it to the host,
 * completeRequest fills it and wakes the loader, which removes it. Stopping moves unanswered
 * entries to a side list and destruction moves them to a process-wide one, because the host may
 * still hold their path pointers. Where locks nest, requestLock_ comes first, then idLock, then
 * retiredLock.
 */
#include "capi/interface_impl.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "versus/external_player_input.h"

namespace {

using RequestNode = std::map<int, LoadRequest>::node_type;

// The one interface of the process; left over at exit, it goes with the static. Requests that a
// deleted interface had failed without an answer from the host stay here until the host completes
// them: their paths must outlive the interface.
struct GlobalInterface {
    // Guards instance only; retired and nextRequestId each have their own lock below.
    std::mutex lock;
    std::shared_ptr<InterfaceImpl> instance;
    std::mutex retiredLock;
    std::vector<RequestNode> retired;
    // Request ids are unique for the process, so a retired request's late completion can answer
    // no request of a later interface.
    std::mutex idLock;
    int nextRequestId = 0;
};

// Never destroyed: a host's static objects may still call in while the program exits.
GlobalInterface& globalInterface() {
    static GlobalInterface* const global = new GlobalInterface;
    return *global;
}

// The acquire load pairs with the release store that sets a word. Callers keep the result in a
// local, so the null test and the call use the same pointer even if another thread changes the
// word in between.
template <typename Fn>
Fn loadWord(const std::atomic<Fn>& word) {
    return word.load(std::memory_order_acquire);
}

}  // namespace

std::shared_ptr<InterfaceImpl> InterfaceImpl::getInstance() {
    GlobalInterface& global = globalInterface();
    std::lock_guard guard(global.lock);
    return global.instance;
}

// The test and the store share one lock, so two threads cannot both create an interface.
std::shared_ptr<InterfaceImpl> InterfaceImpl::createInstance(bool asynchronous) {
    GlobalInterface& global = globalInterface();
    std::lock_guard guard(global.lock);
    if (global.instance) return nullptr;
    global.instance = std::make_shared<InterfaceImpl>(asynchronous);
    return global.instance;
}

// The reference moves to the caller, so the destructor does not run under the global lock. Threads
// that got the object from getInstance keep it alive until they drop it.
std::shared_ptr<InterfaceImpl> InterfaceImpl::releaseInstance() {
    GlobalInterface& global = globalInterface();
    std::lock_guard guard(global.lock);
    return std::exchange(global.instance, nullptr);
}

InterfaceImpl::InterfaceImpl(bool asynchronous) : asynchronous_(asynchronous) {}

// Collects the requests that stopRequests set aside and those still unanswered in the table, then
// hands them to the process-wide store. Map nodes are moved, not copied, so each path string keeps
// its address and a pointer the host polled stays valid.
InterfaceImpl::~InterfaceImpl() {
    std::vector<RequestNode> unanswered = std::move(abandoned_);
    for (auto it = requests_.begin(); it != requests_.end();) {
        // Step past the node first: extracting it takes its iterator out of the map.
        const auto current = it++;
        if (!current->second.done.load(std::memory_order_acquire))
            unanswered.push_back(requests_.extract(current));
    }
    if (unanswered.empty()) return;
    GlobalInterface& global = globalInterface();
    std::lock_guard guard(global.retiredLock);
    for (RequestNode& node : unanswered) global.retired.push_back(std::move(node));
}

namespace {

// Erases the first node of nodes under id; false when there is none.
bool eraseNode(std::vector<RequestNode>& nodes, int id) {
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [id](const RequestNode& n) { return n.key() == id; });
    if (found == nodes.end()) return false;
    nodes.erase(found);
    return true;
}

bool hasNode(const std::vector<RequestNode>& nodes, int id) {
    return std::any_of(nodes.begin(), nodes.end(), [id](const RequestNode& n) { return n.key() == id; });
}

}  // namespace

// Needs no interface object, so a late answer can be taken after the interface is gone. Erasing
// the node frees the path; an unknown id changes nothing.
void InterfaceImpl::completeRetiredRequest(int id) {
    GlobalInterface& global = globalInterface();
    std::lock_guard guard(global.retiredLock);
    eraseNode(global.retired, id);
}

// Frees the paths without waiting for answers, so the hosts must be done with the pointers they
// polled.
void InterfaceImpl::dropRetiredRequests() {
    GlobalInterface& global = globalInterface();
    std::lock_guard guard(global.retiredLock);
    global.retired.clear();
}

size_t InterfaceImpl::retiredRequestCount() {
    GlobalInterface& global = globalInterface();
    std::lock_guard guard(global.retiredLock);
    return global.retired.size();
}

// Called with requestLock_ held. After a wrap the counter may meet ids whose loads are still
// waiting, here or in an earlier interface; those are skipped.
int InterfaceImpl::takeRequestId() {
    GlobalInterface& global = globalInterface();
    std::lock_guard idGuard(global.idLock);
    // The stored id was already checked when it was chosen, so it is handed out as it is and the
    // search below is for the following call. With 5 stored and 6 still waiting, this returns 5
    // and stores 7.
    const int id = global.nextRequestId;
    auto inUse = [&](int candidate) {
        if (requests_.contains(candidate) || hasNode(abandoned_, candidate)) return true;
        std::lock_guard retiredGuard(global.retiredLock);
        return hasNode(global.retired, candidate);
    };
    // The search ends at the first free id, or back at id when every other one is in use.
    int next = nextId(id);
    while (next != id && inUse(next)) next = nextId(next);
    global.nextRequestId = next;
    return id;
}

LoadResult InterfaceImpl::LoadResource(int typeCode, const std::string& path, int priority) {
    return asynchronous_ ? loadAsynchronous(typeCode, path, priority)
                         : loadSynchronous(typeCode, path, priority);
}

// Runs the host's load on the calling thread and wraps the host's own buffer without copying it.
LoadResult InterfaceImpl::loadSynchronous(int typeCode, const std::string& path, int priority) {
    const BattleCoreLoadResourceCallback load = loadWord(callbacks_.loadResource);
    if (!load) return {};
    void* data = nullptr;
    int size = 0;
    const int status = load(typeCode, path.c_str(), priority, &data, &size);
    // A null buffer or a negative size cannot be handed on as bytes, whatever the status says.
    if (status == kStatusFailed || size <= 0 || data == nullptr) return {};

    // The host gets its buffer back through the release word it had set when it answered.
    const BattleCoreReleaseDataCallback release = loadWord(callbacks_.releaseData);
    LoadResult result;
    // The deleter holds the release word itself and not the interface, so the bytes may outlive
    // this object. With no release word set, the buffer is left alone.
    result.bytes = std::shared_ptr<uint8_t[]>(static_cast<uint8_t*>(data), [release](uint8_t* bytes) {
        if (release) release(bytes);
    });
    result.size = static_cast<uint64_t>(size);
    result.failed = false;
    return result;
}

// Ids stay non-negative, which keeps -1 free for pollRequest to mean none: after 2147483647 comes
// 0.
int InterfaceImpl::nextId(int id) {
    return id == INT_MAX ? 0 : id + 1;
}

LoadResult InterfaceImpl::loadAsynchronous(int typeCode, const std::string& path, int priority) {
    std::unique_lock lock(requestLock_);
    const int id = takeRequestId();
    // Tested under requestLock_, which stopRequests takes after setting the flag. A loader
    // therefore either sees the flag here or has its entry in the table in time to be swept out;
    // it cannot sleep unnoticed.
    if (stopped_.load(std::memory_order_acquire)) return {};

    auto [entry, inserted] = requests_.try_emplace(id);
    if (inserted) {
        entry->second.typeCode = typeCode;
        entry->second.path = path;
        entry->second.priority = priority;
    }

    // All loaders share one condition variable, so each looks up its own id on every wake. An
    // entry that has gone means the request was stopped; the lookup is repeated by id because a
    // kept iterator would not show that.
    requestDone_.wait(lock, [&] {
        const auto found = requests_.find(id);
        return found == requests_.end() || found->second.done.load(std::memory_order_acquire);
    });
    const auto found = requests_.find(id);
    if (found == requests_.end()) return {};

    LoadResult result;
    LoadRequest& request = found->second;
    if (!request.failed && request.length != 0) {
        result.bytes = std::move(request.data);
        result.size = static_cast<uint64_t>(request.length);
        result.failed = false;
    }
    // Ends the life of the path that pollRequest handed out; the host has answered by now.
    requests_.erase(found);
    return result;
}

// Walks the map in id order, so the lowest unanswered id is reported, and reported again on each
// poll until it is completed or stopped. Polling does not mark a request as taken.
int InterfaceImpl::pollRequest(int* typeCodeOut, const char** pathOut, int* priorityOut) {
    int id = -1;
    int typeCode = 0;
    const char* path = nullptr;
    int priority = 0;
    {
        std::lock_guard guard(requestLock_);
        for (const auto& [requestId, request] : requests_) {
            if (request.done.load(std::memory_order_acquire)) continue;
            id = requestId;
            typeCode = request.typeCode;
            // Points into the request itself. It stays valid after the lock is dropped, until the
            // host completes this id.
            path = request.path.c_str();
            priority = request.priority;
            break;
        }
    }
    if (typeCodeOut) *typeCodeOut = typeCode;
    if (pathOut) *pathOut = path;
    if (priorityOut) *priorityOut = priority;
    return id;
}

void InterfaceImpl::completeRequest(int id, int status, const void* data, int length) {
    {
        std::lock_guard guard(requestLock_);
        const auto found = requests_.find(id);
        if (found == requests_.end()) {
            // Not in the table: look first among the requests this interface stopped, then among
            // those of earlier interfaces.
            if (!eraseNode(abandoned_, id)) completeRetiredRequest(id);
            return;
        }
        LoadRequest& request = found->second;
        // Success needs a buffer, a positive length and a status other than failure; a zero-length
        // answer counts as failed. The bytes are copied, so the host may reuse its buffer once
        // this returns.
        if (data != nullptr && status != kStatusFailed && length > 0) {
            std::shared_ptr<uint8_t[]> copy(new uint8_t[static_cast<size_t>(length)]);
            std::memcpy(copy.get(), data, static_cast<size_t>(length));
            request.data = std::move(copy);
            request.length = length;
            request.failed = false;
        } else {
            request.failed = true;
        }
        // Set last, so that whoever sees done also sees the result fields.
        request.done.store(true, std::memory_order_release);
    }
    requestDone_.notify_all();
}

void InterfaceImpl::stopRequests() {
    // Set before the table is swept, so no loader can add a request after the sweep.
    stopped_.store(true, std::memory_order_release);
    {
        std::lock_guard guard(requestLock_);
        // Completed requests stay for their loaders to take; the rest leave the table, which their
        // loaders read as a failure.
        for (auto it = requests_.begin(); it != requests_.end();) {
            const auto current = it++;
            if (!current->second.done.load(std::memory_order_acquire)) {
                abandoned_.push_back(requests_.extract(current));
            }
        }
    }
    // Wakes every loader: the swept ones find their entry gone, the others go on to take their
    // result.
    requestDone_.notify_all();
}

void InterfaceImpl::abortPendingLoads() {
    stopRequests();
}

// The next load takes this id without a check, since ids in use are skipped only when the
// following one is chosen.
void InterfaceImpl::setNextRequestId(int id) {
    GlobalInterface& global = globalInterface();
    std::lock_guard guard(global.idLock);
    global.nextRequestId = id;
}

std::vector<int> InterfaceImpl::requestIds() {
    std::lock_guard guard(requestLock_);
    std::vector<int> ids;
    for (const auto& entry : requests_) ids.push_back(entry.first);
    return ids;
}

void InterfaceImpl::releaseEngineResource(int hostAssetId) {
    if (const auto fn = loadWord(callbacks_.releaseEngineResource)) fn(hostAssetId);
}

void InterfaceImpl::notifyNamedValue(int a, const std::string& name, float value) {
    if (const auto fn = loadWord(callbacks_.namedValue)) fn(a, name.c_str(), value);
}

void InterfaceImpl::notifyNamedValue2(int a, const std::string& name, float x, float y) {
    if (const auto fn = loadWord(callbacks_.namedValue2)) fn(a, name.c_str(), x, y);
}

void InterfaceImpl::notifyMessage(const std::string& text) {
    if (const auto fn = loadWord(callbacks_.message)) fn(text.c_str());
}

void InterfaceImpl::notifyA(int a, int b, int c) {
    if (const auto fn = loadWord(callbacks_.notifyA)) fn(a, b, c);
}

void InterfaceImpl::notifyB(int a, int b, int c) {
    if (const auto fn = loadWord(callbacks_.notifyB)) fn(a, b, c);
}

void InterfaceImpl::notifyC(int a, int b, int c) {
    if (const auto fn = loadWord(callbacks_.notifyC)) fn(a, b, c);
}

void InterfaceImpl::notifyD(int a, int b) {
    if (const auto fn = loadWord(callbacks_.notifyD)) fn(a, b);
}

void InterfaceImpl::onFrameBegin() {
    if (const auto fn = loadWord(callbacks_.frameBegin)) fn();
}

void InterfaceImpl::onFrameEnd() {
    if (const auto fn = loadWord(callbacks_.frameEnd)) fn();
}

// The payload pointer goes to the host as it came, with no copy made here.
void InterfaceImpl::sendEvent(const std::string& name, int value, const void* payload, int payloadSize, int a,
                              int b) {
    if (const auto fn = loadWord(callbacks_.event)) fn(name.c_str(), value, payload, payloadSize, a, b);
}

// With no input callback set, the player reads as 0, the same value the reader below gives when
// there is no interface.
uint32_t InterfaceImpl::readInput(int player) const {
    const auto fn = loadWord(callbacks_.getInput);
    return fn ? fn(player) : 0;
}

std::shared_ptr<BattleCore::CharacterInput> InterfaceImpl::getCharacterInput(int player) {
    // The reader outlives this interface: it finds whichever interface is current at each read.
    return std::make_shared<ExternalPlayerInput>(player, [player]() -> uint32_t {
        // Holding the reference for the whole read keeps the interface alive if another thread
        // releases it meanwhile.
        const std::shared_ptr<InterfaceImpl> host = getInstance();
        return host ? host->readInput(player) : 0;
    });
}
