#include "game/backend/analytics_tracker.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "game/backend/analytics/http_service.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"

namespace {
// The HTTP service's log lines are not kept.
void Discard(const std::string&) {}
}  // namespace

AnalyticsTracker::~AnalyticsTracker() {
    for (const Loop& loop : loops_) {
        if (loop.host) loop.host->StopCoroutine(loop.routine);
    }
    if (listening_) {
        MessageHub::RemoveListener<AnalyticsHandshake>(
            HttpService::kHandshakeCompletedEvent,
            MessageCallback<AnalyticsHandshake>(this, &AnalyticsTracker::OnHandshakeCompleted));
    }
}

void AnalyticsTracker::Init(const std::string& endpointUrl, std::int32_t diagnostic) {
    if (initialised_) return;
    HttpService& http = HttpService::Instance();
    MessageHub::AddListener<AnalyticsHandshake>(
        HttpService::kHandshakeCompletedEvent,
        MessageCallback<AnalyticsHandshake>(this, &AnalyticsTracker::OnHandshakeCompleted));
    listening_ = true;
    checkTarget = endpointUrl;
    keepOnBadRequest = diagnostic != 0;
    if (!availabilityCheck) {
        availabilityCheck = [](const std::string& target) {
            if (HttpService* service = ServiceLocator::Find<HttpService>())
                service->Init(true, target, &Discard);
        };
    }
    initialised_ = true;
    http.Init(false, endpointUrl, &Discard);
}

void AnalyticsTracker::OnHandshakeCompleted(const AnalyticsHandshake& handshake) {
    currentDelay = initialDelay = static_cast<float>(handshake.UploadInterval);
    DebugLog::Log("AnalyticsTracker: uploads every " + std::to_string(handshake.UploadInterval) + " s");
    if (HttpService* http = ServiceLocator::Find<HttpService>()) StartUploadLoop(*http);
}

void AnalyticsTracker::StartUploadLoop(HttpService& http) {
    std::erase_if(loops_, [](const Loop& loop) { return !loop.host; });
    const platform::Coroutine routine = http.StartCoroutine(UploadLoop(platform::Ref<HttpService>(&http)));
    if (routine.isValid()) loops_.push_back({platform::Ref<HttpService>(&http), routine});
}

platform::Routine AnalyticsTracker::UploadLoop(platform::Ref<HttpService> http) {
    while (http && http->State == 2) {
        TryUpload(*http);
        co_await platform::WaitForSeconds(currentDelay);
    }
}

void AnalyticsTracker::TryUpload(HttpService& http) {
    if (http.State == 2 && currentDelay > 0.0f) Upload(http);
}

std::string AnalyticsTracker::BatchJson(const std::vector<Record>& batch) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Record& record : batch) {
        array.push_back({{"EventName", record.name}, {"Payload", record.json}, {"Type", record.type}});
    }
    return array.dump();
}

void AnalyticsTracker::Upload(HttpService& http) {
    if (pending_.empty()) return;
    const std::size_t count = std::min(kBatchSize, pending_.size());
    auto batch = std::make_shared<const std::vector<Record>>(pending_.begin(), pending_.begin() + count);
    sending = true;
    // The answer may come after the tracker is gone.
    const std::weak_ptr<const bool> alive = alive_;
    http.PostJson(
        BatchJson(*batch),
        [this, alive, batch](const std::string&) {
            if (!alive.expired()) OnUploadSucceeded(*batch);
        },
        [this, alive](const std::string& error) {
            if (!alive.expired()) OnUploadFailed(error);
        });
    // Without a session or with another upload under way nothing was sent and no answer comes.
    if (!http.IsUploading) sending = false;
}

void AnalyticsTracker::Track(const std::string& name, const std::string& json, std::int32_t type) {
    pending_.push_back({name, json, type, ++sequence_});
}

void AnalyticsTracker::OnUploadSucceeded(const std::vector<Record>& batch) {
    std::unordered_set<std::int64_t> sent;
    for (const Record& record : batch) sent.insert(record.sequence);
    std::vector<Record> kept;
    for (Record& record : pending_) {
        if (!sent.count(record.sequence)) kept.push_back(std::move(record));
    }
    pending_ = std::move(kept);
    currentDelay = initialDelay;
    sending = false;
}

void AnalyticsTracker::OnUploadFailed(const std::string& errorText) {
    const int status = StatusOf(errorText);
    if (failureCount < INT32_MAX) ++failureCount;
    currentDelay = DelayAfter(failureCount);
    if (status == 500 || status == 502 || status == 504) return;
    if (status == 400) {
        if (!keepOnBadRequest) pending_.clear();
        return;
    }
    if (availabilityCheck) availabilityCheck(checkTarget);
}

int AnalyticsTracker::StatusOf(const std::string& errorText) {
    if (errorText.size() < kStatusOffset + kStatusLength) return kDefaultStatus;
    const std::string digits = errorText.substr(kStatusOffset, kStatusLength);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return kDefaultStatus;
    }
    const int status = std::stoi(digits);
    // Only the codes HTTP defines count as a status.
    return status >= 100 && status <= 599 ? status : kDefaultStatus;
}

float AnalyticsTracker::DelayAfter(std::int32_t failures) {
    if (failures <= 0) return 0.0f;
    // From 10 failures on the rule is past the cap already.
    if (failures >= 10) return kMaxDelaySeconds;
    return std::min(kMaxDelaySeconds, (std::ldexp(1.0f, failures) - 1.0f) * 0.5f);
}
