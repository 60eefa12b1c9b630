#pragma once

// The work of AssetLoadCoroutine<T>, for any asset type: an enumerator whose first step asks the
// loader for the operation and has the host run it as a nested coroutine, and whose next steps wait
// for it and then hand it to the callback. It yields at least once, so the callback never runs in the
// step that asked, even for an asset that is already there. Disposing it while it waits ends it
// without the callback.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "game/data/asset_load_operation.h"
#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class AssetLoadCoroutineBase : public platform::Enumerator {
public:
    using Callback = std::function<void(const std::shared_ptr<AssetLoadOperation>&)>;
    // Asks for the operation of (bundle name, asset name, asset type).
    using Loader = std::function<std::shared_ptr<AssetLoadOperation>(std::string_view, std::string_view,
                                                                     const std::type_info&)>;

    static constexpr int kStart = 0;
    static constexpr int kWaiting = 1;
    static constexpr int kFinished = -1;

    // Through the asset-bundle loader: the plain or the sub-asset form.
    static Loader BundleLoader(bool withSubAssets);

    bool MoveNext() override;
    // What the last step yielded: the nested run of the load.
    const platform::Coroutine& Current() const { return current_; }
    void Dispose();
    [[noreturn]] void Reset() const;

    int State() const { return state_; }
    const std::shared_ptr<AssetLoadOperation>& Operation() const { return operation_; }

protected:
    AssetLoadCoroutineBase(platform::Ref<platform::Behaviour> host, std::string bundleName,
                           std::string assetName, Callback callback, Loader loader,
                           const std::type_info& assetType);

    // Has the host run the coroutine.
    static void Run(platform::Behaviour& host, std::shared_ptr<AssetLoadCoroutineBase> coroutine);

private:
    bool Begin();
    bool Wait();

    std::string bundleName_;
    std::string assetName_;
    std::shared_ptr<AssetLoadOperation> operation_;
    Callback callback_;
    platform::Ref<platform::Behaviour> host_;
    platform::Coroutine current_;
    bool disposed_ = false;
    int state_ = kStart;
    Loader loader_;
    const std::type_info& assetType_;
    std::shared_ptr<bool> nestedDone_;
};
