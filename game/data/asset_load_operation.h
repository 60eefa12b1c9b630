#pragma once

// A load of one asset, awaited as an enumerator (stepped once per frame until the asset is there) and
// read through typed getters that answer null (or nothing) until then, or for assets not of the type
// asked.

#include <vector>

#include "game/data/bundle_operation.h"
#include "platform/core/object.h"

class AssetLoadOperation : public BundleOperation {
public:
    // The loaded asset as a T; null while loading or when it is no T.
    template <class T>
    platform::Ref<T> GetAsset() const {
        return platform::Ref<T>(dynamic_cast<T*>(loadedAsset()));
    }
    // The loaded asset and its sub-assets that are a T, in order.
    template <class T>
    std::vector<platform::Ref<T>> GetAssets() const {
        std::vector<platform::Ref<T>> typed;
        for (platform::Object* object : loadedAssets())
            if (auto* t = dynamic_cast<T*>(object)) typed.emplace_back(t);
        return typed;
    }

    // Operations that only wait: the pump has nothing to drive.
    bool Update() override { return false; }
    bool IsDone() override { return !MoveNext(); }

protected:
    virtual platform::Object* loadedAsset() const = 0;
    virtual std::vector<platform::Object*> loadedAssets() const {
        platform::Object* one = loadedAsset();
        return one ? std::vector<platform::Object*>{one} : std::vector<platform::Object*>{};
    }
};
