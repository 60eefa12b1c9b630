#pragma once
// The engine's single owner of loaded data: a cache of typed resources keyed by type code and name,
// filled by two loader threads. The resource loader fetches single resources through the load
// function that the engine installs from the host interface; the list loader turns pack files into
// pack lists. The main thread requests, polls states, releases, and once per engine update hands
// one released host asset back to the host.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "base/ext_interface.h"
#include "base/resource/resource_data.h"
#include "base/sys/thread.h"

namespace vesk {

class ResourceList;
struct ResourceListData;

// Type codes: up to four characters, the first in the highest byte ("DRP" is 0x44525000).
constexpr uint32_t makeTypeCode(const char* s) {
    uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
        code <<= 8;
        if (s[0] != '\0') code |= static_cast<uint8_t>(*s++);
    }
    return code;
}
constexpr uint32_t kPackFileType = makeTypeCode("DRP");

class ResourceManager {
public:
    using LoadFunction = std::function<LoadResult(int typeCode, const std::string& path, int priority)>;
    using ReleaseFunction = std::function<void(int hostAssetId)>;
    using Factory = std::function<std::shared_ptr<ResourceData>()>;

    // The global manager; null when none exists.
    static ResourceManager* getInstance();
    // Creates the global manager when absent and returns it.
    static ResourceManager* createInstance();
    static void destroyInstance();

    // Starts both loader threads.
    ResourceManager();
    // Stops and joins the loaders (a load call in progress is waited for), then hands the deferred
    // releases still queued to the release function.
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Both setters return only once no loader thread is inside the previous function.
    void setLoadFunction(LoadFunction fn);
    void setReleaseFunction(ReleaseFunction fn);

    // The first registration of a code stays; an empty factory removes the code's factory.
    void registerFactory(uint32_t typeCode, Factory factory);
    // The class of pack records whose type code has no factory.
    static std::shared_ptr<ResourceData> default_factory_func();

    // The cached resource of (code, file name of path), or a new T queued for the resource loader.
    // Empty when stopping, for a null path, or when the cached resource is not a T.
    template <class T>
    std::shared_ptr<T> requestResource(uint32_t typeCode, const char* path, int priority) {
        static_assert(std::is_base_of_v<ResourceData, T>, "resources derive from ResourceData");
        return std::dynamic_pointer_cast<T>(requestResourceWith(typeCode, path, priority, &makeResource<T>));
    }
    // 1 when queued (the list now refers to new data), 0 for a null path or a stopping manager.
    int requestList(ResourceList& list, const char* path, int packFlag, int priority);
    // Gives one reference back; the reference is empty afterwards. The last holder besides the cache
    // takes the resource out of the cache (to the deferred-release queue when it asks for that).
    void releaseResource(std::shared_ptr<ResourceData>& resource);
    // Main thread, once per engine update: hands at most one deferred release to the host.
    void update();

    bool isStopping() const { return stop_.load(std::memory_order_acquire); }

private:
    using Maker = std::shared_ptr<ResourceData> (*)();
    using NameMap = std::unordered_map<std::string, std::shared_ptr<ResourceData>>;

    // An abstract T (a handle of any class) gets the default class when nothing is cached.
    template <class T>
    static std::shared_ptr<ResourceData> makeResource() {
        if constexpr (std::is_abstract_v<T>) {
            return default_factory_func();
        } else {
            return std::make_shared<T>();
        }
    }

    std::shared_ptr<ResourceData> requestResourceWith(uint32_t typeCode, const char* path, int priority,
                                                      Maker make);
    std::shared_ptr<ResourceData> makePackRecordResource(uint32_t typeCode);
    void startLoader(KV::Thread& thread, KV::ThreadEntry entry);
    static void* resourceLoaderEntry(void* self);
    static void* listLoaderEntry(void* self);
    void resourceLoaderMain();
    void loadQueuedResource(std::unique_lock<KV::Mutex>& lock, const std::shared_ptr<ResourceData>& resource);
    void listLoaderMain();
    bool loadPackList(const std::shared_ptr<ResourceListData>& list, int priority);
    bool readPackRecords(ResourceListData& list, ResourceDataGeneral& pack);

    LoadFunction loadFunction_;
    ReleaseFunction releaseFunction_;
    // Held shared by whoever calls a function, exclusively by the setters.
    mutable std::shared_mutex functionLock_;

    // Guarded by the main lock.
    std::unordered_map<uint32_t, Factory> factories_;
    std::unordered_map<uint32_t, NameMap> cache_;
    std::multimap<int, std::shared_ptr<ResourceData>> resourceQueue_;
    std::deque<std::shared_ptr<ResourceData>> deferredReleases_;
    KV::Mutex mainLock_;

    // Never held together with the main lock.
    std::mutex listLock_;
    std::multimap<int, std::shared_ptr<ResourceListData>> listQueue_;

    KV::Semaphore resourceWake_;
    KV::Semaphore listWake_;
    std::atomic<bool> stop_{false};
    KV::Thread resourceLoader_;
    KV::Thread listLoader_;
};

}  // namespace vesk
