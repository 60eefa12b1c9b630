#pragma once
// A host for engine tests: it plays the script side through the C entry points only, answering
// loads from an in-memory resource map, feeding scripted key words and logging what the engine
// hands back. Callbacks are C function pointers, so one host is current at a time.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "battle_core.h"

// Packs a type code of up to four characters first-highest ("MHD" is 0x4D484400).
constexpr int typeCodeOf(std::string_view code) {
    uint32_t packed = 0;
    for (size_t i = 0; i < 4; ++i) {
        packed = (packed << 8) | (i < code.size() ? static_cast<uint8_t>(code[i]) : 0u);
    }
    return static_cast<int>(packed);
}

// Runs a call on a thread of its own, so that a test can check that it returns in time (a loader
// blocked in a load, a teardown). A call still running at destruction is left behind (detached)
// so the test fails instead of hanging; its function must not capture what the test destroys.
class BackgroundCall {
public:
    explicit BackgroundCall(std::function<void()> call);
    ~BackgroundCall();
    BackgroundCall(const BackgroundCall&) = delete;
    BackgroundCall& operator=(const BackgroundCall&) = delete;

    bool finishedWithin(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool finished() const;

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable doneChanged;
        bool done = false;
    };
    std::shared_ptr<State> state_;
    std::thread thread_;
};

class TestHost {
public:
    enum class Mode { Synchronous, Asynchronous };
    enum class FrameCall { Begin, End };

    struct Event {
        std::string name;
        int value = 0;
        std::vector<uint8_t> payload;
        int a = 0;
        int b = 0;
    };

    struct LoadCall {
        int typeCode = 0;
        std::string path;
        int priority = 0;
    };

    // Registers the interface (creating the engine when none exists) and sets all fifteen callbacks.
    explicit TestHost(Mode mode = Mode::Asynchronous);
    // Stops the worker and unregisters the interface; the engine is left as it is.
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // The host whose callbacks are installed, null when none.
    static TestHost* current();

    // Resources, keyed by type code and path. A load of a missing entry is answered with failure.
    void addResource(int typeCode, const std::string& path, std::vector<uint8_t> bytes);
    void removeResource(int typeCode, const std::string& path);

    // Asynchronous serving. serveRequests polls and completes every pending request on the calling
    // thread and returns how many it answered (0 while answers are held back). Only one serving
    // pass runs at a time, so the worker and a test thread never answer the same request.
    int serveRequests();
    // A background thread that serves continuously until stopWorker (or destruction).
    void startWorker();
    void stopWorker();
    // While held, requests stay pending: loaders keep waiting (for wait and teardown tests).
    void holdRequests(bool hold);
    // Waits until a request is pending without answering it; false when none came within the timeout.
    bool waitForPendingRequest(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Runs engine frames of 1/60 s, serving pending requests before each (unless held); returns
    // how many engine steps ran.
    int runFrames(int count = 1);

    // Key words answered by the get-input callback: words[f] for player during frame f (0-based;
    // frame f begins with the (f+1)-th frame-begin callback). 0 before the first frame and after
    // the script ends.
    void setKeyScript(int player, std::vector<uint32_t> words);
    // Number of frame-begin callbacks seen.
    int frameCount() const;

    // Logs, in call order.
    std::vector<Event> events() const;
    std::vector<int> releasedAssetIds() const;
    std::vector<const void*> releasedData() const;
    std::vector<FrameCall> frameCalls() const;
    // Every load the host answered (synchronous calls and served requests).
    std::vector<LoadCall> loads() const;
    // Calls of the words the engine is not expected to use (named values, message, notify A-D),
    // as text such as "notifyA 1 2 3".
    std::vector<std::string> notifications() const;
    // Buffers handed out by synchronous loads and not yet released through the release callback.
    int outstandingBuffers() const;
    void clearLogs();

private:
    static int onLoadResource(int typeCode, const char* path, int priority, void** dataOut, int* sizeOut);
    static void onReleaseData(void* data);
    static void onReleaseEngineResource(int hostAssetId);
    static void onNamedValue(int a, const char* name, float value);
    static void onNamedValue2(int a, const char* name, float x, float y);
    static void onMessage(const char* text);
    static uint32_t onGetInput(int player);
    static void onNotifyA(int a, int b, int c);
    static void onNotifyB(int a, int b, int c);
    static void onNotifyC(int a, int b, int c);
    static void onNotifyD(int a, int b);
    static void onFrameBegin();
    static void onFrameEnd();
    static void onEvent(const char* name, int value, const void* payload, int payloadSize, int a, int b);
    static int onUnused(int value);

    static void note(std::string text);
    // A copy of the resource bytes, false when the map has no entry.
    bool findResource(int typeCode, const std::string& path, std::vector<uint8_t>& bytes) const;
    void workerLoop();

    // One lock for the current-host pointer and every host's state: a callback that finds the host
    // keeps it alive until the callback is done.
    static std::mutex& lock();
    static TestHost* current_;

    std::map<std::pair<int, std::string>, std::vector<uint8_t>> resources_;
    std::map<int, std::vector<uint32_t>> keyScripts_;
    int frames_ = 0;
    bool held_ = false;
    std::vector<Event> events_;
    std::vector<int> releasedAssetIds_;
    std::vector<const void*> releasedData_;
    std::vector<FrameCall> frameCalls_;
    std::vector<LoadCall> loads_;
    std::vector<std::string> notifications_;
    std::set<const void*> outstanding_;

    std::mutex serveMutex_;
    std::thread worker_;
    bool workerStop_ = false;
    std::condition_variable workerWake_;
};
