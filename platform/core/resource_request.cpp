/*
 * Polling drives the load: no file is read until isDone() or asset() is called on a frame after
 * the one the request was made in. Copies of a request share one state, so the asset is loaded
 * once for all of them.
 */
#include "platform/core/resource_request.h"

#include "platform/core/resources.h"
#include "platform/core/time.h"

namespace platform {

ResourceRequest::ResourceRequest(std::string path, const std::type_info& wanted)
    : state_(std::make_shared<State>()) {
    state_->path = std::move(path);
    state_->wanted = &wanted;
    state_->frame = Time::frameCount();
}

bool ResourceRequest::isDone() const {
    if (!state_) return true;
    if (!state_->loaded && Time::frameCount() > state_->frame) {
        // Set before the load, so a load that answers null still counts as done and is not tried
        // again.
        state_->loaded = true;
        state_->asset = Ref<Object>(Resources::LoadObject(state_->path, *state_->wanted));
    }
    return state_->loaded;
}

Object* ResourceRequest::asset() const { return isDone() && state_ ? state_->asset.get() : nullptr; }

const std::string& ResourceRequest::path() const {
    static const std::string none;
    return state_ ? state_->path : none;
}

ResourceRequest Resources::LoadAsync(std::string_view path, const std::type_info& wanted) {
    return ResourceRequest(std::string(path), wanted);
}

}  // namespace platform
