#pragma once

// A load of one asset, awaited as an enumerator (stepped once per frame until the asset is there) and
// read through a typed getter that answers null until then, or when the asset is not of the type asked.

#include "platform/core/async_operation.h"
#include "platform/core/object.h"

class AssetLoadOperation : public platform::Enumerator {
public:
    // The loaded asset as a T; null while loading or when it is no T.
    template <class T>
    platform::Ref<T> GetAsset() const {
        return platform::Ref<T>(dynamic_cast<T*>(loadedAsset()));
    }

protected:
    virtual platform::Object* loadedAsset() const = 0;
};
