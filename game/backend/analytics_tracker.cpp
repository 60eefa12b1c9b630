#include "game/backend/analytics_tracker.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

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
