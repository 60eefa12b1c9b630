#include "base/resource/resource_manager.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/resource/pack_file.h"
#include "base/resource/resource_list.h"

namespace vesk {
namespace {

// Loader threads may read it while the main thread destroys the manager.
std::atomic<ResourceManager*> g_resourceManager{nullptr};

// Both loaders: priority class 2 (nice 10), 128 KiB of stack, no name.
constexpr int kLoaderPriority = 2;
constexpr uint64_t kLoaderStackSize = 0x20000;
// How often the list loader looks at the pack file it waits for.
constexpr int32_t kPackPollMilliseconds = 8;

bool isSettled(uint32_t state) {
    return state == ResourceData::kLoaded || state == ResourceData::kFailed;
}

}  // namespace

ResourceManager* ResourceManager::getInstance() {
    return g_resourceManager.load(std::memory_order_acquire);
}

ResourceManager* ResourceManager::createInstance() {
    if (!getInstance()) g_resourceManager.store(new ResourceManager(), std::memory_order_release);
    return getInstance();
}

void ResourceManager::destroyInstance() {
    delete g_resourceManager.exchange(nullptr, std::memory_order_acq_rel);
}

ResourceManager::ResourceManager() {
    mainLock_.init();
    resourceWake_.init(0, 1);
    listWake_.init(0, 1);
    startLoader(resourceLoader_, &ResourceManager::resourceLoaderEntry);
    startLoader(listLoader_, &ResourceManager::listLoaderEntry);
}

ResourceManager::~ResourceManager() {
    // Whatever ends from here on drops its references without coming back to this manager.
    ResourceManager* self = this;
    g_resourceManager.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);

    stop_.store(true, std::memory_order_release);
    resourceWake_.post();
    listWake_.post();
    resourceLoader_.join();
    listLoader_.join();

    // Host assets released before the end still go back to the host.
    std::deque<std::shared_ptr<ResourceData>> deferred;
    {
        std::lock_guard lock(mainLock_);
        deferred.swap(deferredReleases_);
    }
    {
        std::shared_lock functions(functionLock_);
        for (const std::shared_ptr<ResourceData>& resource : deferred) {
            const int id = resource->getEngineAssetId();
            if (id >= 0 && releaseFunction_) releaseFunction_(id);
        }
    }
    deferred.clear();
    // Queued requests are never served.
    listQueue_.clear();
    resourceQueue_.clear();
    cache_.clear();
    factories_.clear();
}

void ResourceManager::setLoadFunction(LoadFunction fn) {
    std::unique_lock lock(functionLock_);
    loadFunction_ = std::move(fn);
}

void ResourceManager::setReleaseFunction(ReleaseFunction fn) {
    std::unique_lock lock(functionLock_);
    releaseFunction_ = std::move(fn);
}

void ResourceManager::registerFactory(uint32_t typeCode, Factory factory) {
    std::lock_guard lock(mainLock_);
    if (!factory) {
        factories_.erase(typeCode);
        return;
    }
    factories_.try_emplace(typeCode, std::move(factory));
}

std::shared_ptr<ResourceData> ResourceManager::default_factory_func() {
    return std::make_shared<ResourceDataGeneral>();
}

std::shared_ptr<ResourceData> ResourceManager::requestResourceWith(uint32_t typeCode, const char* path,
                                                                   int priority, Maker make) {
    if (!path) return {};
    std::lock_guard lock(mainLock_);
    if (isStopping()) return {};

    // Keyed by file name: two paths ending in the same name share one resource per type code.
    const std::string_view fullPath(path);
    const size_t slash = fullPath.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1);
    NameMap& names = cache_[typeCode];
    if (auto found = names.find(std::string(name)); found != names.end()) return found->second;

    std::shared_ptr<ResourceData> resource = make();
    resource->typeCode = typeCode;
    resource->name = name;
    if (slash != std::string_view::npos) resource->path = fullPath;
    resource->priority = priority;
    resource->setState(ResourceData::kQueued);
    names.emplace(resource->name, resource);
    resourceQueue_.emplace(priority, resource);
    resourceWake_.post();
    return resource;
}

int ResourceManager::requestList(ResourceList& list, const char* path, int packFlag, int priority) {
    if (!path || isStopping()) return 0;
    auto data = std::make_shared<ResourceListData>();
    data->name = path;
    data->pack = packFlag != 0;
    data->setState(ResourceListData::kQueued);
    // The list's previous data may end here; that takes the main lock, so not under the list lock.
    list.setData(data);
    {
        std::lock_guard lock(listLock_);
        listQueue_.emplace(priority, std::move(data));
    }
    listWake_.post();
    return 1;
}

void ResourceManager::releaseResource(std::shared_ptr<ResourceData>& resource) {
    if (!resource) return;
    // Declared before the lock, so the resource ends (when this is its last reference) unlocked.
    const std::shared_ptr<ResourceData> reference = std::move(resource);
    std::lock_guard lock(mainLock_);
    if (reference.use_count() >= 3) return;

    auto typeEntry = cache_.find(reference->typeCode);
    if (typeEntry == cache_.end()) return;
    NameMap& names = typeEntry->second;
    auto entry = names.find(reference->name);
    // Only the cached object leaves: a pack list's second object of that name must not evict it.
    if (entry == names.end() || entry->second != reference) return;
    if (reference->needsDeferredRelease()) deferredReleases_.push_back(std::move(entry->second));
    names.erase(entry);
}

void ResourceManager::update() {
    std::shared_ptr<ResourceData> resource;
    {
        std::lock_guard lock(mainLock_);
        if (deferredReleases_.empty()) return;
        resource = std::move(deferredReleases_.front());
        deferredReleases_.pop_front();
    }
    const int id = resource->getEngineAssetId();
    if (id >= 0) {
        std::shared_lock functions(functionLock_);
        if (releaseFunction_) releaseFunction_(id);
    }
}

void ResourceManager::startLoader(KV::Thread& thread, KV::ThreadEntry entry) {
    KV::ThreadParams params;
    params.entry = entry;
    params.argument = this;
    params.priority = kLoaderPriority;
    params.stackSize = kLoaderStackSize;
    thread.start(params);
}

void* ResourceManager::resourceLoaderEntry(void* self) {
    static_cast<ResourceManager*>(self)->resourceLoaderMain();
    return nullptr;
}

void* ResourceManager::listLoaderEntry(void* self) {
    static_cast<ResourceManager*>(self)->listLoaderMain();
    return nullptr;
}

void ResourceManager::resourceLoaderMain() {
    while (!isStopping()) {
        resourceWake_.wait();
        std::unique_lock lock(mainLock_);
        // One wake-up serves every request posted before it.
        while (!resourceQueue_.empty() && !isStopping()) {
            auto node = resourceQueue_.extract(resourceQueue_.begin());
            std::shared_ptr<ResourceData> resource = std::move(node.mapped());
            // Only this entry and the cache hold it: the requester has gone, so the host is not asked.
            if (resource.use_count() <= 2) {
                releaseResource(resource);
                continue;
            }
            loadQueuedResource(lock, resource);
        }
    }
}

void ResourceManager::loadQueuedResource(std::unique_lock<KV::Mutex>& lock,
                                         const std::shared_ptr<ResourceData>& resource) {
    // Empty when no load function is installed.
    std::optional<LoadResult> result;
    // The load may block until the host has the bytes: no lock of the manager is held meanwhile.
    lock.unlock();
    {
        std::shared_lock functions(functionLock_);
        if (loadFunction_) {
            resource->setState(ResourceData::kLoading);
            const std::string& path = resource->path.empty() ? resource->name : resource->path;
            try {
                result = loadFunction_(static_cast<int>(resource->typeCode), path, resource->priority);
            } catch (...) {
                // A throwing host fails its resource, not the loader.
                result = LoadResult{};
            }
        }
    }
    lock.lock();
    bool attached = false;
    if (result && !result->failed) {
        try {
            attached = resource->attach(std::move(result->bytes), result->size);
        } catch (...) {
            attached = false;
        }
    }
    resource->setState(attached ? ResourceData::kLoaded : ResourceData::kFailed);
}

void ResourceManager::listLoaderMain() {
    while (!isStopping()) {
        listWake_.wait();
        while (!isStopping()) {
            std::shared_ptr<ResourceListData> list;
            int priority = 0;
            {
                std::lock_guard lock(listLock_);
                if (listQueue_.empty()) break;
                auto node = listQueue_.extract(listQueue_.begin());
                priority = node.key();
                list = std::move(node.mapped());
            }
            // The handle that asked for it has gone: nothing to load. The data ends here, unlocked.
            if (list.use_count() == 1) continue;
            loadPackList(list, priority);
        }
    }
}

bool ResourceManager::loadPackList(const std::shared_ptr<ResourceListData>& list, int priority) {
    std::shared_ptr<ResourceDataGeneral> pack =
        requestResource<ResourceDataGeneral>(kPackFileType, list->name.c_str(), priority);
    if (!pack) {
        list->setState(ResourceListData::kFailed);
        return false;
    }
    list->setState(ResourceListData::kLoading);
    while (!isSettled(pack->getState()) && !isStopping()) KV::sleepMilliseconds(kPackPollMilliseconds);

    const bool loaded =
        pack->getState() == ResourceData::kLoaded && !isStopping() && readPackRecords(*list, *pack);
    list->setState(loaded ? ResourceListData::kLoaded : ResourceListData::kFailed);

    // The raw pack bytes go once nothing else holds them; the records have buffers of their own.
    std::shared_ptr<ResourceData> reference = std::move(pack);
    releaseResource(reference);
    return loaded;
}

bool ResourceManager::readPackRecords(ResourceListData& list, ResourceDataGeneral& pack) {
    uint8_t* image = pack.getData();
    const uint64_t size = pack.getSize();
    if (!image || !preparePackImage(image, static_cast<size_t>(size))) return false;

    PackRecordWalker walker(image, static_cast<size_t>(size));
    // A prepared image holds every counted unit, each at least kPackMinUnitLength long.
    list.resources.reserve(std::min<size_t>(walker.recordCount(), size / kPackMinUnitLength));
    bool failed = false;
    PackRecord record;
    PackRecordWalker::Status status;
    while ((status = walker.next(record)) == PackRecordWalker::Status::kRecord && !isStopping()) {
        std::shared_ptr<ResourceData> resource = makePackRecordResource(record.typeCode);
        if (!resource) {
            failed = true;
            continue;
        }
        resource->typeCode = record.typeCode;
        resource->name = record.name;
        // A record that does not inflate or fails its checksum is left out; the others still load.
        std::shared_ptr<uint8_t[]> bytes = unpackPackRecord(record);
        if (!bytes) continue;
        bool attached = false;
        try {
            attached = resource->attach(std::move(bytes), record.unpackedSize);
        } catch (...) {
            attached = false;
        }
        resource->setState(attached ? ResourceData::kLoaded : ResourceData::kFailed);
        failed = failed || !attached;
        list.resources.push_back(std::move(resource));
    }
    // A walk cut short by a broken unit or by teardown fails the list.
    if (status != PackRecordWalker::Status::kEnd) failed = true;

    // A name already cached keeps its entry; the list keeps its own object.
    std::lock_guard lock(mainLock_);
    for (const std::shared_ptr<ResourceData>& resource : list.resources) {
        if (resource->getState() == ResourceData::kLoaded) {
            cache_[resource->typeCode].try_emplace(resource->name, resource);
        }
    }
    return !failed;
}

std::shared_ptr<ResourceData> ResourceManager::makePackRecordResource(uint32_t typeCode) {
    Factory factory;
    {
        std::lock_guard lock(mainLock_);
        if (auto found = factories_.find(typeCode); found != factories_.end()) factory = found->second;
    }
    try {
        return factory ? factory() : default_factory_func();
    } catch (...) {
        return {};
    }
}

}  // namespace vesk
