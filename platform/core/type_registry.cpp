/*
 * Stores the registered types and answers lookups by name or by C++ type, then uses them to read,
 * copy and visit plain records field by field. A type refers to its base by type index, and each
 * walk up the bases resolves that index through the registry again. The detail functions are the
 * bridge to the field codecs: they find the record's TypeInfo and hand each field to its stored
 * callbacks. Types have to be registered before a document that contains their records is read.
 */
#include "platform/core/type_registry.h"

namespace platform {

// Needs a common flag in both pairs: instance or static, and public or non-public. Asking for
// kInstance alone therefore matches nothing, while kInstance | kPublic finds a public instance
// field.
bool FieldInfo::matches(MemberFlags wanted) const {
    return (flags & wanted & (kInstance | kStatic)) != 0 && (flags & wanted & (kPublic | kNonPublic)) != 0;
}

bool MethodInfo::matches(MemberFlags wanted) const {
    return (flags & wanted & (kInstance | kStatic)) != 0 && (flags & wanted & (kPublic | kNonPublic)) != 0;
}

const TypeInfo* TypeInfo::base() const {
    // Resolved at call time, so a base may be registered after the types derived from it. While it
    // is unregistered, the chain ends here and its fields are not found.
    return base_ == type_ ? nullptr : TypeRegistry::instance().find(base_);
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        if (t == &other) return true;
    }
    return false;
}

// The most derived match wins, so a field hides one of the same name in a base. The pointer leads
// into the type's own vector: adding fields to that type or registering it again can invalidate
// it.
const FieldInfo* TypeInfo::findField(std::string_view name, MemberFlags flags) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        for (const FieldInfo& field : t->fields_) {
            if (field.name == name && field.matches(flags)) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view name, MemberFlags flags) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        for (const MethodInfo& method : t->methods_) {
            if (method.name == name && method.matches(flags)) return &method;
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::fields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // The chain was gathered from the type upwards and is walked backwards to put the bases first.
    // Fields hidden by name are listed too, unlike in findField.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& field : (*it)->fields_) out.push_back(&field);
    }
    return out;
}

int TypeInfo::executionOrder() const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        // The flag tells an order of 0 that was set from none at all: a type set to 0 under a base
        // of 100 answers 0, not 100.
        if (t->hasExecutionOrder_) return t->executionOrder_;
    }
    return 0;
}

const std::string* TypeInfo::metadata(std::string_view key) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        if (auto found = t->metadata_.find(key); found != t->metadata_.end()) return &found->second;
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::insert(std::string name, std::type_index type) {
    if (auto old = byType_.find(type); old != byType_.end()) {
        // Names pointing at the old entry go first, while its address can still be compared;
        // erasing it from byType_ destroys it. TypeInfo pointers obtained before a type is
        // registered again are dangling afterwards.
        std::erase_if(byName_, [&](const auto& entry) { return entry.second == old->second.get(); });
        byType_.erase(old);
    }
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(name, type));
    TypeInfo& inserted = *info;
    // A name already used by another type now leads to this one; the other is still found by its
    // type index.
    byName_[std::move(name)] = &inserted;
    byType_[type] = std::move(info);
    return inserted;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::types() const {
    std::vector<const TypeInfo*> out;
    out.reserve(byName_.size());
    for (const auto& entry : byName_) out.push_back(entry.second);
    return out;
}

const TypeInfo* TypeRegistry::findFor(const Object& object) const {
    return find(std::type_index(typeid(object)));
}

bool TypeRegistry::enumFromName(std::type_index type, std::string_view name, long long& value) const {
    const auto table = enums_.find(type);
    if (table == enums_.end()) return false;
    // Names must match exactly, including case. On failure `value` is left untouched.
    for (const auto& [entry, number] : table->second) {
        if (entry == name) {
            value = number;
            return true;
        }
    }
    return false;
}

namespace detail {

void WrongValue(const ReadContext& context, const char* expected) {
    throw DocumentError(context.place() + ": wrong value type, expected " + expected);
}

void TooLong(const ReadContext& context, std::size_t most, std::size_t given) {
    throw DocumentError(context.place() + ": a list of at most " + std::to_string(most) + " values, not " +
                        std::to_string(given));
}

// Picks the first component of a loaded prefab that `fits` accepts. Null when the loaded object is
// null, is not a game object or has no such component.
Object* PrefabComponent(Object* loaded, const std::function<bool(Object*)>& fits) {
    auto* prefab = dynamic_cast<GameObject*>(loaded);
    if (!prefab) return nullptr;
    for (const Ref<Component>& component : prefab->GetComponents<Component>())
        if (component && fits(component.get())) return component.get();
    return nullptr;
}

namespace {

// Forwards everything but local ids, which it refuses.
class NoLocalRefs : public ReadContext {
public:
    explicit NoLocalRefs(ReadContext& outer) : outer_(outer) {}
    // A property is read into a temporary that goes straight to its setter, so a callback run
    // later would have no lasting place to store the object. Refusing is therefore an error and
    // not a skipped value.
    void resolveLocal(std::int64_t, std::function<void(Object*)>) override {
        throw DocumentError(outer_.place() + ": a property takes no local reference");
    }
    Object* loadAsset(std::string_view path, const std::type_info& wanted) override {
        return outer_.loadAsset(path, wanted);
    }
    bool leftOut(std::string_view path) const override { return outer_.leftOut(path); }
    std::string place() const override { return outer_.place(); }
    void enter(std::string_view part) override { outer_.enter(part); }
    void leave() override { outer_.leave(); }
    void warnUnknown(std::string_view what) override { outer_.warnUnknown(what); }

private:
    ReadContext& outer_;
};

}  // namespace

void ReadWithoutLocalRefs(ReadContext& context, const std::function<void(ReadContext&)>& read) {
    // The wrapper lives only for this call, so `read` must not keep a reference to it.
    NoLocalRefs inner(context);
    read(inner);
}

std::string ElementPart(std::size_t index) {
    return "[" + std::to_string(index) + "]";
}

float ReadFloat(const Json& value, ReadContext& context) {
    float f = 0.0f;
    FieldCodec<float>::read(f, value, context);
    return f;
}

bool EnumFromName(const std::type_info& type, std::string_view name, long long& value) {
    return TypeRegistry::instance().enumFromName(std::type_index(type), name, value);
}

void ReadRecord(const std::type_info& type, void* record, const Json& value, ReadContext& context) {
    const TypeInfo* info = TypeRegistry::instance().find(std::type_index(type));
    // Reading cannot do without the field list, so an unregistered type is an error here, whereas
    // copying and visiting just return.
    if (!info) throw DocumentError(context.place() + ": the record type is not registered");
    if (!value.is_object()) WrongValue(context, "a record (an object of fields)");
    // Driven by the document, not by the type: fields it does not mention keep the value the
    // record already has.
    for (const auto& [name, fieldValue] : value.items()) {
        // Non-public fields can be read as well, but static ones are not asked for and count as
        // unknown.
        const FieldInfo* field = info->findField(name, kInstance | kPublic | kNonPublic);
        // Entered before the check so that the warning is also raised inside the field's part, and
        // leave() pairs with it on both branches.
        context.enter(name);
        if (!field) {
            context.warnUnknown("unknown field");
        } else {
            field->read(record, fieldValue, context);
        }
        context.leave();
    }
}

void CopyRecord(const std::type_info& type, void* target, const void* source, CopyContext& context) {
    // An unregistered record is copied as a whole value (already done by the caller).
    const TypeInfo* info = TypeRegistry::instance().find(std::type_index(type));
    if (!info) return;
    for (const FieldInfo* field : info->fields()) {
        // Static fields belong to the type and not to one record, so they are passed over.
        if (field->flags & kInstance) field->copy(target, source, context);
    }
}

void VisitRecord(const std::type_info& type, const void* record, const RefVisitor& visit) {
    const TypeInfo* info = TypeRegistry::instance().find(std::type_index(type));
    // References inside an unregistered record are not reported to the visitor.
    if (!info) return;
    for (const FieldInfo* field : info->fields()) {
        if (field->flags & kInstance) field->visit(record, visit);
    }
}

}  // namespace detail
}  // namespace platform
