#pragma once

// The analytics tracker: events become records queued by priority (a record can only push out one of a
// lower type code; 9 is never pushed out) and uploaded in batches at the interval the analytics server
// sets, backing off on failures. The queue is saved to a file on pause, quit and teardown and loaded
// again by the next Init. A scene component (on the analytics object, beside the HTTP service); it also
// works unattached. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/backend/analytics/analytics_handshake.h"
#include "game/backend/analytics/analytics_record.h"
#include "game/backend/analytics_event.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/service_locator.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/core/system_info.h"

class HttpService;
namespace platform {
class TypeRegistry;
}

// Track before Init: there is no context record to copy.
class AnalyticsNotInitialised : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class AnalyticsTracker : public BaseBehaviour {
public:
    using RecordPtr = std::shared_ptr<const AnalyticsRecord>;
    using RecordList = std::vector<RecordPtr>;

    AnalyticsTracker() = default;
    AnalyticsTracker(const AnalyticsTracker&) = delete;
    AnalyticsTracker& operator=(const AnalyticsTracker&) = delete;
    // Saves a non-empty queue, stops the upload loops it started and leaves the hub.
    ~AnalyticsTracker() override;

    static constexpr const char* kQueueFileName = "analytics_queue.json";
    static constexpr const char* kNotInitialised = "AnalyticsTracker: an event was tracked before Init";
    static constexpr const char* kLoadFailed = "AnalyticsTracker: the saved queue cannot be read, kept as it is: ";
    static constexpr const char* kSaveFailed = "AnalyticsTracker: the queue cannot be saved: ";
    static constexpr const char* kDeleteFailed = "AnalyticsTracker: the saved queue cannot be deleted: ";
    static constexpr const char* kRejectedBatch = "AnalyticsTracker: the server refused the batch: ";
    static constexpr const char* kUnreadStatus = "AnalyticsTracker: no status in the upload error, taken as 500";

    // The seven platform names.
    static constexpr const char* kWindowsName = "WindowsPlayer";
    static constexpr const char* kAndroidName = "Android";
    static constexpr const char* kIPhoneName = "IPhonePlayer";
    static constexpr const char* kMacName = "OSXPlayer";
    static constexpr const char* kWindowsEditorName = "WindowsEditor";
    static constexpr const char* kMacEditorName = "OSXEditor";
    static constexpr const char* kOtherName = "Other";
    static std::string PlatformName(platform::RuntimePlatform platform);

    static constexpr float kInitialIntervalSeconds = 10.0f;
    // The back-off rule alone grows without end and overflows the float after about 128 failures, which
    // would stop uploads for good: the wait is held here.
    static constexpr float kMaxIntervalSeconds = 300.0f;
    static constexpr int kDefaultStatus = 500;
    // The transport's fixed-format error text carries the HTTP status at these characters.
    static constexpr std::size_t kStatusOffset = 53;
    static constexpr std::size_t kStatusLength = 3;
    static constexpr std::int32_t kDefaultType = 5;
    static constexpr std::int32_t kHighestType = 9;

    bool IsInitialised = false;
    float UploadInterval = kInitialIntervalSeconds;
    float BaseUploadInterval = kInitialIntervalSeconds;
    std::int32_t FailureCount = 0;
    // Set before Init to keep the file elsewhere (tests); else the runtime's data directory.
    std::string PersistentDataPath;
    std::string QueueFilePath;
    std::int32_t BatchSize = 10;
    std::int32_t Capacity = 100;
    bool IsPersisting = false;
    bool IsFull = false;
    RecordList Queue;
    // None before Init.
    std::optional<AnalyticsRecord> Context;
    std::string EndpointUrl;
    bool DiagnosticMode = false;

    // Once: loads the saved queue, starts the HTTP service's handshake (the service must be registered)
    // and takes the context record.
    void Init(const std::string& endpointUrl, bool diagnosticMode);

    // Queues one record; AnalyticsNotInitialised before Init.
    void Track(const std::string& eventName, const std::string& payload, std::int32_t type);
    void Track(const std::string& eventName, const std::string& payload) {
        Track(eventName, payload, kDefaultType);
    }
    void Enqueue(RecordPtr record);
    void RemoveFirstBelowType(std::int32_t type);

    // The one entry through which the game reports an event: fills the common fields and tracks the
    // event's JSON.
    template <class T>
    static void TrackEvent(AnalyticsTracker& tracker, T& event) {
        static_assert(std::is_base_of_v<AnalyticsEvent, T>, "an analytics event derives from AnalyticsEvent");
        event.FillCommon();
        tracker.Track(event.get_EventName(), event.ToJson().dump(), event.Type);
    }

    // -- Uploads. --
    // The server's interval becomes the current and the base interval; an upload loop starts on the
    // registered HTTP service.
    void OnHandshakeCompleted(const AnalyticsHandshake& handshake);
    // Runs while the service is ready (state 2): a tick, then a wait of the current interval in scaled
    // time. Started as a coroutine of the HTTP service.
    platform::Routine UploadLoop(platform::Ref<HttpService> http);
    void StartUploadLoop(HttpService& http);
    void UploadTick(HttpService& http);
    // Posts the first BatchSize queued records as one JSON array; they stay queued until the answer.
    void Upload(HttpService& http);
    static std::string ToJson(const RecordList& records);

    // The batch (by identity) is off the queue; records queued meanwhile stay.
    void OnUploadSucceeded(const RecordList& batch);
    void OnUploadFailed(const std::string& errorText, const std::string& json = "");
    // The status in an upload error text; none when the text is short or holds no status.
    static std::optional<int> StatusOf(const std::string& errorText);
    // (2^n - 1) x 0.5 s after n failures, at most kMaxIntervalSeconds.
    static float IntervalAfter(std::int32_t failures);

    // -- The queue file. --
    void PersistIfQueued();
    // Replaces the file with the queue, atomically: a failed write leaves the previous file whole.
    void PersistQueue();
    // Appends the saved records after those queued and deletes the file; a file that cannot be read is
    // logged and left in place for the next start.
    void LoadQueue();
    // The records of a queue file's text; RecordJsonError or nlohmann's errors when it is not one.
    static std::vector<AnalyticsRecord> ParseQueue(const std::string& text);

    // The application messages: a pause (not a resume) and a quit save a non-empty queue.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    // Registers the tracker classes with their two application messages.
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    // The base teardown, then a non-empty queue is saved.
    void OnDestroy() override;

private:
    struct Loop {
        platform::Ref<HttpService> host;
        platform::Coroutine routine;
    };
    static void Discard(const std::string&) {}

    std::vector<Loop> loops_;
    bool listening_ = false;
    // Saved by OnDestroy already: the destructor does not write the file again.
    bool destroyed_ = false;
};
