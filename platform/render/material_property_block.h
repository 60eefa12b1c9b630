#pragma once
// Per-renderer shader values laid over the renderer's shared materials, so that many renderers keep
// sharing one material. Values are kept in a flat list by property id: copying a block into another
// of the same shape reuses its storage, so a block read, changed and written back every frame
// allocates nothing once it has its properties.
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector4.h"

namespace platform {

class Texture;

class MaterialPropertyBlock {
public:
    // The id of a property name; the same id for the same name for the process's life.
    static int PropertyToID(std::string_view name);

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetColor(std::string_view name, const Color& value);
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    void SetTexture(std::string_view name, const Texture* texture);

    // 0, zero, transparent black, the identity or null for a property the block lacks.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    const Texture* GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return find(PropertyToID(name)) != nullptr; }

    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

private:
    enum class Kind { Float, Vector, Matrix, Texture };
    struct Value {
        int id = 0;
        Kind kind = Kind::Float;
        Vector4 vector{};
        Matrix4x4 matrix{};
        const Texture* texture = nullptr;
    };
    Value& slot(std::string_view name, Kind kind);
    const Value* find(int id) const;

    std::vector<Value> values_;
};

}  // namespace platform
