#pragma once

// An asset load that finishes on a later frame than the one it was asked in. The asset is read when
// the request is first seen done, so a request that nobody polls costs nothing.

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/object.h"

namespace platform {

class ResourceRequest {
public:
    ResourceRequest() = default;
    ResourceRequest(std::string path, const std::type_info& wanted);

    bool isDone() const;
    // The loaded asset, null while not done or when nothing loadable is at the path.
    Object* asset() const;
    template <class T>
    Ref<T> assetAs() const {
        return Ref<T>(dynamic_cast<T*>(asset()));
    }
    const std::string& path() const;

private:
    struct State {
        std::string path;
        const std::type_info* wanted = nullptr;
        int frame = 0;
        bool loaded = false;
        Ref<Object> asset;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
