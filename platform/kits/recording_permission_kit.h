#pragma once
// A permission kit for tests and the headless game: permissions granted up front answer at once;
// requests for others wait until Answer grants or denies them.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/kits/permission_kit.h"

namespace platform::kits {

class RecordingPermissionKit final : public PermissionKit {
public:
    void Grant(const std::string& permission) { granted_.insert(permission); }
    bool HasPermission(const std::string& permission) const override {
        return granted_.count(permission) != 0;
    }
    void RequestPermission(const std::string& permission,
                           std::shared_ptr<PermissionCallbackBase> callback) override {
        requests_.push_back(permission);
        pending_.emplace_back(permission, std::move(callback));
    }

    // Answers the oldest pending request; false when none is pending.
    bool Answer(bool grant) {
        if (pending_.empty()) return false;
        auto [permission, callback] = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (grant) {
            granted_.insert(permission);
            callback->OnGranted(permission);
        } else {
            callback->OnDenied(permission);
        }
        return true;
    }
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    std::set<std::string> granted_;
    std::vector<std::string> requests_;
    std::vector<std::pair<std::string, std::shared_ptr<PermissionCallbackBase>>> pending_;
};

}  // namespace platform::kits
