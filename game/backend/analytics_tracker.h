#pragma once

// The analytics tracker: events become records (name, JSON payload, type, sequence number) queued for
// upload.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/backend/analytics/analytics_handshake.h"
#include "game/backend/analytics_event.h"
#include "game/framework/service_locator.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class HttpService;

class AnalyticsTracker : public Service {
public:
    AnalyticsTracker() = default;
    AnalyticsTracker(const AnalyticsTracker&) = delete;
    AnalyticsTracker& operator=(const AnalyticsTracker&) = delete;
    // Stops the upload loops it started and leaves the hub.
    ~AnalyticsTracker() override;

    struct Record {
        std::string name;
        std::string json;
        std::int32_t type = 0;
        std::int64_t sequence = 0;
    };

    // Queues one record.
    void Track(const std::string& name, const std::string& json, std::int32_t type);

    // The one entry through which the game reports an event: fills the common fields and tracks the
    // event's JSON.
    template <class T>
    static void TrackEvent(AnalyticsTracker& tracker, T& event) {
        static_assert(std::is_base_of_v<AnalyticsEvent, T>, "an analytics event derives from AnalyticsEvent");
        AnalyticsEvent::FillCommon(event);
        tracker.Track(event.GetName(), event.ToJson().dump(), event.type);
    }

    const std::vector<Record>& pending() const { return pending_; }

    // -- Upload handling. --
    static constexpr float kInitialDelaySeconds = 10.0f;
    // The back-off of the specified rule grows without end and overflows the float after about 128
    // failures, which would stop uploads for good: the delay is held here.
    static constexpr float kMaxDelaySeconds = 300.0f;
    static constexpr int kDefaultStatus = 500;
    // The transport's fixed-format error text carries the HTTP status at these characters.
    static constexpr std::size_t kStatusOffset = 53;
    static constexpr std::size_t kStatusLength = 3;

    float currentDelay = kInitialDelaySeconds;
    float initialDelay = kInitialDelaySeconds;
    std::int32_t failureCount = 0;
    bool sending = false;
    bool keepOnBadRequest = false;
    std::string checkTarget;
    // Runs the HTTP service's availability check again, forced, against the target.
    std::function<void(const std::string& target)> availabilityCheck;

    static constexpr std::size_t kBatchSize = 10;

    // Once: remembers the endpoint (also the availability check's target), keeps the queue on a 400
    // when `diagnostic` is not 0, listens for completed handshakes and starts the HTTP service's
    // handshake. The HTTP service must be registered.
    void Init(const std::string& endpointUrl, std::int32_t diagnostic);
    bool initialised() const { return initialised_; }
    // The server's interval becomes the delay and the initial delay; an upload loop starts on the
    // registered HTTP service.
    void OnHandshakeCompleted(const AnalyticsHandshake& handshake);
    // Runs while the service is available (state 2): an attempt, then a wait of the current delay in
    // scaled time. Started as a coroutine of the HTTP service, which it outlives only stopped.
    platform::Routine UploadLoop(platform::Ref<HttpService> http);
    void StartUploadLoop(HttpService& http);
    // Uploads when the service is available and the delay is above 0.
    void TryUpload(HttpService& http);
    // Posts the first kBatchSize queued records as one JSON array; they stay queued until the answer.
    void Upload(HttpService& http);
    static std::string BatchJson(const std::vector<Record>& batch);

    // The batch (by sequence number) is off the queue; records queued meanwhile stay.
    void OnUploadSucceeded(const std::vector<Record>& batch);
    void OnUploadFailed(const std::string& errorText);
    // The status in an upload error text; 500 when the text is short or holds no known status.
    static int StatusOf(const std::string& errorText);
    // (2^n - 1) x 0.5 s after n failures, at most kMaxDelaySeconds.
    static float DelayAfter(std::int32_t failures);

private:
    struct Loop {
        platform::Ref<HttpService> host;
        platform::Coroutine routine;
    };

    std::vector<Record> pending_;
    std::vector<Loop> loops_;
    bool initialised_ = false;
    bool listening_ = false;
    // Expires with the tracker: upload answers that arrive later are dropped.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::int64_t sequence_ = 0;
};
