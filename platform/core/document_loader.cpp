/*
 * Turns JSON documents into live objects: a scene's objects, a prefab's template hierarchy or a
 * scriptable object. A DocumentReader walks the entries depth first, creates objects and
 * components as it meets them, and queues references to local ids, because a reference may point
 * to something further down; resolve() fills them in at the end. Scene and prefab loads run
 * between beginBuild() and endBuild(), and a failure destroys the created roots before it reaches
 * the caller. A stack of enter() and leave() calls holds the current place, so messages can name
 * it.
 */
#include "platform/core/document_loader.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/object_cloner.h"
#include "platform/core/resources.h"
#include "platform/core/runtime.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace platform {
namespace {

constexpr const char* kUntitledObject = "GameObject";

// Reads one document: creates its objects, then resolves its local ids. Undoes everything on error.
class DocumentReader final : public ReadContext {
public:
    DocumentReader(std::string document, bool asTemplate) : document_(std::move(document)), asTemplate_(asTemplate) {}

    // Null when the entry places a prefab that failed to load (logged; the rest loads).
    GameObject* readEntry(const Json& entry, Transform* parent, int depth);
    void readFields(Object& target, const TypeInfo& type, const Json& fields);
    void resolve();
    void rollback();
    void expectObject(const Json& value, const char* what) {
        if (!value.is_object()) throw DocumentError(place() + ": " + what + " must be a JSON object");
    }

    void resolveLocal(std::int64_t id, std::function<void(Object*)> assign) override {
        // The place is stored as text now, since the stack has moved on by the time resolve() may
        // need it for an error.
        pending_.push_back({id, place(), std::move(assign)});
    }
    Object* loadAsset(std::string_view path, const std::type_info& wanted) override {
        try {
            // A nesting error goes up with this place put in front, which ends the load here too.
            // It derives from DocumentError, so its handler must come first; other document errors
            // are logged and give null.
            return Resources::LoadObjectOrThrow(path, wanted);
        } catch (const DocumentNestingError& e) {
            throw DocumentNestingError(place() + ": " + e.what());
        } catch (const DocumentError& e) {
            leaveOut(path, e);
            return nullptr;
        }
    }
    // True once a nested document at that path has been logged and dropped by this reader.
    bool leftOut(std::string_view path) const override { return leftOut_.contains(std::string(path)); }
    std::string place() const override {
        // Joins the parts with slashes, except that a part starting with a bracket follows
        // directly: document "level" with parts Root, Mover, speeds and [2] gives "level:
        // Root/Mover/speeds[2]".
        std::string text = document_;
        for (std::size_t i = 0; i < places_.size(); ++i) {
            const bool element = places_[i].starts_with('[');
            text += (i == 0 ? ": " : element ? "" : "/") + places_[i];
        }
        return text;
    }
    // Must be paired with leave() on paths that return normally. A throw leaves the stack as it
    // is, which does no harm as the error text is already built and the load is given up.
    void enter(std::string_view part) override { places_.emplace_back(part); }
    void leave() override { places_.pop_back(); }
    void warnUnknown(std::string_view what) override { Debug::LogError(place() + ": " + std::string(what) + "; skipped"); }

    const std::string& document() const { return document_; }

private:
    struct PendingRef {
        std::int64_t id;
        std::string place;
        std::function<void(Object*)> assign;
    };

    void registerId(const Json& holder, Object& object);
    // A nested document that failed on its own: reported with the place using it, then left out.
    void leaveOut(std::string_view path, const DocumentError& error) {
        Debug::LogError(place() + ": '" + std::string(path) +
                        "' did not load and is left out: " + error.what());
        leftOut_.emplace(path);
    }
    // The local ids an entry gives to a placed prefab that was left out: references to them stay null.
    void forgetIds(const Json& entry);
    void readTransform(GameObject& object, const Json& value);
    void readComponent(GameObject& object, const Json& value);
    void applyCommon(GameObject& object, const Json& entry);
    GameObject* placePrefab(const Json& entry, Transform* parent);
    void registerInnerIds(GameObject& instance, const Json& ids);

    std::string document_;
    // Passed on to new objects and to cloned prefabs, so that what a prefab document creates
    // consists of templates too.
    bool asTemplate_;
    std::vector<std::string> places_;
    // One id space for the whole document: objects, transforms, components and the named parts of
    // placed prefabs share it.
    std::unordered_map<std::int64_t, Object*> ids_;
    std::vector<PendingRef> pending_;
    std::unordered_set<std::string> leftOut_;
    std::unordered_set<std::int64_t> forgottenIds_;
    // Ids of components skipped for their unknown type, with the type, to name it when referenced.
    std::unordered_map<std::int64_t, std::string> unknownTypeIds_;
    // Just the objects without a parent, which is enough for rollback() because the others hang
    // below them.
    std::vector<Ref<GameObject>> roots_;
    // Counts entries read, so a placed prefab adds one, however many objects it contains.
    std::size_t objectCount_ = 0;
};

// Null means that the key is absent. A key set to JSON null is present, so "layer": null fails the
// type check instead of keeping the default.
const Json* Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Adds a component of that type; a transform it replaces the object's with takes its authored
// defaults, whatever the local values it inherited (a placed prefab's own is kept).
Component* AddFromDocument(GameObject& object, const TypeInfo& type) {
    // Compared by address afterwards, to notice that adding the component gave the object a new
    // transform.
    const Transform* before = &object.transform();
    Component* added = type.addComponent(object);
    if (&object.transform() != before) object.transform().OnCreatedByDocument();
    return added;
}

void DocumentReader::registerId(const Json& holder, Object& object) {
    const Json* id = Member(holder, "id");
    // An id is optional; something without one just cannot be referred to.
    if (!id) return;
    if (!id->is_number_integer()) throw DocumentError(place() + ": \"id\" must be an integer");
    const auto value = id->get<std::int64_t>();
    // emplace() leaves an existing entry alone, so a repeated id is refused instead of redirecting
    // earlier references.
    if (!ids_.emplace(value, &object).second)
        throw DocumentError(place() + ": duplicate local id " + std::to_string(value));
}

void DocumentReader::readFields(Object& target, const TypeInfo& type, const Json& fields) {
    if (!fields.is_object()) throw DocumentError(place() + ": \"fields\" must be a JSON object");
    for (const auto& [name, value] : fields.items()) {
        enter(name);
        // Non-public fields are matched as well, so a document can set private state that is
        // registered.
        if (const FieldInfo* field = type.findField(name, kInstance | kPublic | kNonPublic)) {
            // The reader passes itself as the context, through which a field can queue a local id
            // or load an asset.
            field->read(static_cast<Object*>(&target), value, *this);
        } else {
            warnUnknown("unknown field");
        }
        leave();
    }
}

// Applies the settings that new objects and placed prefabs share. An absent key changes nothing,
// so a placed prefab keeps its own value.
void DocumentReader::applyCommon(GameObject& object, const Json& entry) {
    if (const Json* active = Member(entry, "active")) {
        if (!active->is_boolean()) throw DocumentError(place() + ": \"active\" must be a boolean");
        // Only false has an effect; true leaves the state the object already has.
        if (!active->get<bool>()) object.SetActive(false);
    }
    if (const Json* layer = Member(entry, "layer")) {
        // Stays -1 for a value of another type or a number out of range, so these cases share one
        // error below.
        int number = -1;
        if (layer->is_number_integer()) {
            // Compared at full width before narrowing; 4294967296 is refused and cannot wrap round
            // to layer 0.
            const auto n = layer->get<long long>();
            number = n >= 0 && n < LayerMask::kLayerCount ? static_cast<int>(n) : -1;
        } else if (layer->is_string()) {
            number = LayerMask::NameToLayer(layer->get<std::string>());
        }
        if (number < 0) throw DocumentError(place() + ": \"layer\" must be 0-31 or a layer name");
        object.setLayer(number);
    }
    if (const Json* tag = Member(entry, "tag")) {
        if (!tag->is_string()) throw DocumentError(place() + ": \"tag\" must be a string");
        object.setTag(tag->get<std::string>());
    }
    if (const Json* transform = Member(entry, "transform")) readTransform(object, *transform);
}

// Optionally swaps the object's transform for the named type, then registers its id and reads its
// fields. The swap has to come first, or the id would point to the transform that was replaced.
void DocumentReader::readTransform(GameObject& object, const Json& value) {
    enter("transform");
    expectObject(value, "\"transform\"");
    const TypeRegistry& registry = TypeRegistry::instance();
    const TypeInfo* base = registry.find<Transform>();
    // Without a "type", fields are looked up in Transform itself, so the fields of a derived
    // transform need its type named.
    const TypeInfo* type = base;
    if (const Json* name = Member(value, "type")) {
        if (!name->is_string()) throw DocumentError(place() + ": \"type\" must be a string");
        type = registry.find(name->get<std::string>());
        // Checked before anything is added: the type must derive from Transform and be one that
        // can be added to an object.
        if (!type || !base || !type->isA(*base) || !type->addComponent)
            throw DocumentError(place() + ": '" + name->get<std::string>() + "' is not a transform type");
        AddFromDocument(object, *type);
    }
    registerId(value, object.transform());
    if (const Json* fields = Member(value, "fields"); fields && type) readFields(object.transform(), *type, *fields);
    leave();
}

// Adds one component and reads its settings. An unknown type is logged and skipped so that the
// rest of the document loads, while a malformed entry ends the load.
void DocumentReader::readComponent(GameObject& object, const Json& value) {
    expectObject(value, "a component");
    const Json* typeName = Member(value, "type");
    if (!typeName || !typeName->is_string()) throw DocumentError(place() + ": a component needs a \"type\" string");
    const std::string& name = typeName->get_ref<const std::string&>();
    enter(name);
    const TypeInfo* type = TypeRegistry::instance().find(name);
    if (!type || type->kind() != TypeKind::Component || !type->addComponent) {
        warnUnknown("unknown component type");
        // Remembered so that resolve() can say why a reference to this id fails, instead of
        // calling it dangling.
        if (const Json* id = Member(value, "id"); id && id->is_number_integer())
            unknownTypeIds_.emplace(id->get<std::int64_t>(), name);
        leave();
        return;
    }
    Component* component = AddFromDocument(object, *type);
    // Nothing was added, so the id stays unregistered and a reference to it is an error in
    // resolve().
    if (!component) {
        leave();
        return;
    }
    registerId(value, *component);
    if (const Json* enabled = Member(value, "enabled")) {
        if (!enabled->is_boolean()) throw DocumentError(place() + ": \"enabled\" must be a boolean");
        // The value is type-checked for any component but takes effect only on a Behaviour.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->setEnabled(enabled->get<bool>());
    }
    if (const Json* fields = Member(value, "fields")) readFields(*component, *type, *fields);
    leave();
}

// Loads the prefab and returns a clone of its hierarchy, so two entries with the same path get
// separate objects. Returns null when the prefab's document failed by itself; a nesting error or a
// resource that is no game object ends the load.
GameObject* DocumentReader::placePrefab(const Json& entry, Transform* parent) {
    const Json& path = entry["prefab"];
    if (!path.is_string()) throw DocumentError(place() + ": \"prefab\" must be a resource path");
    const std::string& resource = path.get_ref<const std::string&>();
    Object* loaded = nullptr;
    try {
        loaded = Resources::LoadObjectOrThrow(resource, typeid(GameObject));
    } catch (const DocumentNestingError& e) {
        throw DocumentNestingError(place() + ": no prefab at '" + resource + "': " + e.what());
    } catch (const DocumentError& e) {
        leaveOut(resource, e);
        // References to ids inside the missing prefab then stay null, where they would otherwise
        // count as dangling.
        forgetIds(entry);
        return nullptr;
    }
    auto* prefab = dynamic_cast<GameObject*>(loaded);
    if (!prefab) throw DocumentError(place() + ": no prefab at '" + resource + "'");
    ObjectCloner cloner;
    GameObject& object = cloner.cloneHierarchy(*prefab, asTemplate_);
    if (parent) object.transform().SetParent(parent, false);
    return &object;
}

void DocumentReader::forgetIds(const Json& entry) {
    // Wrongly typed ids are passed over here without an error, since the entry is being dropped
    // anyway.
    if (const Json* id = Member(entry, "id"); id && id->is_number_integer())
        forgottenIds_.insert(id->get<std::int64_t>());
    const Json* ids = Member(entry, "ids");
    if (!ids || !ids->is_object()) return;
    for (const auto& [key, id] : ids->items())
        if (id.is_number_integer()) forgottenIds_.insert(id.get<std::int64_t>());
}

// {"Path/Inside": id, "Path/Inside:Type": id, "": id}: local ids for objects and components of a placed
// prefab, so the document's fields can point into it. A path that finds nothing is an error: a
// renamed child inside the prefab must not leave a field silently unset.
void DocumentReader::registerInnerIds(GameObject& instance, const Json& ids) {
    enter("ids");
    expectObject(ids, "\"ids\"");
    const TypeRegistry& registry = TypeRegistry::instance();
    for (const auto& [key, id] : ids.items()) {
        if (!id.is_number_integer()) throw DocumentError(place() + ": the id of '" + key + "' must be an integer");
        const std::size_t colon = key.find(':');
        // "Arm/Hand:Mover" splits into path "Arm/Hand" and type "Mover". Without a colon, find()
        // gives npos and substr() takes the whole key; an empty path means the prefab's root.
        const std::string path = key.substr(0, colon);
        GameObject* target = &instance;
        if (!path.empty()) {
            Transform* found = instance.transform().Find(path);
            if (!found) throw DocumentError(place() + ": no object at '" + path + "' inside the prefab");
            target = &found->gameObject();
        }
        Object* named = target;
        if (colon != std::string::npos) {
            const std::string typeName = key.substr(colon + 1);
            const TypeInfo* type = registry.find(typeName);
            if (!type || type->kind() != TypeKind::Component)
                throw DocumentError(place() + ": '" + typeName + "' is not a component type");
            named = nullptr;
            for (const auto& component : target->GetComponents<Component>()) {
                const TypeInfo* own = registry.findFor(*component);
                // A derived component matches the name of its base type; when several match, the
                // first in the component list gets the id.
                if (own && own->isA(*type)) {
                    named = component.get();
                    break;
                }
            }
            if (!named) throw DocumentError(place() + ": no " + typeName + " on '" + path + "' inside the prefab");
        }
        if (!ids_.emplace(id.get<std::int64_t>(), named).second)
            throw DocumentError(place() + ": duplicate local id " + std::to_string(id.get<std::int64_t>()));
    }
    leave();
}

// Creates one object with everything below it. The order matters: the object becomes reachable for
// rollback, then its id, inner ids and common settings are read, and components and children come
// last.
GameObject* DocumentReader::readEntry(const Json& entry, Transform* parent, int depth) {
    // Top-level entries have depth 0, so an object at exactly the limit is still accepted.
    if (depth > DocumentLoader::kMaxObjectDepth)
        throw DocumentError(place() + ": objects nested deeper than " + std::to_string(DocumentLoader::kMaxObjectDepth));
    if (++objectCount_ > DocumentLoader::kMaxObjects)
        throw DocumentError(document_ + ": more than " + std::to_string(DocumentLoader::kMaxObjects) + " objects");
    expectObject(entry, "an object entry");
    const Json* name = Member(entry, "name");
    if (name && !name->is_string()) throw DocumentError(place() + ": \"name\" must be a string");

    GameObject* created = nullptr;
    if (Member(entry, "prefab")) {
        created = placePrefab(entry, parent);
        // Returns before enter(), so the place stack stays balanced.
        if (!created) return nullptr;
        // Recorded before the next steps, which may throw; rollback() could not find the object
        // otherwise.
        if (!parent) roots_.emplace_back(*created);
        if (name) created->setName(name->get<std::string>());
        // Entered after the rename, so messages show the name given in this document.
        enter(created->name());
    } else {
        created = &Runtime::require().createGameObject(name ? name->get<std::string>() : kUntitledObject,
                                                       asTemplate_ ? Runtime::kTemplateHandle : 0);
        if (!parent) roots_.emplace_back(*created);
        if (parent) created->transform().SetParent(parent, false);
        enter(created->name());
    }
    GameObject& object = *created;
    registerId(entry, object);
    if (const Json* ids = Member(entry, "ids")) {
        if (!Member(entry, "prefab")) throw DocumentError(place() + ": \"ids\" belongs to a placed prefab");
        registerInnerIds(object, *ids);
    }
    // Comes before components and children, so a replaced transform is in place when they are
    // added.
    applyCommon(object, entry);
    // A placed prefab brings its own components and children; these two keys are not read in its
    // entry.
    if (!Member(entry, "prefab")) {
        if (const Json* components = Member(entry, "components")) {
            if (!components->is_array()) throw DocumentError(place() + ": \"components\" must be a list");
            for (const Json& component : *components) readComponent(object, component);
        }
        if (const Json* children = Member(entry, "children")) {
            if (!children->is_array()) throw DocumentError(place() + ": \"children\" must be a list");
            // The result is ignored: a child whose prefab was left out is null, and its siblings
            // still load.
            for (const Json& child : *children) readEntry(child, &object.transform(), depth + 1);
        }
    }
    leave();
    return &object;
}

// Runs once the whole document is read, so the order of entries does not matter for references. A
// registered id wins; next come ids of dropped prefabs, then ids of unknown component types, and
// what remains is dangling.
void DocumentReader::resolve() {
    for (auto& ref : pending_) {
        const auto found = ids_.find(ref.id);
        if (found != ids_.end()) {
            ref.assign(found->second);
            continue;
        }
        if (forgottenIds_.contains(ref.id)) continue;  // inside a prefab left out: stays null
        const auto unknown = unknownTypeIds_.find(ref.id);
        if (unknown != unknownTypeIds_.end())
            throw DocumentError(ref.place + ": local id " + std::to_string(ref.id) +
                                " is a component of unknown type '" + unknown->second + "'");
        throw DocumentError(ref.place + ": dangling local id " + std::to_string(ref.id));
    }
    pending_.clear();
}

void DocumentReader::rollback() {
    Runtime* runtime = Runtime::current();
    // Without a runtime there is nothing left to destroy the objects with.
    if (!runtime) return;
    for (auto& root : roots_) {
        // The reference gives null for a root that has been destroyed in the meantime, which is
        // then passed over.
        if (GameObject* object = root.get()) runtime->destroyNow(*object);
    }
    roots_.clear();
}

// Runs `work` inside a build; on a document error undoes what was created and rethrows.
template <class F>
auto InBuild(DocumentReader& reader, F&& work) {
    Runtime& runtime = Runtime::require();
    runtime.beginBuild();
    try {
        auto result = work();
        // Inside the try block, so a dangling id undoes the load just as a malformed entry does.
        reader.resolve();
        runtime.endBuild();
        return result;
    } catch (...) {
        // Comes before endBuild(), so the half-built objects are already gone when the build
        // closes.
        reader.rollback();
        runtime.endBuild();
        throw;
    }
}

const Json& Required(const Json& document, const char* key, const std::string& name) {
    const auto found = document.find(key);
    if (found == document.end()) throw DocumentError(name + ": \"" + key + "\" is missing");
    return *found;
}

void ExpectKind(const Json& document, const char* kind, const std::string& name) {
    // Tested first, because the key lookup that follows makes sense only on an object.
    if (!document.is_object()) throw DocumentError(name + ": a document must be a JSON object");
    const Json& found = Required(document, "kind", name);
    if (!found.is_string() || found.get<std::string>() != kind)
        throw DocumentError(name + ": \"kind\" must be \"" + std::string(kind) + "\"");
}

}  // namespace

Json DocumentLoader::Parse(std::string_view text, const std::string& documentName) {
    // Checked before parsing, so an oversized text costs no parsing time or memory.
    if (text.size() > kMaxDocumentBytes)
        throw DocumentError(documentName + ": larger than " + std::to_string(kMaxDocumentBytes) + " bytes");
    const Json::parser_callback_t bound = [&](int depth, nlohmann::json::parse_event_t, Json&) {
        // Throwing from the callback stops the parser at the first level too deep. DocumentError
        // is not a Json::exception, so it passes the handler below with its own text.
        if (depth > kMaxJsonDepth)
            throw DocumentError(documentName + ": nested deeper than " + std::to_string(kMaxJsonDepth));
        // True keeps the parsed value; false would drop it from the result.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), bound);
    } catch (const Json::exception& e) {
        throw DocumentError(documentName + ": not JSON: " + e.what());
    }
}

void DocumentLoader::LoadScene(const Json& document, const std::string& documentName) {
    ExpectKind(document, "scene", documentName);
    const Json& objects = Required(document, "objects", documentName);
    if (!objects.is_array()) throw DocumentError(documentName + ": \"objects\" must be a list");
    DocumentReader reader(documentName, false);
    InBuild(reader, [&] {
        // A top-level prefab that was left out gives null, which is ignored here, so the scene
        // loads without it.
        for (const Json& entry : objects) reader.readEntry(entry, nullptr, 0);
        // InBuild() stores the result of the work, so the lambda has to return some value.
        return 0;
    });
}

// Reads the single root entry as a template and returns it. The reader keeps no ownership, so the
// hierarchy outlives it.
GameObject& DocumentLoader::LoadPrefab(const Json& document, const std::string& documentName) {
    ExpectKind(document, "prefab", documentName);
    const Json& root = Required(document, "root", documentName);
    DocumentReader reader(documentName, true);
    GameObject* loaded = InBuild(reader, [&] {
        GameObject* read = reader.readEntry(root, nullptr, 0);
        // A scene can do without a dropped entry, but here nothing would be left to return.
        if (!read) throw DocumentError(documentName + ": its root is a prefab that did not load");
        return read;
    });
    return *loaded;
}

// Creates the asset from its registered type and fills its fields. No build is opened, as the
// reader creates no game objects here.
ScriptableObject& DocumentLoader::LoadAsset(const Json& document, const std::string& documentName) {
    ExpectKind(document, "asset", documentName);
    const Json& typeName = Required(document, "type", documentName);
    if (!typeName.is_string()) throw DocumentError(documentName + ": \"type\" must be a string");
    const TypeInfo* type = TypeRegistry::instance().find(typeName.get<std::string>());
    if (!type || !type->createScriptableObject)
        throw DocumentError(documentName + ": '" + typeName.get<std::string>() + "' is not a scriptable object type");
    // Owned here until Adopt(), so an error in the name, the fields or the references frees the
    // asset.
    std::unique_ptr<ScriptableObject> asset = type->createScriptableObject();
    if (const Json* name = Member(document, "name")) {
        if (!name->is_string()) throw DocumentError(documentName + ": \"name\" must be a string");
        asset->setName(name->get<std::string>());
    }
    DocumentReader reader(documentName, true);
    if (const Json* fields = Member(document, "fields")) reader.readFields(*asset, *type, *fields);
    // No ids are registered for an asset, so a queued local id ends as an error here.
    reader.resolve();
    ScriptableObject& adopted = ScriptableObject::Adopt(std::move(asset), false);
    // Called last, so code run on waking sees the loaded fields and references.
    adopted.wake();
    return adopted;
}

}  // namespace platform
