/*
 * Answers questions about a tree of pack lists: its state, its resource count, and the resource at
 * an index or with a name. The lookups check isSettled before touching a list's vectors, because
 * the list loader may still be filling them. Load gets new data through the manager, and when the
 * last reference to that data goes, its resources are given back.
 */
#include "base/resource/resource_list.h"

#include <cstring>

#include "base/resource/resource_manager.h"

namespace vesk {
namespace {

using Data = ResourceListData;

uint32_t resolveState(Data& list);

// A combined list's state from its parts; settled parts settle the list.
uint32_t resolveParts(Data& list) {
    // The first unsettled part ends the walk and nothing is stored, so the next poll starts over.
    // Parts that are loaded, loading and failed give kCombined until the second one loads, then
    // kFailed. Null parts are skipped, so a list without parts resolves to kLoaded.
    for (const std::shared_ptr<ResourceData>& resource : list.resources) {
        if (!resource) continue;
        const uint32_t part = resource->getState();
        if (part == ResourceData::kFailed) {
            list.setState(Data::kFailed);
            return Data::kFailed;
        }
        if (part != ResourceData::kLoaded) return Data::kCombined;
    }
    for (const std::shared_ptr<Data>& nested : list.lists) {
        if (!nested) continue;
        const uint32_t part = resolveState(*nested);
        if (part == Data::kFailed) {
            list.setState(Data::kFailed);
            return Data::kFailed;
        }
        if (part != Data::kLoaded) return Data::kCombined;
    }
    list.setState(Data::kLoaded);
    return Data::kLoaded;
}

uint32_t resolveState(Data& list) {
    const uint32_t state = list.getState();
    return state != Data::kCombined ? state : resolveParts(list);
}

unsigned countResources(const Data& list) {
    if (!list.isSettled()) return 0;
    auto count = static_cast<unsigned>(list.resources.size());
    for (const std::shared_ptr<Data>& nested : list.lists) {
        if (nested) count += countResources(*nested);
    }
    return count;
}

// index is consumed by each list passed over.
std::shared_ptr<ResourceData> findAt(const Data& list, unsigned& index) {
    if (!list.isSettled()) return {};
    if (index < list.resources.size()) return list.resources[index];
    // With 3 own resources, index 4 becomes 1 for the first nested list; if that holds one
    // resource, the next list is asked for 0.
    index -= static_cast<unsigned>(list.resources.size());
    for (const std::shared_ptr<Data>& nested : list.lists) {
        if (!nested) continue;
        if (std::shared_ptr<ResourceData> found = findAt(*nested, index)) return found;
    }
    return {};
}

std::shared_ptr<ResourceData> findNamed(const Data& list, uint32_t type, const char* name) {
    if (!list.isSettled()) return {};
    for (const std::shared_ptr<ResourceData>& resource : list.resources) {
        // Resources that failed to attach stay in the list, so a match may be in state kFailed.
        if (resource && resource->typeCode == type && std::strcmp(resource->name.c_str(), name) == 0) {
            return resource;
        }
    }
    for (const std::shared_ptr<Data>& nested : list.lists) {
        if (!nested) continue;
        if (std::shared_ptr<ResourceData> found = findNamed(*nested, type, name)) return found;
    }
    return {};
}

}  // namespace

ResourceListData::~ResourceListData() {
    if (ResourceManager* manager = ResourceManager::getInstance()) {
        for (std::shared_ptr<ResourceData>& resource : resources) manager->releaseResource(resource);
    }
}

// A combined list counts as settled while its parts still load, so the walks check each nested
// list again.
bool ResourceListData::isSettled() const {
    const uint32_t s = getState();
    return s != kQueued && s != kLoading;
}

int ResourceList::Load(const char* path, int /*flags: not used*/, int priority) {
    // Comes before the checks, so a refused Load leaves the handle empty rather than on its old
    // list.
    Release();
    ResourceManager* manager = ResourceManager::getInstance();
    if (!manager || !path) return 0;
    if (!manager->requestList(*this, path, 1, priority)) return 0;
    const uint32_t state = GetState();
    return state != kNone && state != kFailed ? 1 : 0;
}

void ResourceList::Release() {
    data_.reset();
}

// Needs data_ to be set; GetState checks that first.
uint32_t ResourceList::resolveCombined() const {
    return resolveParts(*data_);
}

unsigned ResourceList::GetResourceNum() const {
    return data_ ? countResources(*data_) : 0;
}

// The returned handle holds its own reference, so the resource outlives the list if need be.
ResourceHandleBase<ResourceData> ResourceList::GetResource(unsigned index) const {
    if (!data_) return {};
    return ResourceHandleBase<ResourceData>(findAt(*data_, index));
}

ResourceHandleBase<ResourceData> ResourceList::GetResource(uint32_t type, const char* name) const {
    if (!data_ || !name) return {};
    return ResourceHandleBase<ResourceData>(findNamed(*data_, type, name));
}

}  // namespace vesk
