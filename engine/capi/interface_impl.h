#pragma once
// The host interface: the callback words the host hands in through the setter entry points, and
// the table of asynchronous load requests that the host serves by polling.
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/ext_interface.h"
#include "capi/battle_core.h"

// Callback words 2 to 15. The loader thread reads some of them while the main thread may set
// them, so every word is atomic (stored with release order, read with acquire order).
struct HostCallbacks {
    std::atomic<BattleCoreReleaseDataCallback> releaseData{nullptr};                      // 2
    std::atomic<BattleCoreLoadResourceCallback> loadResource{nullptr};                    // 3
    std::atomic<BattleCoreReleaseEngineResourceCallback> releaseEngineResource{nullptr};  // 4
    std::atomic<BattleCoreNamedValueCallback> namedValue{nullptr};                        // 5
    std::atomic<BattleCoreNamedValue2Callback> namedValue2{nullptr};                      // 6
    std::atomic<BattleCoreMessageCallback> message{nullptr};                              // 7
    std::atomic<BattleCoreGetInputCallback> getInput{nullptr};                            // 8
    std::atomic<BattleCoreNotify3Callback> notifyA{nullptr};                              // 9
    std::atomic<BattleCoreNotify3Callback> notifyB{nullptr};                              // 10
    std::atomic<BattleCoreNotify3Callback> notifyC{nullptr};                              // 11
    std::atomic<BattleCoreNotify2Callback> notifyD{nullptr};                              // 12
    std::atomic<BattleCoreFrameCallback> frameBegin{nullptr};                             // 13
    std::atomic<BattleCoreFrameCallback> frameEnd{nullptr};                               // 14
    std::atomic<BattleCoreEventCallback> event{nullptr};                                  // 15
};

struct LoadRequest {
    int typeCode = 0;
    std::string path;
    int priority = 0;
    std::atomic<bool> done{false};
    std::shared_ptr<uint8_t[]> data;
    int length = 0;
    bool failed = false;
};

class InterfaceImpl final : public BattleCoreExtInterface {
public:
    // Status word 1 of a load callback or a completion means failure.
    static constexpr int kStatusFailed = 1;

    // The process-wide interface, null when none is registered. Lookups hand out a shared reference
    // so that an entry running on another thread keeps the object alive while the main thread
    // unregisters it.
    static std::shared_ptr<InterfaceImpl> getInstance();
    // Creates the global interface; null (and nothing changes) when one already exists.
    static std::shared_ptr<InterfaceImpl> createInstance(bool asynchronous);
    // Takes the interface out of the global; null when none exists.
    static std::shared_ptr<InterfaceImpl> releaseInstance();

    explicit InterfaceImpl(bool asynchronous);
    ~InterfaceImpl() override;
    InterfaceImpl(const InterfaceImpl&) = delete;
    InterfaceImpl& operator=(const InterfaceImpl&) = delete;

    LoadResult LoadResource(int typeCode, const std::string& path, int priority) override;
    void releaseEngineResource(int hostAssetId) override;
    void notifyNamedValue(int, const std::string&, float) override;
    void notifyNamedValue2(int, const std::string&, float, float) override;
    void notifyMessage(const std::string&) override;
    void notifyA(int, int, int) override;
    void notifyB(int, int, int) override;
    void notifyC(int, int, int) override;
    void notifyD(int, int) override;
    void onFrameBegin() override;
    void onFrameEnd() override;
    std::shared_ptr<BattleCore::CharacterInput> getCharacterInput(int player) override;
    void sendEvent(const std::string& name, int value, const void* payload, int payloadSize, int a,
                   int b) override;
    // Closes the request table (see stopRequests): the engine is going away.
    void abortPendingLoads() override;

    // The oldest request the host has not completed: its id, or -1 with zeroed outs. Null outs are
    // skipped.
    int pollRequest(int* typeCodeOut, const char** pathOut, int* priorityOut);
    // Copies the bytes into the request and wakes its loader. The id of a request that stopRequests
    // failed releases that request's storage; any other unknown id is ignored.
    void completeRequest(int id, int status, const void* data, int length);
    // A completion that no live request takes: it releases the storage of a request that was failed
    // by a closed interface, as the host has now finished with its path.
    static void completeRetiredRequest(int id);
    // Test hooks: how many requests of deleted interfaces still wait for their completion, and
    // dropping them all (a test whose hosts never answer them starts the next one clean).
    static size_t retiredRequestCount();
    static void dropRetiredRequests();
    // Later asynchronous loads fail at once; every request the host has not completed fails now
    // and its loader wakes, so no loader is left waiting for an answer that will never come.
    void stopRequests();

    uint32_t readInput(int player) const;
    bool isAsynchronous() const { return asynchronous_; }
    HostCallbacks& callbacks() { return callbacks_; }

    // Test hooks: the id that the following request of the process will take (before skipping ids
    // in use), and the ids in the table in increasing order.
    void setNextRequestId(int id);
    std::vector<int> requestIds();

private:
    LoadResult loadSynchronous(int typeCode, const std::string& path, int priority);
    LoadResult loadAsynchronous(int typeCode, const std::string& path, int priority);
    static int nextId(int id);
    int takeRequestId();

    const bool asynchronous_;
    HostCallbacks callbacks_;

    std::mutex requestLock_;
    std::condition_variable requestDone_;
    std::map<int, LoadRequest> requests_;
    std::atomic<bool> stopped_{false};
    // Requests failed by stopRequests are kept (unchanged in memory) until the host completes them,
    // as it may still be reading the path it polled; when the interface goes first, they move to a
    // process-wide store and wait there.
    std::vector<std::map<int, LoadRequest>::node_type> abandoned_;
};
