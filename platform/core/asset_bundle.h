#pragma once
// A bundle of the project's own bundle store (see bundle_store.md): one JSON file listing its assets
// by name and kind. Text, prefab, scriptable-object, scene and manifest assets are built in; other
// kinds (sprites and sprite sheets) are registered by the part of the runtime that owns them. Assets
// are made when first loaded and outlive the bundle's unload; a scene of a loaded bundle loads by name
// through SceneManager.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"

namespace platform {

class AssetBundle;

// An asset load of a bundle, answered on a later frame; the assets are the main asset followed by its
// sub-assets (only the main one unless asked for them), those of the wanted type.
class AssetBundleRequest {
public:
    AssetBundleRequest() = default;
    AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name, const std::type_info& wanted,
                       bool withSubAssets);
    bool isDone() const;
    Object* asset() const;
    std::vector<Object*> allAssets() const;

private:
    struct State {
        std::shared_ptr<AssetBundle> bundle;
        std::string name;
        const std::type_info* wanted = nullptr;
        bool withSubAssets = false;
        int frame = 0;
        bool loaded = false;
        std::vector<Ref<Object>> assets;
    };
    std::shared_ptr<State> state_;
};

class AssetBundle final : public std::enable_shared_from_this<AssetBundle> {
public:
    static constexpr const char* kFormat = "asset-bundle";
    static constexpr std::size_t kMaxBytes = 64u << 20;

    // Builds one asset entry: the main asset first, then its sub-assets. Throws std::runtime_error
    // with the reason for an entry it cannot read.
    using KindFactory = std::function<std::vector<std::unique_ptr<Object>>(
        const nlohmann::ordered_json& entry, const std::string& bundleName)>;
    static void RegisterKind(std::string kind, KindFactory factory);

    // None, with the reason in `error`, for bytes that are not a bundle (not JSON, wrong format, an
    // asset without a name or of an unknown kind, a name listed twice).
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::string* error);

    const std::string& name() const { return name_; }
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view assetName) const;

    // The asset as `wanted` (null when absent or of another type); sub-assets as well.
    Object* LoadAsset(std::string_view assetName, const std::type_info& wanted);
    std::vector<Object*> LoadAssetWithSubAssets(std::string_view assetName, const std::type_info& wanted);
    AssetBundleRequest LoadAssetAsync(std::string_view assetName, const std::type_info& wanted);
    AssetBundleRequest LoadAssetWithSubAssetsAsync(std::string_view assetName, const std::type_info& wanted);

    // Forgets the bundle's table (its scenes no longer load); with unloadAllLoadedObjects false the
    // assets already made stay alive.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return unloaded_; }

private:
    struct Asset;
    std::vector<std::unique_ptr<Object>>* make(std::string_view assetName);

    std::string name_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
    std::vector<std::string> order_;
    bool unloaded_ = false;
};

}  // namespace platform
