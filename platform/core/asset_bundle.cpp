/*
 * Reads a JSON bundle of named assets and makes each asset's objects on first request.
 * LoadFromMemory checks every entry and keeps its JSON, LoadAssetWithSubAssets turns an entry into
 * objects by its kind and remembers them, and LoadAsset builds on that. Scenes take another path:
 * they are registered with the scene manager and load by name. A request object puts the same
 * loading off to a later frame, and runs it when it is asked.
 */
#include "platform/core/asset_bundle.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/core/bundle_manifest.h"
#include "platform/core/debug.h"
#include "platform/core/document_error.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/text_asset.h"
#include "platform/core/time.h"

namespace platform {

using Json = nlohmann::ordered_json;

struct AssetBundle::Asset {
    std::string kind;
    // A copy of the entry, as the parsed document is gone once LoadFromMemory returns.
    Json entry;
    // Set at the first attempt, whether or not it succeeds.
    bool made = false;
    std::vector<Ref<Object>> objects;  // main asset, then sub-assets
};

namespace {

std::map<std::string, AssetBundle::KindFactory, std::less<>>& Kinds() {
    // Created on first use, so kinds can be registered during static initialisation.
    static std::map<std::string, AssetBundle::KindFactory, std::less<>> kinds;
    return kinds;
}

const Json& Document(const Json& entry) {
    const auto it = entry.find("document");
    if (it == entry.end() || !it->is_object()) throw std::runtime_error("no \"document\" object");
    return *it;
}

// The kinds this code makes itself. Their branches are tested before the registered factories, so
// a factory registered under one of these names does not run.
bool IsBuiltIn(std::string_view kind) {
    return kind == "text" || kind == "prefab" || kind == "asset" || kind == "scene" || kind == "manifest";
}

// Gives the object an owner and returns a plain pointer to it. The pointer stays good as the
// orphan list grows, since only the unique_ptrs move and not the objects.
Object* Keep(std::unique_ptr<Object> object, std::vector<std::unique_ptr<Object>>& orphans) {
    if (Runtime* runtime = Runtime::current()) return &runtime->adoptAsset(std::move(object));
    orphans.push_back(std::move(object));
    return orphans.back().get();
}

// Objects made while no runtime runs (tools and fuzzing) live as long as the process.
std::vector<std::unique_ptr<Object>>& Orphans() {
    static std::vector<std::unique_ptr<Object>> orphans;
    return orphans;
}

}  // namespace

void AssetBundle::RegisterKind(std::string kind, KindFactory factory) {
    Kinds()[std::move(kind)] = std::move(factory);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::string* error) {
    // Returns null and fills the error text if one is wanted; a bundle built halfway is dropped
    // with its last pointer.
    auto fail = [&](std::string why) {
        if (error) *error = "asset bundle: " + std::move(why);
        return std::shared_ptr<AssetBundle>();
    };
    // Checked before parsing, so an oversized text costs no parse.
    if (bytes.size() > kMaxBytes) return fail("larger than " + std::to_string(kMaxBytes) + " bytes");
    const Json json = Json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    const auto format = json.find("format");
    if (format == json.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return fail(std::string("format is not \"") + kFormat + "\"");
    const auto name = json.find("name");
    const auto assets = json.find("assets");
    if (name == json.end() || !name->is_string()) return fail("no bundle name");
    if (assets == json.end() || !assets->is_array()) return fail("\"assets\" is not an array");
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = name->get<std::string>();
    for (const Json& entry : *assets) {
        if (!entry.is_object()) return fail("an asset entry is not an object");
        const auto assetName = entry.find("name");
        const auto kind = entry.find("kind");
        if (assetName == entry.end() || !assetName->is_string() || assetName->get<std::string>().empty())
            return fail("an asset has no name");
        if (kind == entry.end() || !kind->is_string())
            return fail("asset " + assetName->get<std::string>() + " has no kind");
        const std::string kindName = kind->get<std::string>();
        // An unknown kind fails the whole bundle here, which is why the loading code can use the
        // found factory without a check. A custom kind must therefore be registered before the
        // bundle is loaded.
        if (!IsBuiltIn(kindName) && !Kinds().count(kindName))
            return fail("asset " + assetName->get<std::string>() + " is of the unknown kind '" + kindName +
                        "'");
        auto asset = std::make_shared<Asset>();
        asset->kind = kindName;
        asset->entry = entry;
        if (!bundle->assets_.emplace(assetName->get<std::string>(), asset).second)
            return fail("asset " + assetName->get<std::string>() + " is listed twice");
        // Keeps the listed order for the two name lists; a name enters it only together with its
        // asset.
        bundle->order_.push_back(assetName->get<std::string>());
    }
    // A scene loads by name through the scene manager while its bundle is loaded.
    if (Runtime::current()) {
        // A weak pointer, because the scene manager receives the callback, and a shared one in it
        // would keep the bundle alive for as long as the callback exists.
        std::weak_ptr<AssetBundle> weak = bundle;
        for (const std::string& scene : bundle->GetAllScenePaths()) {
            SceneManager::RegisterScene(scene, [weak, scene] {
                const auto owner = weak.lock();
                // Covers both ends of a bundle: its last owner let go, or Unload was called while
                // it is still held.
                if (!owner || owner->unloaded_) {
                    Debug::LogError("AssetBundle: scene " + scene + " belongs to a bundle that is unloaded");
                    return;
                }
                try {
                    // The lookup needs no check, as the scene's name was taken from this same
                    // bundle.
                    DocumentLoader::LoadScene(Document(owner->assets_.find(scene)->second->entry),
                                              owner->name_ + "/" + scene);
                } catch (const std::exception& e) {
                    Debug::LogError(std::string("AssetBundle: scene ") + scene + ": " + e.what());
                }
            });
        }
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const std::string& name : order_)
        if (assets_.find(name)->second->kind != "scene") names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const std::string& name : order_)
        if (assets_.find(name)->second->kind == "scene") names.push_back(name);
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    // Scenes count as contained, though the asset loading functions return nothing for them.
    return !unloaded_ && assets_.count(assetName);
}

std::vector<Object*> AssetBundle::LoadAssetWithSubAssets(std::string_view assetName,
                                                         const std::type_info& wanted) {
    std::vector<Object*> found;
    if (unloaded_) return found;
    const auto it = assets_.find(assetName);
    if (it == assets_.end() || it->second->kind == "scene") return found;
    Asset& asset = *it->second;
    if (!asset.made) {
        // Set before the work, so a failed asset is not tried again and logs its error once. A
        // request for the same asset made while it is being built finds the flag set and does not
        // start a second build.
        asset.made = true;
        const std::string documentName = name_ + "/" + std::string(assetName);
        try {
            const std::string& kind = asset.kind;
            if (kind == "text") {
                const auto text = asset.entry.find("text");
                if (text == asset.entry.end() || !text->is_string()) throw std::runtime_error("no \"text\"");
                asset.objects.emplace_back(
                    Keep(std::make_unique<TextAsset>(std::string(assetName), text->get<std::string>()),
                         Orphans()));
            } else if (kind == "prefab") {
                asset.objects.emplace_back(&DocumentLoader::LoadPrefab(Document(asset.entry), documentName));
            } else if (kind == "asset") {
                asset.objects.emplace_back(&DocumentLoader::LoadAsset(Document(asset.entry), documentName));
            } else if (kind == "manifest") {
                const auto body = asset.entry.find("manifest");
                if (body == asset.entry.end()) throw std::runtime_error("no \"manifest\"");
                std::string why;
                // The parser takes text, so the manifest's JSON is written out again; its reason
                // for a failure travels on as the exception.
                auto manifest = BundleManifest::Parse(body->dump(), &why);
                if (!manifest) throw std::runtime_error(why);
                asset.objects.emplace_back(Keep(std::move(manifest), Orphans()));
            } else {
                for (auto& object : Kinds().find(kind)->second(asset.entry, name_))
                    asset.objects.emplace_back(Keep(std::move(object), Orphans()));
            }
        } catch (const std::exception& e) {
            // All or nothing: if a later sub-asset fails, those made before it are not handed out
            // either.
            asset.objects.clear();
            Debug::LogError("AssetBundle: " + documentName + ": " + e.what());
        }
    }
    for (const Ref<Object>& object : asset.objects) {
        Object* raw = object.get();
        // The object was destroyed since it was made. It is left out and not built again, because
        // the made flag stays set.
        if (!raw) continue;
        // The actual class must match exactly, with Object standing for any. Asking for some other
        // base class does not find objects of the classes derived from it.
        if (wanted == typeid(Object) || typeid(*raw) == wanted) found.push_back(raw);
    }
    return found;
}

Object* AssetBundle::LoadAsset(std::string_view assetName, const std::type_info& wanted) {
    // Asks for all objects, so that the type test below falls on the main asset. With a living
    // main asset of type A and a sub-asset of type B, asking for B gives null here, while
    // LoadAssetWithSubAssets gives the sub-asset.
    const auto all = LoadAssetWithSubAssets(assetName, typeid(Object));
    if (all.empty()) return nullptr;
    Object* main = all.front();
    return wanted == typeid(Object) || typeid(*main) == wanted ? main : nullptr;
}

AssetBundleRequest AssetBundle::LoadAssetAsync(std::string_view assetName, const std::type_info& wanted) {
    // Needs a bundle owned by a shared_ptr, as LoadFromMemory makes it; shared_from_this throws
    // otherwise. The request then keeps the bundle alive until it has loaded.
    return AssetBundleRequest(shared_from_this(), std::string(assetName), wanted, false);
}

AssetBundleRequest AssetBundle::LoadAssetWithSubAssetsAsync(std::string_view assetName,
                                                            const std::type_info& wanted) {
    return AssetBundleRequest(shared_from_this(), std::string(assetName), wanted, true);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Only the first call counts: after Unload(false), a later Unload(true) destroys nothing.
    if (unloaded_) return;
    unloaded_ = true;
    if (unloadAllLoadedObjects) {
        for (auto& [name, asset] : assets_)
            for (const Ref<Object>& object : asset->objects) Object::Destroy(object.get());
    }
}

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name,
                                       const std::type_info& wanted, bool withSubAssets)
    : state_(std::make_shared<State>()) {
    state_->bundle = std::move(bundle);
    state_->name = std::move(name);
    // Keeping the address is enough, since type_info objects last until the program ends.
    state_->wanted = &wanted;
    state_->withSubAssets = withSubAssets;
    state_->frame = Time::frameCount();
}

bool AssetBundleRequest::isDone() const {
    if (!state_) return true;
    // Nothing loads in the background; the first question asked in a later frame does the work. A
    // request made in frame 10 answers false throughout frame 10 and loads when asked in frame 11
    // or after. If the bundle was unloaded in between, it is done with no assets.
    if (!state_->loaded && Time::frameCount() > state_->frame) {
        state_->loaded = true;
        if (state_->withSubAssets) {
            for (Object* object : state_->bundle->LoadAssetWithSubAssets(state_->name, *state_->wanted))
                state_->assets.emplace_back(object);
        } else if (Object* object = state_->bundle->LoadAsset(state_->name, *state_->wanted)) {
            state_->assets.emplace_back(object);
        }
        // The bundle is no longer needed, so a finished request does not hold it.
        state_->bundle.reset();
    }
    return state_->loaded;
}

Object* AssetBundleRequest::asset() const {
    // Asking for the asset can itself trigger the load, through isDone.
    if (!isDone() || state_->assets.empty()) return nullptr;
    return state_->assets.front().get();
}

std::vector<Object*> AssetBundleRequest::allAssets() const {
    std::vector<Object*> all;
    if (!isDone()) return all;
    // The request holds handles, so objects destroyed since the load drop out of the answer.
    for (const Ref<Object>& object : state_->assets)
        if (Object* raw = object.get()) all.push_back(raw);
    return all;
}

}  // namespace platform
