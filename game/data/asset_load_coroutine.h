#pragma once

// A coroutine that loads one asset of type T from an asset bundle (optionally with its sub-assets) and
// hands the finished load operation to a callback. It is an enumerator: its first step asks the loader
// for the operation and has the host run it as a nested coroutine, and it yields at least once, so the
// callback never runs in the step that asked, even for an asset that is already there. Disposing it
// while it waits ends it without the callback.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "game/data/asset_bundle_loader.h"
#include "game/data/asset_load_operation.h"
#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

template <class T>
class AssetLoadCoroutine : public platform::Enumerator {
public:
    using Callback = std::function<void(const std::shared_ptr<AssetLoadOperation>&)>;
    // Asks for the operation of (bundle name, asset name, asset type).
    using Loader = std::function<std::shared_ptr<AssetLoadOperation>(std::string_view, std::string_view,
                                                                     const std::type_info&)>;

    static constexpr int kStart = 0;
    static constexpr int kWaiting = 1;
    static constexpr int kFinished = -1;

    // Loads through the asset-bundle loader, the plain or the sub-asset form.
    AssetLoadCoroutine(platform::Ref<platform::Behaviour> host, std::string bundleName, std::string assetName,
                       Callback callback, bool withSubAssets = false)
        : AssetLoadCoroutine(std::move(host), std::move(bundleName), std::move(assetName),
                             std::move(callback),
                             withSubAssets ? Loader(&AssetBundleLoader::LoadAssetWithSubAssetsAsync)
                                           : Loader(&AssetBundleLoader::LoadAssetAsync)) {}
    AssetLoadCoroutine(platform::Ref<platform::Behaviour> host, std::string bundleName, std::string assetName,
                       Callback callback, Loader loader)
        : bundleName_(std::move(bundleName)),
          assetName_(std::move(assetName)),
          callback_(std::move(callback)),
          host_(std::move(host)),
          loader_(std::move(loader)) {
        if (!callback_) throw std::invalid_argument("AssetLoadCoroutine: a callback is required");
        if (!loader_) throw std::invalid_argument("AssetLoadCoroutine: a loader is required");
    }

    // Starts a load on the host: the host runs this coroutine, which runs the load nested. `how` is
    // the sub-asset flag or a loader, as for the constructors.
    template <class... How>
    static std::shared_ptr<AssetLoadCoroutine> Start(platform::Behaviour& host, std::string bundleName,
                                                     std::string assetName, Callback callback, How&&... how) {
        auto coroutine = std::make_shared<AssetLoadCoroutine>(platform::Ref<platform::Behaviour>(&host),
                                                              std::move(bundleName), std::move(assetName),
                                                              std::move(callback), std::forward<How>(how)...);
        host.StartCoroutine(Drive(coroutine));
        return coroutine;
    }

    bool MoveNext() override {
        switch (state_) {
            case kStart:
                return Begin();
            case kWaiting:
                return Wait();
            default:
                return false;
        }
    }
    // What the last step yielded: the nested run of the load.
    const platform::Coroutine& Current() const { return current_; }
    void Dispose() {
        disposed_ = true;
        state_ = kFinished;
    }
    [[noreturn]] void Reset() const { throw std::logic_error("AssetLoadCoroutine: Reset is not supported"); }

    int State() const { return state_; }
    const std::shared_ptr<AssetLoadOperation>& Operation() const { return operation_; }

private:
    static platform::Routine Drive(std::shared_ptr<AssetLoadCoroutine> coroutine) { co_await *coroutine; }
    static platform::Routine RunNested(std::shared_ptr<AssetLoadOperation> operation,
                                       std::shared_ptr<bool> done) {
        co_await *operation;
        *done = true;
    }

    bool Begin() {
        operation_ = loader_(bundleName_, assetName_, typeid(T));
        if (!operation_) {
            state_ = kFinished;
            callback_(nullptr);
            return false;
        }
        platform::Behaviour* host = host_.get();
        if (host && host->gameObject().activeInHierarchy()) {
            nestedDone_ = std::make_shared<bool>(false);
            current_ = host->StartCoroutine(RunNested(operation_, nestedDone_));
        }
        if (!disposed_) state_ = kWaiting;
        return true;
    }

    bool Wait() {
        // Without a host to run it, the load is stepped from here.
        const bool loading = nestedDone_ ? !*nestedDone_ : operation_->MoveNext();
        if (loading) return true;
        state_ = kFinished;
        callback_(operation_);
        return false;
    }

    std::string bundleName_;
    std::string assetName_;
    std::shared_ptr<AssetLoadOperation> operation_;
    Callback callback_;
    platform::Ref<platform::Behaviour> host_;
    platform::Coroutine current_;
    bool disposed_ = false;
    int state_ = kStart;
    Loader loader_;
    std::shared_ptr<bool> nestedDone_;
};
