/*
 * Loads asset bundles by name together with their dependencies and counts the references to them.
 * A request goes through RemapVariant, LoadBundle and StartBundleLoad, which queue a fetch; the
 * operation the caller gets is queued behind it. Update, driven by the pump component, polls the
 * queue and files each finished fetch as a loaded bundle or an error. A source must be chosen
 * before Initialize, and the manifest must be set before other bundles load, because it supplies
 * variants, dependencies and digests. All methods share one State without locking, so they belong
 * on one thread.
 */
#include "game/data/asset_bundle_loader.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "game/data/asset_bundle_loader_pump.h"
#include "game/data/asset_bundle_platform.h"
#include "game/data/bundle_fetch_operation.h"
#include "game/data/bundle_sub_assets_load.h"
#include "game/data/catalog_bundle_open.h"
#include "game/data/on_demand_bundle_fetch.h"
#include "game/data/web_bundle_fetch.h"
#include "platform/core/bundle_cache.h"
#include "platform/core/bundle_name.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/runtime.h"
#include "platform/core/text_asset.h"
#include "platform/net/bundle_download.h"
#include "platform/net/url_parts.h"
#include "platform/render/sprite.h"

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct State {
    BundleLogMode logMode = BundleLogMode::All;
    std::string baseDownloadingUrl;
    std::vector<std::string> activeVariants;
    std::unique_ptr<platform::BundleManifest> manifest;
    // Keyed by the name the fetch was started with, variant included. std::less<> allows lookup by
    // string_view without building a string.
    std::map<std::string, std::shared_ptr<LoadedBundle>, std::less<>> loadedBundles;
    // An error stays until the same bundle is requested again. GetLoadedBundle also reports it for
    // bundles that depend on the failed one.
    std::map<std::string, std::string, std::less<>> downloadErrors;
    // Names whose fetch is still queued; a name listed here is not fetched a second time.
    std::vector<std::string> downloadingBundles;
    // Holds fetches and the operations waiting on them, in the order they were started and are
    // polled.
    std::vector<std::shared_ptr<BundleOperation>> inProgress;
    // Remapped dependency names by bundle, recorded when its load starts, read to decide whether
    // it is ready and again to release them.
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies;
    // Each handler is paired with an id because std::function objects cannot be compared for
    // removal.
    std::vector<std::pair<int, AssetBundleLoader::BaseUrlOverride>> overrides;
    int nextOverride = 1;
    platform::Ref<AssetBundleLoaderPump> pump;

    std::string manifestHost;
    // Starts with the same value as debugBuild but is set separately: SetDebugBuild(false) leaves
    // this as it was.
    bool allowLoopbackHttp = kDebugBuild;
    // Given to the manifest's own download, since no manifest is there yet to list a digest for
    // it.
    std::string pinnedManifestDigest;
    bool debugBuild = kDebugBuild;
    std::filesystem::path cacheRoot;
    std::filesystem::path streamingAssets;
};

// A function-local static is constructed on first use, so the setters work even when called during
// another file's static initialization.
State& S() {
    static State state;
    return state;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so a char above 127 has to pass
    // through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// For two spaces, "ab" and a newline, first is 2 and the last kept position is 3, so 3 - 2 + 1 = 2
// characters remain. Text of blanks alone gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// (scheme, host) of an absolute URL, lower-cased; empty when it is none.
std::pair<std::string, std::string> SchemeAndHost(const std::string& url) {
    platform::net::UrlParts parts = platform::net::SchemeAndHost(url);
    return {std::move(parts.scheme), std::move(parts.host)};
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Forwards the component's update to the loader; queued operations advance only through this call
// or a direct one.
void AssetBundleLoaderPump::Update() {
    AssetBundleLoader::Update();
}

BundleLogMode AssetBundleLoader::get_LogMode() {
    return S().logMode;
}
void AssetBundleLoader::set_LogMode(BundleLogMode mode) {
    S().logMode = mode;
}
const std::string& AssetBundleLoader::get_BaseDownloadingUrl() {
    return S().baseDownloadingUrl;
}
void AssetBundleLoader::set_BaseDownloadingUrl(std::string url) {
    S().baseDownloadingUrl = std::move(url);
}

// Ids count up from 1 and are not reused until Reset. Handlers are asked in the order they were
// added.
int AssetBundleLoader::add_BaseUrlOverride(BaseUrlOverride handler) {
    const int id = S().nextOverride++;
    S().overrides.emplace_back(id, std::move(handler));
    return id;
}

void AssetBundleLoader::remove_BaseUrlOverride(int id) {
    auto& list = S().overrides;
    list.erase(
        std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }),
        list.end());
}

const std::vector<std::string>& AssetBundleLoader::get_ActiveVariants() {
    return S().activeVariants;
}
// The order is the preference: RemapVariant picks the candidate whose variant stands earliest in
// this list.
void AssetBundleLoader::set_ActiveVariants(std::vector<std::string> variants) {
    S().activeVariants = std::move(variants);
}

// Null drops the manifest; bundles already loaded stay, but LoadBundle then refuses everything
// except a manifest bundle.
void AssetBundleLoader::SetManifest(const platform::BundleManifest* manifest) {
    if (!manifest) {
        S().manifest.reset();
        return;
    }
    // A copy keeps the manager's manifest whatever happens to the asset.
    S().manifest = manifest->Clone();
}

bool AssetBundleLoader::get_IsManifestLoaded() {
    return S().manifest != nullptr;
}
// The pointer is valid only until the next SetManifest or Reset, and null before a manifest is
// set.
const platform::BundleManifest* AssetBundleLoader::Manifest() {
    return S().manifest.get();
}

std::vector<std::string> AssetBundleLoader::GetAllBundleNames() {
    return S().manifest ? S().manifest->GetAllAssetBundles() : std::vector<std::string>{};
}

// Lower-cased because ManifestUrlRefusal compares it with a lower-cased host by plain equality.
void AssetBundleLoader::SetManifestHost(std::string host) {
    S().manifestHost = Lower(std::move(host));
}
void AssetBundleLoader::SetAllowLoopbackHttp(bool allow) {
    S().allowLoopbackHttp = allow;
}
void AssetBundleLoader::SetPinnedManifestDigest(std::string sha256) {
    S().pinnedManifestDigest = std::move(sha256);
}
void AssetBundleLoader::SetDebugBuild(bool debug) {
    S().debugBuild = debug;
}
void AssetBundleLoader::SetCacheRoot(std::filesystem::path root) {
    S().cacheRoot = std::move(root);
}
void AssetBundleLoader::SetStreamingAssetsPath(std::filesystem::path path) {
    S().streamingAssets = std::move(path);
}

// An explicit root wins over the runtime's data directory. With neither, the path is empty and
// StartBundleLoad downloads without a cache.
std::filesystem::path AssetBundleLoader::CacheRoot() {
    if (!S().cacheRoot.empty()) return S().cacheRoot;
    if (platform::Runtime* runtime = platform::Runtime::current())
        return runtime->dataDirectory() / "bundles";
    return {};
}

// Errors are written in every log mode; warnings and information only in BundleLogMode::All.
void AssetBundleLoader::Log(BundleLogLevel level, std::string_view text) {
    const std::string message = kLogPrefix + std::string(text);
    if (level == BundleLogLevel::Error) {
        platform::Debug::LogError(message);
    } else if (S().logMode == BundleLogMode::All) {
        if (level == BundleLogLevel::Warning) {
            platform::Debug::LogWarning(message);
        } else {
            platform::Debug::Log(message);
        }
    }
}

// Uses the configured path, else the "streaming" folder beside the resource root. If the absolute
// path cannot be formed, the path is used as it stands.
std::string AssetBundleLoader::GetStreamingAssetsUrl() {
    std::filesystem::path path = S().streamingAssets;
    if (path.empty()) {
        if (platform::Runtime* runtime = platform::Runtime::current())
            path = runtime->resourceRoot().parent_path() / "streaming";
    }
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    std::string text = (ec ? path : absolute).generic_string();
    // generic_string converts backslashes only where the platform treats them as separators; this
    // covers the rest.
    std::replace(text.begin(), text.end(), '\\', '/');
    return kLocalFilePrefix + text;
}

// The root and a non-empty relative part each get a closing slash, so a bundle name can be
// appended directly: "packs" ends the address in "/packs/".
void AssetBundleLoader::SetSourceDirectory(std::string_view relativePath) {
    std::string root = GetStreamingAssetsUrl();
    if (root.empty() || root.back() != '/') root += '/';
    std::string relative(relativePath);
    if (!relative.empty() && relative.back() != '/') relative += '/';
    if (!root.empty() && root.front() == '/') root = kLocalFilePrefix + root;
    S().baseDownloadingUrl = root + relative;
}

void AssetBundleLoader::SetSourceUrl(std::string_view absoluteUrl) {
    std::string url(absoluteUrl);
    if (url.empty() || url.back() != '/') url += '/';
    S().baseDownloadingUrl = url;
    const auto [scheme, host] = SchemeAndHost(url);
    // The first web source also becomes the manifest host if none is set. A later source on
    // another host does not change it, so an HTTPS manifest from there is refused until
    // SetManifestHost is called.
    if ((scheme == "https" || scheme == "http") && S().manifestHost.empty()) S().manifestHost = host;
}

void AssetBundleLoader::SetDevelopmentServer() {
    if (!S().debugBuild) {
        Log(BundleLogLevel::Error, "the development server is used by debug builds only");
        return;
    }
    const auto text = platform::Resources::Load<platform::TextAsset>(kDevelopmentServerResource);
    // Trimmed so that a line break at the end of the text resource does not become part of the
    // URL. When nothing remains, the earlier source is kept.
    const std::string url = text ? Trim(text->text()) : std::string();
    if (url.empty()) {
        Log(BundleLogLevel::Error,
            std::string("no development server URL in the resource ") + kDevelopmentServerResource);
        return;
    }
    SetSourceUrl(url);
}

// The first handler that returns a value decides, even if that value is empty text; nullopt passes
// the question on. The base URL is used when no handler answers.
std::string AssetBundleLoader::GetBaseUrl(const std::string& bundleName) {
    const auto handlers = S().overrides;  // a handler may change the chain
    for (const auto& [id, handler] : handlers) {
        if (!handler) continue;
        if (auto url = handler(bundleName)) return *url;
    }
    return S().baseDownloadingUrl;
}

bool AssetBundleLoader::UsesExternalVariants(const std::string& bundleName) {
    const std::string url = Lower(GetBaseUrl(bundleName));
    return url.starts_with(kCatalogPrefix) || url.starts_with(kOnDemandPrefix);
}

// Chooses which variant of a bundle to load; everything after the first dot in the given name is
// ignored. With active variants {"sd", "hd"} and candidates heroes.hd and heroes.sd, the
// preferences are 1 and 0, so heroes.sd is chosen, even if heroes.hd was asked for. A bundle
// without variants keeps its name.
std::string AssetBundleLoader::RemapVariant(std::string_view name) {
    std::string original(name);
    if (!S().manifest) {
        Log(BundleLogLevel::Error, "remapping " + original + " before the manifest is loaded");
        return original;
    }
    const std::vector<std::string> candidates = S().manifest->GetAllAssetBundlesWithVariant();
    const std::string base = original.substr(0, original.find('.'));
    // Sources with these prefixes are asked for the bare name, so no variant from the manifest is
    // attached.
    if (UsesExternalVariants(base)) return base;
    int best = INT_MAX;
    int bestIndex = -1;
    const auto& active = S().activeVariants;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::string& candidate = candidates[i];
        const auto dot = candidate.find('.');
        if (candidate.substr(0, dot) != base) continue;
        const auto nextDot = candidate.find('.', dot + 1);
        // The variant is the text between the first and second dots: in "heroes.hd.x" the dots are
        // at 6 and 9, so 9 - 6 - 1 = 2 characters, "hd".
        const std::string variant =
            candidate.substr(dot + 1, nextDot == std::string::npos ? nextDot : nextDot - dot - 1);
        const auto found = std::find(active.begin(), active.end(), variant);
        // An inactive variant ranks behind every active one but still below the starting INT_MAX,
        // so it can be chosen when nothing better exists.
        const int preference = found == active.end() ? INT_MAX - 1 : static_cast<int>(found - active.begin());
        // Strictly less, so among equal candidates the first in manifest order is kept.
        if (preference < best) {
            best = preference;
            bestIndex = static_cast<int>(i);
        }
    }
    if (bestIndex < 0) return original;
    if (best == INT_MAX - 1)
        Log(BundleLogLevel::Warning, "no active variant; choosing " + candidates[bestIndex]);
    return candidates[bestIndex];
}

// Has three outcomes: the bundle when it and its recorded dependencies are loaded; null with error
// set when one of them failed; null with error untouched when something is not loaded yet. Pass an
// empty error string to tell the last two apart.
std::shared_ptr<LoadedBundle> AssetBundleLoader::GetLoadedBundle(std::string_view name, std::string& error) {
    auto& s = S();
    if (const auto failed = s.downloadErrors.find(name); failed != s.downloadErrors.end()) {
        error = failed->second;
        return nullptr;
    }
    const auto loaded = s.loadedBundles.find(name);
    if (loaded == s.loadedBundles.end()) return nullptr;
    const auto deps = s.dependencies.find(name);
    // No record means the manifest listed no dependencies, so the bundle alone is enough.
    if (deps == s.dependencies.end()) return loaded->second;
    for (const std::string& dep : deps->second) {
        if (const auto failed = s.downloadErrors.find(dep); failed != s.downloadErrors.end()) {
            error = failed->second;
            return nullptr;
        }
        if (!s.loadedBundles.count(dep)) return nullptr;
    }
    return loaded->second;
}

// Looks at the exact name only: it does no variant remapping and does not consider dependencies,
// so true does not mean GetLoadedBundle would return the bundle.
bool AssetBundleLoader::IsBundleLoaded(std::string_view name) {
    return S().loadedBundles.count(name) > 0;
}

// The manifest bundle is named after the platform.
std::shared_ptr<ManifestLoad> AssetBundleLoader::Initialize() {
    return Initialize(AssetBundlePlatform::GetPlatformName());
}

// Does nothing while a pump exists, so Initialize can be repeated. The object is kept across scene
// changes because loads may outlast the scene that began them.
void AssetBundleLoader::EnsurePump() {
    if (S().pump) return;
    auto object = platform::GameObject::Create(kPumpObjectName);
    platform::Object::DontDestroyOnLoad(object.get());
    S().pump = object->AddComponent<AssetBundleLoaderPump>();
}

std::shared_ptr<ManifestLoad> AssetBundleLoader::Initialize(const std::string& manifestBundleName) {
    platform::Sprite::RegisterAssetKinds();
    EnsurePump();
    // The manifest's name is not remapped, since remapping needs the manifest. The fetch is queued
    // before the ManifestLoad, so Update polls it first.
    LoadBundle(manifestBundleName, true);
    auto operation = std::make_shared<ManifestLoad>(manifestBundleName);
    S().inProgress.push_back(operation);
    return operation;
}

// Expects a name that has already been remapped. Without a manifest it logs an error and starts
// nothing, unless the manifest bundle itself is being loaded.
void AssetBundleLoader::LoadBundle(const std::string& name, bool isManifest) {
    Log(BundleLogLevel::Info,
        std::string("loading ") + (isManifest ? "the manifest bundle " : "bundle ") + name);
    if (!isManifest && !S().manifest) {
        Log(BundleLogLevel::Error, "load the manifest first: call AssetBundleLoader::Initialize");
        return;
    }
    const bool alreadyProcessed = StartBundleLoad(name, isManifest);
    // Dependencies are started only by the call that started the fetch. The manifest bundle is
    // left out because its dependencies could not be looked up yet.
    if (!alreadyProcessed && !isManifest) LoadDependencies(name);
}

// Returns the reason for a refusal, or empty text when the URL may be used. Local files pass;
// HTTPS passes only for the configured host, so it is always refused while none is set; plain HTTP
// passes only for a loopback host while that is allowed.
std::string AssetBundleLoader::ManifestUrlRefusal(const std::string& url) {
    const std::string lower = Lower(url);
    if (lower.starts_with(kLocalFilePrefix)) return {};
    const auto [scheme, host] = SchemeAndHost(url);
    if (scheme == "https") {
        if (!S().manifestHost.empty() && host == S().manifestHost) return {};
        return "the manifest is fetched only from the configured host";
    }
    if (scheme == "http" && S().allowLoopbackHttp && platform::net::IsLoopbackHost(host)) return {};
    return "the manifest is fetched only over HTTPS from the configured host";
}

// Returns true when no fetch had to be started and false when one was queued. Refusals are queued
// too, as downloads that have already failed, so they reach callers through Update and
// downloadErrors like any other failure.
bool AssetBundleLoader::StartBundleLoad(const std::string& name, bool isManifest) {
    auto& s = S();
    if (const auto loaded = s.loadedBundles.find(name); loaded != s.loadedBundles.end()) {
        ++loaded->second->referenceCount;
        return true;
    }
    if (Contains(s.downloadingBundles, name)) return true;
    // A new request after a failed download starts over.
    s.downloadErrors.erase(name);
    std::shared_ptr<BundleOperation> fetch;
    const std::string baseUrl = GetBaseUrl(name);
    const std::string lower = Lower(baseUrl);
    // Stays ahead of the source branches so that a refused name never reaches a store, the catalog
    // or a URL.
    if (const std::string why = platform::BundleName::WhyUnsafe(name); !why.empty()) {
        fetch = std::make_shared<WebBundleFetch>(
            name, platform::net::BundleDownload::Failed(name, baseUrl, "name refused: " + why));
    } else if (lower.starts_with(kOnDemandPrefix)) {
        Log(BundleLogLevel::Info, "requesting " + name + " from the on-demand store");
        fetch = std::make_shared<OnDemandBundleFetch>(name);
    } else if (lower.starts_with(kCatalogPrefix)) {
        Log(BundleLogLevel::Info, "opening " + name + " from the asset catalog");
        fetch = std::make_shared<CatalogBundleOpen>(name);
    } else {
        std::string url = baseUrl;
        if (url.empty() || url.back() != '/') url += '/';
        url += name;
        std::shared_ptr<platform::net::BundleDownload> download;
        if (isManifest) {
            if (const std::string why = ManifestUrlRefusal(url); !why.empty()) {
                download = platform::net::BundleDownload::Failed(name, url, why);
            } else {
                // The manifest is downloaded without a cache, so nullopt is passed in its place.
                download = std::make_shared<platform::net::BundleDownload>(name, url, s.pinnedManifestDigest,
                                                                           std::nullopt);
            }
        } else {
            const std::string digest = s.manifest ? s.manifest->GetBundleDigest(name) : std::string();
            // A bundle is requested from the network only with a digest from the manifest to hand
            // to the download.
            if (digest.empty()) {
                download =
                    platform::net::BundleDownload::Failed(name, url, "the manifest lists no digest of it");
            } else {
                const auto root = CacheRoot();
                std::optional<platform::BundleCache> cache;
                if (!root.empty()) cache.emplace(root);
                download = std::make_shared<platform::net::BundleDownload>(name, url, digest, cache);
            }
        }
        fetch = std::make_shared<WebBundleFetch>(name, std::move(download));
    }
    // Both lists must be extended together. A name in downloadingBundles without a queued fetch
    // would never be removed, and every later request for it would start nothing.
    s.inProgress.push_back(std::move(fetch));
    s.downloadingBundles.push_back(name);
    return false;
}

// Starts each dependency with StartBundleLoad, which does not look further, so the manifest's list
// has to include indirect dependencies already.
void AssetBundleLoader::LoadDependencies(const std::string& name) {
    auto& s = S();
    if (!s.manifest) {
        Log(BundleLogLevel::Error, "load the manifest first: call AssetBundleLoader::Initialize");
        return;
    }
    std::vector<std::string> deps = s.manifest->GetAllDependencies(name);
    if (deps.empty()) return;
    // Remapped before being recorded, so the names match the keys of loadedBundles and
    // downloadErrors.
    for (std::string& dep : deps) dep = RemapVariant(dep);
    // A bundle asked for again after a failure records its dependencies afresh.
    s.dependencies[name] = deps;
    for (const std::string& dep : deps) StartBundleLoad(dep, false);
}

// Remaps the name, starts the bundle, then queues an operation for the asset. The order puts the
// fetch ahead of the operation in the queue, so a bundle that finishes is already filed when the
// operation is polled in the same pass. The caller and the queue share ownership of the operation.
std::shared_ptr<AssetLoadOperation> AssetBundleLoader::LoadAssetAsync(std::string_view bundleName,
                                                                      std::string_view assetName,
                                                                      const std::type_info& assetType) {
    Log(BundleLogLevel::Info, "loading asset " + std::string(assetName) + " from " + std::string(bundleName));
    const std::string bundle = RemapVariant(bundleName);
    LoadBundle(bundle);
    auto operation = std::make_shared<BundleAssetLoad>(bundle, std::string(assetName), assetType);
    S().inProgress.push_back(operation);
    return operation;
}

std::shared_ptr<AssetLoadOperation> AssetBundleLoader::LoadAssetWithSubAssetsAsync(
    std::string_view bundleName, std::string_view assetName, const std::type_info& assetType) {
    Log(BundleLogLevel::Info,
        "loading asset " + std::string(assetName) + " with its sub-assets from " + std::string(bundleName));
    const std::string bundle = RemapVariant(bundleName);
    // The bundle must be requested under the remapped name, because the operation is given that
    // same name to wait for.
    LoadBundle(bundle);
    auto operation = std::make_shared<BundleSubAssetsLoad>(bundle, std::string(assetName), assetType);
    S().inProgress.push_back(operation);
    return operation;
}

std::shared_ptr<BundleSceneLoad> AssetBundleLoader::LoadSceneAsync(std::string_view bundleName,
                                                                   std::string_view sceneName,
                                                                   bool additive) {
    Log(BundleLogLevel::Info, "loading scene " + std::string(sceneName) + " from " + std::string(bundleName));
    const std::string bundle = RemapVariant(bundleName);
    LoadBundle(bundle);
    auto operation = std::make_shared<BundleSceneLoad>(bundle, std::string(sceneName), additive);
    S().inProgress.push_back(operation);
    return operation;
}

// Returns an operation that concerns the bundle alone; the reference it leads to is given back
// with UnloadBundle.
std::shared_ptr<BundleOnlyLoad> AssetBundleLoader::LoadBundleAsync(std::string_view name) {
    Log(BundleLogLevel::Info, "loading bundle " + std::string(name) + " without assets");
    const std::string bundle = RemapVariant(name);
    LoadBundle(bundle);
    auto operation = std::make_shared<BundleOnlyLoad>(bundle);
    S().inProgress.push_back(operation);
    return operation;
}

void AssetBundleLoader::UnloadCore(const std::string& name) {
    auto& s = S();
    std::string error;
    if (!GetLoadedBundle(name, error)) return;
    const auto it = s.loadedBundles.find(name);
    const std::shared_ptr<LoadedBundle> bundle = it->second;
    // With a count of 2, the first call leaves 1 and returns; the second reaches 0 and unloads the
    // bundle.
    if (--bundle->referenceCount > 0) return;
    bundle->Unload();
    s.loadedBundles.erase(it);
    Log(BundleLogLevel::Info, name + " has been unloaded");
}

void AssetBundleLoader::UnloadBundle(std::string_view name) {
    const std::string bundle = RemapVariant(name);
    // The bundle goes before its dependencies: UnloadCore finds it through GetLoadedBundle, which
    // returns null once a recorded dependency is gone, and the bundle would then stay loaded.
    UnloadCore(bundle);
    auto& s = S();
    if (const auto deps = s.dependencies.find(bundle); deps != s.dependencies.end()) {
        // Copied because erasing the map entry destroys the vector the loop needs.
        const std::vector<std::string> list = deps->second;
        s.dependencies.erase(deps);
        for (const std::string& dep : list) UnloadCore(dep);
    }
}

// Polls each queued operation once; a true result means it wants to be polled again. Finished ones
// are removed, and a finished fetch is filed under its bundle name.
void AssetBundleLoader::Update() {
    auto& s = S();
    for (std::size_t i = 0; i < s.inProgress.size();) {
        // Indexing and a shared_ptr copy keep the loop valid if an operation queues more work
        // while it runs, which may move the vector's storage.
        const std::shared_ptr<BundleOperation> operation = s.inProgress[i];
        if (operation->Update()) {
            ++i;
            continue;
        }
        // The index is not advanced here, since the next operation slides into this position.
        s.inProgress.erase(s.inProgress.begin() + static_cast<std::ptrdiff_t>(i));
        const auto* fetch = dynamic_cast<const BundleFetchOperation*>(operation.get());
        // Operations that are not fetches have nothing to file; a caller that kept the pointer can
        // still use them.
        if (!fetch) continue;
        const std::string& name = fetch->BundleName();
        // A fetch that ends without an error but also without a bundle counts as failed and is
        // recorded as "no bundle".
        if (fetch->Error().empty() && fetch->Bundle()) {
            s.loadedBundles[name] = fetch->Bundle();
        } else {
            s.downloadErrors[name] = "failed downloading bundle " + name + " from " + fetch->GetSourceUrl() +
                                     ": " +
                                     (fetch->Error().empty() ? std::string("no bundle") : fetch->Error());
        }
        // Frees the name, so a request after a failure can start a new fetch.
        s.downloadingBundles.erase(
            std::remove(s.downloadingBundles.begin(), s.downloadingBundles.end(), name),
            s.downloadingBundles.end());
    }
}

std::size_t AssetBundleLoader::OperationsInProgress() {
    return S().inProgress.size();
}

// Unloads every bundle whatever its reference count and returns to the starting state.
// Configuration goes too: the source, manifest host, digest, variants and override handlers must
// be set again. Operations still queued are dropped and no longer polled, even if a caller holds
// them.
void AssetBundleLoader::Reset() {
    auto& s = S();
    for (auto& [name, bundle] : s.loadedBundles) bundle->Unload();
    // Done before the state is replaced, because that would lose the only reference kept here to
    // the pump.
    if (s.pump) platform::Object::Destroy(s.pump->gameObject());
    s = State{};
}
