/*
 * Plays the engine library's host in a test: it registers callbacks, supplies resources from a map
 * and logs what the engine reports. The callbacks are static functions that reach the host through
 * current_, while queued resource requests are polled and completed by serveRequests, called from
 * runFrames or a worker thread. One process-wide mutex guards current_, the logs, the resources
 * and the worker's stop flag. BackgroundCall is separate: it runs a call on its own thread so a
 * test can give up waiting for it.
 */
#include "test_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

constexpr int kStatusOk = 0;
constexpr int kStatusFailed = 1;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Both the worker's pause between rounds and the polling step of waitForPendingRequest.
constexpr auto kWorkerIdle = std::chrono::microseconds(200);

}  // namespace

BackgroundCall::BackgroundCall(std::function<void()> call) : state_(std::make_shared<State>()) {
    // The thread captures the shared state, not this, so a call that outlives the object still has
    // a mutex and a flag to use.
    thread_ = std::thread([state = state_, call = std::move(call)] {
        call();
        {
            std::lock_guard guard(state->mutex);
            state->done = true;
        }
        state->doneChanged.notify_all();
    });
}

BackgroundCall::~BackgroundCall() {
    // An unfinished call is detached, because joining would block the test on a call that may
    // never return. Whatever that call refers to must then outlive it.
    if (finished()) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

bool BackgroundCall::finishedWithin(std::chrono::milliseconds timeout) {
    std::unique_lock guard(state_->mutex);
    // The predicate is tested before sleeping, so a call that has already ended gives true at
    // once.
    return state_->doneChanged.wait_for(guard, timeout, [this] { return state_->done; });
}

bool BackgroundCall::finished() const {
    std::lock_guard guard(state_->mutex);
    return state_->done;
}

TestHost* TestHost::current_ = nullptr;

// Shared by all hosts and built on first use, so a callback can lock it before knowing whether a
// host exists. It is not recursive: code that holds it must not call a method that locks it.
std::mutex& TestHost::lock() {
    static std::mutex mutex;
    return mutex;
}

TestHost::TestHost(Mode mode) {
    {
        std::lock_guard guard(lock());
        if (current_) ADD_FAILURE() << "a second TestHost while one is current";
        current_ = this;
    }
    // current_ is already set, so callbacks find their host, and the lock is already released, so
    // they can take it.
    BattleCoreRegisterInterface(mode == Mode::Asynchronous ? 1 : 0);
    BattleCoreSetReleaseDataCallback(&onReleaseData);
    BattleCoreSetLoadResourceCallback(&onLoadResource);
    BattleCoreSetReleaseEngineResourceCallback(&onReleaseEngineResource);
    BattleCoreSetNamedValueCallback(&onNamedValue);
    BattleCoreSetNamedValue2Callback(&onNamedValue2);
    BattleCoreSetMessageCallback(&onMessage);
    BattleCoreSetGetInputCallback(&onGetInput);
    BattleCoreSetNotifyCallbackA(&onNotifyA);
    BattleCoreSetNotifyCallbackB(&onNotifyB);
    BattleCoreSetNotifyCallbackC(&onNotifyC);
    BattleCoreSetNotifyCallbackD(&onNotifyD);
    BattleCoreSetFrameBeginCallback(&onFrameBegin);
    BattleCoreSetFrameEndCallback(&onFrameEnd);
    BattleCoreSetEventCallback(&onEvent);
    BattleCoreSetUnusedCallback(&onUnused);
}

TestHost::~TestHost() {
    // The worker stops first, as it polls the engine and uses this object. Unregistering runs
    // without the lock so that a callback made meanwhile can take it.
    stopWorker();
    BattleCoreUnregisterInterface();
    std::lock_guard guard(lock());
    // If a newer host has taken over current_, the older one must leave it alone.
    if (current_ == this) current_ = nullptr;
}

TestHost* TestHost::current() {
    std::lock_guard guard(lock());
    return current_;
}

void TestHost::addResource(int typeCode, const std::string& path, std::vector<uint8_t> bytes) {
    std::lock_guard guard(lock());
    resources_[{typeCode, path}] = std::move(bytes);
}

void TestHost::removeResource(int typeCode, const std::string& path) {
    std::lock_guard guard(lock());
    resources_.erase({typeCode, path});
}

// Takes no lock itself, so the caller must hold it. The bytes are copied out and stay usable after
// the lock is released.
bool TestHost::findResource(int typeCode, const std::string& path, std::vector<uint8_t>& bytes) const {
    const auto found = resources_.find({typeCode, path});
    if (found == resources_.end()) return false;
    bytes = found->second;
    return true;
}

int TestHost::serveRequests() {
    // Keeps the worker and runFrames from serving at once, so each request polled here is
    // completed before the next poll. It is separate from lock(), which must be free during engine
    // calls.
    std::lock_guard serving(serveMutex_);
    int served = 0;
    for (;;) {
        int typeCode = 0;
        const char* pathChars = nullptr;
        int priority = 0;
        {
            std::lock_guard guard(lock());
            // Checked before each poll, so a hold stops the next request, while one already polled
            // is still completed.
            if (held_) return served;
        }
        const int id = BattleCorePollResourceRequest(&typeCode, &pathChars, &priority);
        if (id < 0) return served;

        const std::string path = pathChars ? pathChars : "";
        std::vector<uint8_t> bytes;
        bool found = false;
        {
            std::lock_guard guard(lock());
            found = findResource(typeCode, path, bytes);
            loads_.push_back({typeCode, path, priority});
        }
        // A stored but empty resource completes here with kStatusOk and size 0, whereas
        // onLoadResource reports it as failed.
        if (found) {
            BattleCoreCompleteResourceRequest(id, kStatusOk, bytes.data(), static_cast<int>(bytes.size()));
        } else {
            BattleCoreCompleteResourceRequest(id, kStatusFailed, nullptr, 0);
        }
        ++served;
    }
}

void TestHost::startWorker() {
    if (worker_.joinable()) return;
    {
        std::lock_guard guard(lock());
        // Reset so that a worker can be started again after stopWorker.
        workerStop_ = false;
    }
    worker_ = std::thread([this] { workerLoop(); });
}

void TestHost::stopWorker() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard guard(lock());
        workerStop_ = true;
    }
    // The lock is released by now; the worker needs it to leave its wait, so joining while holding
    // it would deadlock.
    workerWake_.notify_all();
    worker_.join();
}

void TestHost::workerLoop() {
    for (;;) {
        serveRequests();
        std::unique_lock guard(lock());
        // wait_for returns the predicate's value, so a plain timeout starts another round and a
        // stop ends the loop.
        if (workerWake_.wait_for(guard, kWorkerIdle, [this] { return workerStop_; })) return;
    }
}

void TestHost::holdRequests(bool hold) {
    std::lock_guard guard(lock());
    held_ = hold;
}

bool TestHost::waitForPendingRequest(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Just the id's sign matters here, so no outputs are asked for. Unless requests are held, a
    // running worker can complete one between two polls and it goes unseen.
    while (BattleCorePollResourceRequest(nullptr, nullptr, nullptr) < 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kWorkerIdle);
    }
    return true;
}

int TestHost::runFrames(int count) {
    int steps = 0;
    for (int i = 0; i < count; ++i) {
        // Served before each update, so requests queued during one frame are answered at the start
        // of the next.
        serveRequests();
        steps += BattleCoreEngineUpdate(0, 0, kFrameSeconds);
    }
    return steps;
}

void TestHost::setKeyScript(int player, std::vector<uint32_t> words) {
    std::lock_guard guard(lock());
    keyScripts_[player] = std::move(words);
}

int TestHost::frameCount() const {
    std::lock_guard guard(lock());
    return frames_;
}

std::vector<TestHost::Event> TestHost::events() const {
    std::lock_guard guard(lock());
    return events_;
}

std::vector<int> TestHost::releasedAssetIds() const {
    std::lock_guard guard(lock());
    return releasedAssetIds_;
}

std::vector<const void*> TestHost::releasedData() const {
    std::lock_guard guard(lock());
    return releasedData_;
}

std::vector<TestHost::FrameCall> TestHost::frameCalls() const {
    std::lock_guard guard(lock());
    return frameCalls_;
}

std::vector<TestHost::LoadCall> TestHost::loads() const {
    std::lock_guard guard(lock());
    return loads_;
}

std::vector<std::string> TestHost::notifications() const {
    std::lock_guard guard(lock());
    return notifications_;
}

int TestHost::outstandingBuffers() const {
    std::lock_guard guard(lock());
    // Counts buffers handed out by onLoadResource and not yet released; bytes passed by
    // serveRequests are not included.
    return static_cast<int>(outstanding_.size());
}

// Resources, key scripts, the frame count and outstanding buffers stay, so a key script keeps its
// place.
void TestHost::clearLogs() {
    std::lock_guard guard(lock());
    events_.clear();
    releasedAssetIds_.clear();
    releasedData_.clear();
    frameCalls_.clear();
    loads_.clear();
    notifications_.clear();
}

// Callbacks. Each takes the lock, so the host it finds stays alive while it works.

int TestHost::onLoadResource(int typeCode, const char* path, int priority, void** dataOut, int* sizeOut) {
    std::lock_guard guard(lock());
    *dataOut = nullptr;
    *sizeOut = 0;
    if (!current_) return kStatusFailed;
    const std::string name = path ? path : "";
    current_->loads_.push_back({typeCode, name, priority});
    std::vector<uint8_t> bytes;
    // Empty bytes fail too, so a success always hands over at least one byte.
    if (!current_->findResource(typeCode, name, bytes) || bytes.empty()) return kStatusFailed;
    // The engine holds this buffer until onReleaseData, whose delete[] matches the new[] here.
    auto* buffer = new uint8_t[bytes.size()];
    std::memcpy(buffer, bytes.data(), bytes.size());
    current_->outstanding_.insert(buffer);
    *dataOut = buffer;
    *sizeOut = static_cast<int>(bytes.size());
    return kStatusOk;
}

void TestHost::onReleaseData(void* data) {
    {
        std::lock_guard guard(lock());
        if (current_) {
            current_->releasedData_.push_back(data);
            current_->outstanding_.erase(data);
        }
    }
    // Buffers come only from onLoadResource, so they go even when their host has gone.
    delete[] static_cast<uint8_t*>(data);
}

void TestHost::onReleaseEngineResource(int hostAssetId) {
    std::lock_guard guard(lock());
    if (current_) current_->releasedAssetIds_.push_back(hostAssetId);
}

// Takes the lock itself, so a callback must not hold it when calling this.
void TestHost::note(std::string text) {
    std::lock_guard guard(lock());
    if (current_) current_->notifications_.push_back(std::move(text));
}

namespace {

template <typename... Args>
std::string describe(const char* what, const Args&... args) {
    // describe("notifyA", 1, 2, 3) gives "notifyA 1 2 3", the form tests find in notifications().
    std::ostringstream text;
    text << what;
    ((text << ' ' << args), ...);
    return text.str();
}

}  // namespace

void TestHost::onNamedValue(int a, const char* name, float value) {
    note(describe("namedValue", a, name, value));
}

void TestHost::onNamedValue2(int a, const char* name, float x, float y) {
    note(describe("namedValue2", a, name, x, y));
}

void TestHost::onMessage(const char* text) {
    note(describe("message", text));
}

void TestHost::onNotifyA(int a, int b, int c) {
    note(describe("notifyA", a, b, c));
}

void TestHost::onNotifyB(int a, int b, int c) {
    note(describe("notifyB", a, b, c));
}

void TestHost::onNotifyC(int a, int b, int c) {
    note(describe("notifyC", a, b, c));
}

void TestHost::onNotifyD(int a, int b) {
    note(describe("notifyD", a, b));
}

uint32_t TestHost::onGetInput(int player) {
    std::lock_guard guard(lock());
    if (!current_) return 0;
    const auto script = current_->keyScripts_.find(player);
    // onFrameBegin has already counted the current frame, so the first frame reads words[0] and
    // the third words[2]. Before the first frame, past the script's end or without a script, the
    // input is 0.
    const int frame = current_->frames_ - 1;
    if (script == current_->keyScripts_.end() || frame < 0) return 0;
    const std::vector<uint32_t>& words = script->second;
    return static_cast<size_t>(frame) < words.size() ? words[static_cast<size_t>(frame)] : 0;
}

void TestHost::onFrameBegin() {
    std::lock_guard guard(lock());
    if (!current_) return;
    ++current_->frames_;
    current_->frameCalls_.push_back(FrameCall::Begin);
}

void TestHost::onFrameEnd() {
    std::lock_guard guard(lock());
    if (current_) current_->frameCalls_.push_back(FrameCall::End);
}

void TestHost::onEvent(const char* name, int value, const void* payload, int payloadSize, int a, int b) {
    std::lock_guard guard(lock());
    if (!current_) return;
    Event event{name ? name : "", value, {}, a, b};
    // The bytes are copied so the log does not depend on the caller's pointer; a null pointer or a
    // size of 0 or less leaves the payload empty.
    if (payload && payloadSize > 0) {
        const auto* bytes = static_cast<const uint8_t*>(payload);
        event.payload.assign(bytes, bytes + payloadSize);
    }
    current_->events_.push_back(std::move(event));
}

int TestHost::onUnused(int value) {
    // Noted like the other notifications, so a test can tell whether the engine made this call.
    note(describe("unused", value));
    return 0;
}
