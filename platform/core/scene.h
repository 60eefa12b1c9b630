#pragma once
// A loaded scene as game code sees it: a small value naming one scene of the running runtime.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace platform {

class GameObject;

class Scene {
public:
    Scene() = default;
    Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    bool isValid() const { return handle_ != 0; }
    // Still loaded in the running runtime.
    bool isLoaded() const;
    std::vector<Ref<GameObject>> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    int handle_ = 0;
    std::string name_;
};

}  // namespace platform
