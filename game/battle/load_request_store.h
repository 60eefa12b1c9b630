#pragma once
// The engine objects and stage scenes the host keeps for the engine, under the int handles it hands
// out in their place. Handles come from one counter for every store of the process; after the
// largest int it goes on from 0, skipping handles still filed. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/object.h"

class LoadRequestStore {
public:
    static int32_t HandleCounter;

    int32_t AddAsset(const platform::Ref<platform::Object>& asset);
    int32_t AddScene(std::string sceneName);
    // None for a handle that files no asset (or whose asset was destroyed).
    platform::Ref<platform::Object> GetAsset(int32_t handle) const;
    // An asset is forgotten; a scene starts unloading (without waiting) and is forgotten; a handle
    // that files nothing does nothing.
    void Release(int32_t handle);

    bool HasScene(int32_t handle) const { return scenes_.contains(handle); }
    std::size_t Count() const { return assets_.size() + scenes_.size(); }

private:
    int32_t NextHandle();

    std::map<int32_t, platform::Ref<platform::Object>> assets_;
    std::map<int32_t, std::string> scenes_;
};
