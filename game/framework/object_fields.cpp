/*
 * Reads registered members through the getters in their type description. The three functions take
 * a TypeInfo and an owner pointer, which the header's templates work out from the object, and keep
 * to members flagged both instance and public. A null type is an error when asking for one value,
 * but adds nothing to a map or a name list.
 */
#include "game/framework/object_fields.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr platform::MemberFlags kPublicInstance = platform::kInstance | platform::kPublic;

bool IsPublicInstance(const platform::FieldInfo& field) {
    return (field.flags & platform::kInstance) != 0 && (field.flags & platform::kPublic) != 0;
}

}  // namespace

std::any ObjectFields::GetPropertyValue(const platform::TypeInfo* type, const void* owner,
                                        std::string_view name) {
    const platform::FieldInfo* field = type ? type->findField(name, kPublicInstance) : nullptr;
    // A null type, an unknown name and a member without a getter all end in the same exception.
    if (!field || !field->get || !IsPublicInstance(*field)) {
        throw std::invalid_argument("ObjectFields: no public property '" + std::string(name) + "' on " +
                                    (type ? type->name() : std::string("an unregistered type")));
    }
    return field->get(owner);
}

ObjectFields::FieldMap ObjectFields::ToDictionary(const platform::TypeInfo* type, const void* owner,
                                                  FieldMap map) {
    if (!type) return map;
    for (const platform::FieldInfo* field : type->fields()) {
        if (!IsPublicInstance(*field) || !field->get) continue;
        std::any value = field->get(owner);
        std::any entry;
        // std::any matches exact types only, so a float or a 64-bit integer reaches the continue
        // below.
        if (value.type() == typeid(std::string) || value.type() == typeid(std::vector<std::string>)) {
            entry = std::move(value);
        } else if (const auto* number = std::any_cast<std::int32_t>(&value)) {
            entry = std::to_string(*number);
        } else if (const auto* flag = std::any_cast<bool>(&value)) {
            entry = std::string(*flag ? "true" : "false");
        } else {
            continue;
        }
        // emplace does not overwrite, so a name repeated among the type's own fields throws too.
        if (!map.emplace(field->name, std::move(entry)).second) {
            throw std::invalid_argument("ObjectFields: the map already has an entry '" + field->name + "'");
        }
    }
    return map;
}

std::vector<std::string> ObjectFields::GetFieldNames(const platform::TypeInfo* type) {
    std::vector<std::string> names;
    if (!type) return names;
    for (const platform::FieldInfo* field : type->fields()) {
        if (!IsPublicInstance(*field)) continue;
        // Keeps the first occurrence, so registration order holds.
        if (std::find(names.begin(), names.end(), field->name) == names.end()) names.push_back(field->name);
    }
    return names;
}
