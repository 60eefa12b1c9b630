#pragma once
// Handles on resources of the manager. An owning handle gives its resource back through the
// manager when it lets go, so the last holder takes the resource out of the cache; a weak handle
// only observes.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/resource/resource_data.h"
#include "base/resource/resource_manager.h"

namespace vesk {

template <class T>
class ResourceHandleBase {
    static_assert(std::is_base_of_v<ResourceData, T>, "resources derive from ResourceData");

public:
    ResourceHandleBase() = default;
    explicit ResourceHandleBase(std::shared_ptr<T> resource) : resource_(std::move(resource)) {}
    ResourceHandleBase(const ResourceHandleBase& other) : resource_(other.resource_) {}
    ResourceHandleBase(ResourceHandleBase&& other) noexcept : resource_(std::move(other.resource_)) {}
    ResourceHandleBase& operator=(const ResourceHandleBase& other) {
        if (this != &other) {
            reset();
            resource_ = other.resource_;
        }
        return *this;
    }
    ResourceHandleBase& operator=(ResourceHandleBase&& other) {
        if (this != &other) {
            reset();
            resource_ = std::move(other.resource_);
        }
        return *this;
    }
    virtual ~ResourceHandleBase() { reset(); }

    // The held resource's type code; 0 when empty.
    virtual uint32_t getType() const { return resource_ ? resource_->typeCode : 0; }
    // The held resource's state; 0 when empty.
    uint32_t getStatus() const { return resource_ ? resource_->getState() : ResourceData::kNotRequested; }

    // Gives the current resource back, then holds the manager's resource for (typeCode, path),
    // which may still be queued or loading. 1 when the handle now holds a resource.
    int Load(const char* path, uint32_t typeCode, int priority) {
        ResourceManager* manager = ResourceManager::getInstance();
        if (!manager) return 0;
        reset();
        resource_ = manager->requestResource<T>(typeCode, path, priority);
        return resource_ ? 1 : 0;
    }

    // Takes a reference to the resource held by from (a handle from a pack list). A resource of
    // another class than T leaves this handle empty. True when the handle now holds a resource.
    bool bind(const ResourceHandleBase<ResourceData>& from) {
        std::shared_ptr<T> bound = std::dynamic_pointer_cast<T>(from.shared());
        reset();
        resource_ = std::move(bound);
        return static_cast<bool>(resource_);
    }

    // Gives the resource back through the manager (just drops it when there is none).
    void reset() {
        if (!resource_) return;
        std::shared_ptr<ResourceData> reference = std::move(resource_);
        if (ResourceManager* manager = ResourceManager::getInstance()) manager->releaseResource(reference);
    }

    T* get() const { return resource_.get(); }
    T* operator->() const { return resource_.get(); }
    T& operator*() const { return *resource_; }
    const std::shared_ptr<T>& shared() const { return resource_; }
    explicit operator bool() const { return static_cast<bool>(resource_); }

private:
    std::shared_ptr<T> resource_;
};

// Observes a resource without keeping it: lock() is empty once the resource has ended.
template <class T>
class ResourceWeakHandleBase {
public:
    ResourceWeakHandleBase() = default;
    explicit ResourceWeakHandleBase(const std::shared_ptr<T>& resource) : resource_(resource) {}
    template <class U>
    explicit ResourceWeakHandleBase(const ResourceHandleBase<U>& handle) : resource_(handle.shared()) {}
    ResourceWeakHandleBase(const ResourceWeakHandleBase&) = default;
    ResourceWeakHandleBase& operator=(const ResourceWeakHandleBase&) = default;
    virtual ~ResourceWeakHandleBase() = default;

    std::shared_ptr<T> lock() const { return resource_.lock(); }
    bool expired() const { return resource_.expired(); }
    void reset() { resource_.reset(); }

private:
    std::weak_ptr<T> resource_;
};

// Makes the manager create resources of typeCode from pack records as default-constructed T.
// Does nothing while no manager exists; the first registration of a code stays.
template <class T>
void RegisterResourceDataFactory(uint32_t typeCode) {
    static_assert(std::is_base_of_v<ResourceData, T>, "resources derive from ResourceData");
    static_assert(std::is_default_constructible_v<T>, "factories make default-constructed resources");
    if (ResourceManager* manager = ResourceManager::getInstance()) {
        manager->registerFactory(typeCode,
                                 []() -> std::shared_ptr<ResourceData> { return std::make_shared<T>(); });
    }
}

}  // namespace vesk
