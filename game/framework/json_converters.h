#pragma once
// Write-only JSON converters: the runtime's vectors as objects of one number per component (the
// fourth component of a Vector4 first), and PropertyNamesJsonConverter, which writes a record with a
// first property listing the names of its other properties. Installed with RecordJson::AddConverter.
#include <any>
#include <typeindex>

#include "platform/backend/record_json.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace json_converter_names {
inline constexpr const char* kX = "x";
inline constexpr const char* kY = "y";
inline constexpr const char* kZ = "z";
inline constexpr const char* kW = "w";
// PropertyNamesJsonConverter: the list property and the two names it leaves out.
inline constexpr const char* kPropertyList = "$properties";
inline constexpr const char* kExcludedId = "$id";
inline constexpr const char* kExcludedType = "$type";
}  // namespace json_converter_names

template <class Vector>
class VectorJsonConverter : public platform::backend::JsonConverter {
public:
    bool CanConvert(std::type_index type) const override { return type == typeid(Vector); }
    void WriteJson(platform::backend::JsonWriter& writer, const std::any& value) const override {
        using namespace json_converter_names;
        const Vector& v = std::any_cast<const Vector&>(value);
        writer.WriteStartObject();
        if constexpr (std::is_same_v<Vector, platform::Vector4>) Property(writer, kW, v.w);
        Property(writer, kX, v.x);
        Property(writer, kY, v.y);
        if constexpr (!std::is_same_v<Vector, platform::Vector2>) Property(writer, kZ, v.z);
        writer.WriteEndObject();
    }

private:
    static void Property(platform::backend::JsonWriter& writer, const char* name, float value) {
        writer.WritePropertyName(name);
        writer.WriteValue(value);
    }
};

using Vector2JsonConverter = VectorJsonConverter<platform::Vector2>;
using Vector3JsonConverter = VectorJsonConverter<platform::Vector3>;
using Vector4JsonConverter = VectorJsonConverter<platform::Vector4>;

template <class T>
class PropertyNamesJsonConverter : public platform::backend::JsonConverter {
public:
    bool CanConvert(std::type_index type) const override { return type == typeid(T); }
    // The value's default form (no converter applies inside it); an object gets the list first.
    void WriteJson(platform::backend::JsonWriter& writer, const std::any& value) const override {
        using namespace json_converter_names;
        const Json token = platform::backend::RecordJson::WriteDefault(std::any_cast<const T&>(value));
        if (!token.is_object()) {
            writer.WriteValue(token);
            return;
        }
        Json names = Json::array();
        for (const auto& [name, member] : token.items()) {
            if (name != kExcludedId && name != kExcludedType) names.push_back(name);
        }
        Json object = Json::object();
        object[kPropertyList] = std::move(names);
        for (const auto& [name, member] : token.items()) object[name] = member;
        writer.WriteValue(std::move(object));
    }
};
