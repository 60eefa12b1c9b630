/*
 * Turns property names into process-wide ids and keeps one Value per id in each block. Setters go
 * through slot, which finds or adds the entry; getters go through find and fall back to a default.
 * The search is linear, which suits blocks with few properties.
 */
#include "platform/render/material_property_block.h"

#include <map>
#include <string>

namespace platform {

int MaterialPropertyBlock::PropertyToID(std::string_view name) {
    static auto* ids = new std::map<std::string, int, std::less<>>;
    const auto it = ids->find(name);
    if (it != ids->end()) return it->second;
    // Ids start at 1, taken from the table's size before the insert: the first name gets 1, the
    // second 2. Entries are never removed, so no id is given out twice, and the 0 of a fresh Value
    // matches no name.
    const int id = static_cast<int>(ids->size()) + 1;
    ids->emplace(std::string(name), id);
    return id;
}

// The reference is good only until the next new property, as growing values_ may move the entries;
// the setters write through it at once.
MaterialPropertyBlock::Value& MaterialPropertyBlock::slot(std::string_view name, Kind kind) {
    const int id = PropertyToID(name);
    for (Value& value : values_) {
        if (value.id != id) continue;
        // Setting a name again with another type reuses its entry and changes only the kind and
        // the field written; the other fields keep their earlier values.
        value.kind = kind;
        return value;
    }
    Value& added = values_.emplace_back();
    added.id = id;
    added.kind = kind;
    return added;
}

const MaterialPropertyBlock::Value* MaterialPropertyBlock::find(int id) const {
    for (const Value& value : values_)
        if (value.id == id) return &value;
    return nullptr;
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    // A float shares the vector field, so GetVector on it returns (value, 0, 0, 0).
    slot(name, Kind::Float).vector = {value, 0.0f, 0.0f, 0.0f};
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
    slot(name, Kind::Vector).vector = value;
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    slot(name, Kind::Vector).vector = {value.r, value.g, value.b, value.a};
}
void MaterialPropertyBlock::SetMatrix(std::string_view name, const Matrix4x4& value) {
    slot(name, Kind::Matrix).matrix = value;
}
void MaterialPropertyBlock::SetTexture(std::string_view name, const Texture* texture) {
    slot(name, Kind::Texture).texture = texture;
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    // Even a read registers an unknown name, using up an id, though the block itself gains no
    // entry.
    const Value* value = find(PropertyToID(name));
    return value ? value->vector.x : 0.0f;
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    const Value* value = find(PropertyToID(name));
    return value ? value->vector : Vector4{};
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    const Vector4 v = GetVector(name);
    return Has(name) ? Color(v.x, v.y, v.z, v.w) : Color(0.0f, 0.0f, 0.0f, 0.0f);
}
Matrix4x4 MaterialPropertyBlock::GetMatrix(std::string_view name) const {
    const Value* value = find(PropertyToID(name));
    return value ? value->matrix : Matrix4x4::identity();
}
const Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const Value* value = find(PropertyToID(name));
    return value ? value->texture : nullptr;
}

}  // namespace platform
