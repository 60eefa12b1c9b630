#pragma once
// Assets by resource path ("Enemies/Grunt", no extension) under the runtime's resource root: text
// assets (.txt, .json, .bytes, .xml, .csv), prefabs and scriptable-object assets (JSON documents, see
// DocumentLoader). Other kinds register a loader. A mounted prefix (RuntimeOptions::resourceMounts)
// reads its paths below another root. Loaded assets are cached by path until unloaded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/resource_request.h"

namespace platform {

class Resources {
public:
    // The asset at `path` as a T, or null. A prefab is answered as its template root (or, for a
    // component type, the root's component). Paths that leave the resource root are refused.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        if constexpr (std::is_base_of_v<Component, T>) {
            auto* prefab = dynamic_cast<GameObject*>(LoadObject(path, typeid(GameObject)));
            return prefab ? prefab->GetComponent<T>() : Ref<T>{};
        } else {
            return Ref<T>(dynamic_cast<T*>(LoadObject(path, typeid(T))));
        }
    }
    // A document that fails to load is logged and answered as null.
    static Object* LoadObject(std::string_view path, const std::type_info& wanted);
    // The same, but a document that fails to load throws its DocumentError instead (null: none there).
    static Object* LoadObjectOrThrow(std::string_view path, const std::type_info& wanted);

    // Every asset directly in `folder` that loads as `wanted`, in file-name order.
    static std::vector<Object*> LoadAll(std::string_view folder, const std::type_info& wanted);
    // The same load answered on a later frame (see ResourceRequest).
    static ResourceRequest LoadAsync(std::string_view path,
                                     const std::type_info& wanted = typeid(GameObject));

    // Makes assets of `type` loadable from files with one of the extensions (".png", ...).
    using Loader = std::function<std::unique_ptr<Object>(const std::string& bytes, std::string_view path)>;
    static void RegisterLoader(const std::type_info& type, std::vector<std::string> extensions, Loader loader);

    // Forgets the asset's cache entries and destroys it now; an asset not loaded here is left alone.
    static void UnloadAsset(Object* asset);

    // Frees cached assets that no registered field of a scene object (or of an asset kept that way)
    // refers to. Handles to freed assets read as null. The work is done at once: the operation answered
    // is already done.
    static AsyncOperation UnloadUnusedAssets();

    // Relative, without "..", backslashes, drive letters or control characters.
    static bool IsSafePath(std::string_view path);
};

}  // namespace platform
