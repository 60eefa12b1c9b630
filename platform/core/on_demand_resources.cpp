/*
 * Answers requests for tagged resources from the asset catalog, without fetching anything.
 * PreloadAsync settles the outcome at once, but the request reveals it only on a later frame.
 * Copies of a Request share one State, so releasing one releases them all.
 */
#include "platform/core/on_demand_resources.h"

#include <algorithm>

#include "platform/core/asset_catalog.h"
#include "platform/core/bundle_name.h"
#include "platform/core/time.h"

namespace platform {
namespace {

std::vector<std::string>& Tags() {
    static std::vector<std::string> tags;
    return tags;
}

int& Held() {
    static int held = 0;
    return held;
}

}  // namespace

OnDemandResources::Request OnDemandResources::PreloadAsync(std::string_view tag) {
    Request request;
    request.state_ = std::make_shared<Request::State>();
    request.state_->tag = std::string(tag);
    request.state_->frame = Time::frameCount();
    Tags().push_back(std::string(tag));
    std::string name(tag);
    // A tag such as "maps>north" is looked up as "maps/north".
    std::replace(name.begin(), name.end(), '>', '/');
    if (!BundleName::IsSafe(name)) {
        request.state_->error = "on-demand tag refused: " + BundleName::WhyUnsafe(name);
    } else if (!AssetCatalog::Contains(name)) {
        request.state_->error = "no on-demand resource tagged " + std::string(tag);
    }
    // A refused or unknown tag counts as held too, so failed requests also need Release.
    ++Held();
    return request;
}

bool OnDemandResources::Request::isDone() const {
    // A request made in frame 10 is done from frame 11 on; one without state counts as done.
    return !state_ || Time::frameCount() > state_->frame;
}

const std::string& OnDemandResources::Request::error() const {
    static const std::string none;
    // Also empty while the request is pending, so check isDone before reading it as success.
    return state_ && isDone() ? state_->error : none;
}

void OnDemandResources::Request::Release() {
    // The flag lets the held count drop only once per request, however often Release is called.
    if (!state_ || state_->released) return;
    state_->released = true;
    --Held();
}

bool OnDemandResources::Request::released() const {
    return !state_ || state_->released;
}

const std::vector<std::string>& OnDemandResources::requestedTags() {
    return Tags();
}

int OnDemandResources::heldRequests() {
    return Held();
}

void OnDemandResources::Reset() {
    Tags().clear();
    Held() = 0;
}

}  // namespace platform
