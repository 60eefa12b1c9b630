#pragma once
// Scenes, prefabs and scriptable-object assets as JSON documents, read through the reflection registry.
//
//   {"kind": "scene",  "objects": [entry, ...]}
//   {"kind": "prefab", "root": entry}
//   {"kind": "asset",  "type": "RegisteredName", "name": "...", "fields": {...}}
//
// An entry: {"id": 1, "name": "Hero", "active": true, "layer": 8 or "LayerName", "tag": "Player",
//            "transform": {"type": "Transform", "id": 2, "fields": {"localPosition": [0, 1, 0]}},
//            "components": [{"type": "Mover", "id": 3, "enabled": true, "fields": {"speed": 2}}],
//            "children": [entry, ...]}
// or a prefab placed by resource path, with the same keys as overrides (no components or children):
//            {"prefab": "Enemies/Grunt", "id": 4, "name": "Grunt", "transform": {...},
//             "ids": {"Body/Weapon": 5, "Body/Weapon:Collider": 6}}
// "ids" gives local ids to objects inside the placed prefab (a path below its root, "" for the root)
// and, after a colon, to the first component of a registered type there.
// Fields refer to objects of the same document by {"ref": id} and to assets by {"asset": "path"}.
//
// A document that is not JSON, has a value of the wrong type, a duplicate or dangling local id, or is
// nested or sized beyond the limits loads nothing and the error names the document and the place.
// An unknown component type or field is logged with the document, object path and name; the rest loads
// (a reference to a skipped component is an error naming its type). A prefab placed or referred to that
// fails on its own content is logged with the place using it and its own error, and left out: the
// placement creates nothing, references to it and into it stay null, and the rest loads. A prefab
// that is missing, places itself or nests too deep still loads nothing.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/field_codec.h"

namespace platform {

class GameObject;
class ScriptableObject;

class DocumentLoader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 16u << 20;
    static constexpr int kMaxJsonDepth = 128;
    static constexpr int kMaxObjectDepth = 64;
    static constexpr std::size_t kMaxObjects = 200000;
    static constexpr int kMaxPrefabNesting = 16;

    // Parses a document; DocumentError when it is too large, too deep or not JSON.
    static Json Parse(std::string_view text, const std::string& documentName);

    // Creates the scene's objects in the scene being built (or the active scene), inside one build.
    static void LoadScene(const Json& document, const std::string& documentName);
    // The template root of a prefab: in no scene, never awake.
    static GameObject& LoadPrefab(const Json& document, const std::string& documentName);
    // An asset, handed to the runtime and woken.
    static ScriptableObject& LoadAsset(const Json& document, const std::string& documentName);
};

}  // namespace platform
