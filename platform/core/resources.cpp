/*
 * Turns a resource path into one cached object. A load checks the path, forms a cache key from the
 * kind of asset and the path, finds the root directory to read below, and then takes one of three
 * ways: text, a registered loader, or a JSON document. The runtime holds the cache, owns the text
 * and loader results, and keeps the stack of documents being loaded, through which prefabs that
 * place other prefabs come back here. Unloading works from the same cache, for one named asset or
 * for all those a walk over scene references does not reach.
 */
#include "platform/core/resources.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_set>

#include "platform/core/atomic_file.h"
#include "platform/core/debug.h"
#include "platform/core/document_error.h"
#include "platform/core/document_loader.h"
#include "platform/core/runtime.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/text_asset.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace platform {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

// A function-local static is built on first use, so a loader can also be registered during static
// initialisation.
std::map<std::type_index, LoaderEntry>& Loaders() {
    static std::map<std::type_index, LoaderEntry> loaders;
    return loaders;
}

// The order is the precedence: with both a.txt and a.json present, the path "a" reads a.txt.
const std::vector<std::string>& TextExtensions() {
    static const std::vector<std::string> extensions{".txt", ".json", ".bytes", ".xml", ".csv"};
    return extensions;
}

std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The first file of the path with one of the extensions, read whole.
std::optional<std::string> ReadFirst(const std::filesystem::path& root, std::string_view path,
                                     const std::vector<std::string>& extensions) {
    for (const std::string& extension : extensions) {
        const std::filesystem::path file = root / (std::string(path) + extension);
        std::string error;
        if (auto bytes = ReadWholeFile(file, &error)) return bytes;
        // An empty error means there was just no such file. A file that fails to read is logged,
        // and the next extension is still tried.
        if (!error.empty()) Debug::LogError("Resources: cannot read '" + file.string() + "': " + error);
    }
    return std::nullopt;
}

// The root a path is read below and the path within it.
struct Located {
    std::filesystem::path root;
    // A view into the caller's string, so a Located must not outlive the path it was made from.
    std::string_view path;
    bool mounted = false;
};

Located Locate(const Runtime& runtime, std::string_view path) {
    for (const ResourceMount& mount : runtime.resourceMounts()) {
        // Something must follow the prefix and its slash: with the prefix "Mods", "Mods/" is
        // passed over and "Mods/a" goes on. The slash test below keeps "ModsX/a" out, and the
        // first mount that matches wins.
        if (mount.prefix.empty() || path.size() <= mount.prefix.size() + 1) continue;
        if (path.substr(0, mount.prefix.size()) == mount.prefix && path[mount.prefix.size()] == '/')
            return {mount.root, path.substr(mount.prefix.size() + 1), true};
    }
    return {runtime.resourceRoot(), path, false};
}

// A prefab or asset document; null when there is no such file.
Object* LoadDocument(Runtime& runtime, std::string_view path) {
    const Located located = Locate(runtime, path);
    auto text = ReadFirst(located.root, located.path, {".json"});
    if (!text) return nullptr;
    auto& loading = runtime.resourcesLoading();
    const std::string name(path);
    // The list holds the documents now being loaded, outermost first. If A places B and B places
    // A, the second load of A finds its own name here and throws instead of recursing without end.
    if (std::find(loading.begin(), loading.end(), name) != loading.end())
        throw DocumentNestingError(name + ": the prefab places itself (directly or through another prefab)");
    if (static_cast<int>(loading.size()) >= DocumentLoader::kMaxPrefabNesting)
        throw DocumentNestingError(name + ": prefabs nested deeper than " +
                                   std::to_string(DocumentLoader::kMaxPrefabNesting));
    loading.push_back(name);
    // Pops on every way out, exceptions included; a name left behind would make the next load of
    // the same prefab look like a cycle.
    struct Pop {
        std::vector<std::string>& list;
        ~Pop() { list.pop_back(); }
    } pop{loading};
    const Json document = DocumentLoader::Parse(*text, name);
    // A document without a "kind", or with one other than "asset", is loaded as a prefab.
    const auto kind = document.is_object() ? document.find("kind") : document.end();
    if (document.is_object() && kind != document.end() && *kind == "asset") {
        ScriptableObject& asset = DocumentLoader::LoadAsset(document, name);
        if (asset.name().empty()) asset.setName(LastPart(path));
        return &asset;
    }
    GameObject& prefab = DocumentLoader::LoadPrefab(document, name);
    return &prefab;
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 names, would be
    // negative and count as control characters.
    if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    std::size_t start = 0;
    // The <= lets the loop see the empty part after a trailing slash, so "a/" is refused just as
    // "a//b" is. Without a further slash, start becomes size + 1 and the loop ends.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

// Only DocumentError is turned into null; other exceptions, such as the one for no running
// runtime, go on to the caller.
Object* Resources::LoadObject(std::string_view path, const std::type_info& wanted) {
    try {
        return LoadObjectOrThrow(path, wanted);
    } catch (const DocumentError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

Object* Resources::LoadObjectOrThrow(std::string_view path, const std::type_info& wanted) {
    if (path.empty()) return nullptr;
    Runtime& runtime = Runtime::require();
    if (!IsSafePath(path)) {
        Debug::LogError("Resources.Load: '" + std::string(path) + "' is not a path inside the resources");
        return nullptr;
    }
    const std::type_index type(wanted);
    const bool text = type == typeid(TextAsset);
    const auto loader = Loaders().find(type);
    // One path can be cached once for each kind, as "text:Enemies/Grunt" and "doc:Enemies/Grunt".
    // Prefabs and scriptable objects share "doc:", so the object found may not be of the wanted
    // type; Load<T> sorts that out with its cast.
    const std::string key = (text ? "text:" : loader != Loaders().end() ? std::string(wanted.name()) + ":" : "doc:") +
                            std::string(path);
    auto& cache = runtime.resourceCache();
    if (auto cached = cache.find(key); cached != cache.end()) {
        // The cache does not keep an object alive. An entry whose object was destroyed elsewhere
        // reads null, is dropped, and the asset is loaded again.
        if (Object* object = cached->second.get()) return object;
        cache.erase(cached);
    }
    Object* loaded = nullptr;
    const Located located = Locate(runtime, path);
    if (text) {
        std::vector<std::string> extensions = TextExtensions();
        // Below a mounted root the bare name is tried first, so a path there may carry its own
        // extension, as in "Mods/notes.txt".
        if (located.mounted) extensions.insert(extensions.begin(), std::string());
        if (auto bytes = ReadFirst(located.root, located.path, extensions))
            loaded = &runtime.adoptAsset(std::make_unique<TextAsset>(LastPart(path), std::move(*bytes)));
    } else if (loader != Loaders().end()) {
        if (auto bytes = ReadFirst(located.root, located.path, loader->second.extensions)) {
            if (auto object = loader->second.load(*bytes, path))
                loaded = &runtime.adoptAsset(std::move(object));
        }
    } else {
        loaded = LoadDocument(runtime, path);
    }
    // A failed load is not cached, so the next call looks at the disk again.
    if (loaded) cache[key] = Ref<Object>(loaded);
    return loaded;
}

std::vector<Object*> Resources::LoadAll(std::string_view folder, const std::type_info& wanted) {
    std::vector<Object*> found;
    if (!IsSafePath(folder)) return found;
    Runtime& runtime = Runtime::require();
    std::error_code ec;
    std::vector<std::string> stems;
    const std::filesystem::path directory = runtime.resourceRoot() / std::string(folder);
    // A folder that cannot be opened gives an end iterator and sets ec, so the result is empty
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.is_regular_file(ec)) stems.push_back(entry.path().stem().string());
    std::sort(stems.begin(), stems.end());
    // a.json and a.txt share the stem "a", which must be loaded once. unique drops only
    // neighbours, so it needs the sort above.
    stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
    for (const std::string& stem : stems)
        if (Object* object = LoadObject(std::string(folder) + "/" + stem, wanted)) found.push_back(object);
    return found;
}

void Resources::UnloadAsset(Object* asset) {
    Runtime* runtime = Runtime::current();
    if (!runtime || !asset || !runtime->ownsAsset(*asset)) return;
    auto& cache = runtime->resourceCache();
    bool cached = false;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.get() == asset) {
            cached = true;
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    // Destroyed after the loop, because the asset's OnDisable and OnDestroy are game code that may
    // load or unload and so change the cache under the iterator.
    if (cached) runtime->destroyNow(*asset);
}

// Registering a type again replaces its earlier extensions and loader.
void Resources::RegisterLoader(const std::type_info& type, std::vector<std::string> extensions, Loader loader) {
    Loaders()[std::type_index(type)] = {std::move(extensions), std::move(loader)};
}

namespace {

// The object a reference keeps alive: a template's root for anything inside a prefab.
const Object* Holder(const Object* object) {
    // This step goes first: a component becomes its game object, which the next step then takes to
    // its root.
    if (auto* component = dynamic_cast<const Component*>(object)) object = &component->gameObject();
    if (auto* gameObject = dynamic_cast<const GameObject*>(object))
        return &const_cast<GameObject*>(gameObject)->transform().root().gameObject();
    return object;
}

// Sees registered instance fields only; a reference held anywhere else does not keep an asset in
// the cache.
void VisitFields(const Object& object, const RefVisitor& visit) {
    if (const TypeInfo* type = TypeRegistry::instance().findFor(object)) {
        for (const FieldInfo* field : type->fields()) {
            if (field->flags & kInstance) field->visit(static_cast<const Object*>(&object), visit);
        }
    }
}

void VisitHierarchy(GameObject& root, const RefVisitor& visit) {
    for (auto& component : root.GetComponentsInChildren<Component>(true)) VisitFields(*component, visit);
}

}  // namespace

// Marks, then sweeps. If a scene object refers to prefab P and a component in P refers to asset Q,
// P is reached from the scene and Q from P; a cached R that neither refers to is freed.
AsyncOperation Resources::UnloadUnusedAssets() {
    AsyncOperation operation = AsyncOperation::Pending();
    operation.complete();
    Runtime* runtime = Runtime::current();
    if (!runtime) return operation;
    std::unordered_set<const Object*> reached;
    std::vector<const Object*> work;
    const RefVisitor mark = [&](Object* object) {
        const Object* holder = Holder(object);
        // Queued only on first sight, so assets that refer to each other do not keep the loop
        // going.
        if (reached.insert(holder).second) work.push_back(holder);
    };
    // Starts from scene objects without a parent. allGameObjects() leaves templates out, so a
    // cached prefab does not keep itself alive.
    for (GameObject* object : runtime->allGameObjects()) {
        if (!object->transform().parent()) VisitHierarchy(*object, mark);
    }
    while (!work.empty()) {
        const Object* next = work.back();
        work.pop_back();
        if (auto* prefab = dynamic_cast<const GameObject*>(next)) {
            VisitHierarchy(*const_cast<GameObject*>(prefab), mark);
        } else {
            VisitFields(*next, mark);
        }
    }
    auto& cache = runtime->resourceCache();
    // Entries leave the cache before anything is destroyed, because destroying runs game code that
    // may use the cache.
    std::vector<Ref<Object>> unused;
    for (auto it = cache.begin(); it != cache.end();) {
        Object* object = it->second.get();
        if (object && reached.contains(object)) {
            ++it;
            continue;
        }
        if (object) unused.push_back(it->second);
        it = cache.erase(it);
    }
    for (auto& object : unused) {
        // An earlier destroy in this loop may have taken this one along, in which case its handle
        // reads null.
        if (Object* alive = object.get()) runtime->destroyNow(*alive);
    }
    return operation;
}

}  // namespace platform
