/*
 * Turns one field's JSON value into a C++ value, and goes through that value again when it is
 * copied or searched for references. The field's static type picks a FieldCodec at compile time,
 * and each codec offers the same static read, copy and visit. Lists and arrays call the codec of
 * their element type, and a type with no codec of its own goes to the registry. The codecs keep no
 * state: the context passed in tracks the place for errors and finds objects. A local reference is
 * filled in only after read has returned, so the storage read into must not move or die before
 * then.
 */
#pragma once
// How one serialized field value is read from a document, copied by Instantiate and searched for
// object references. One specialisation per kind of value: numbers, bool, string, enumerations (by
// name or number), vectors, rectangles, quaternions, colours, lists, Ref<T>, and registered records.
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <array>
#include <vector>

#include "platform/core/document_error.h"
#include "platform/core/field_context.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

using Json = nlohmann::ordered_json;

namespace detail {

// Never returns, so the code after each failed check can take the value's kind and size as
// established without an else branch.
[[noreturn]] void WrongValue(const ReadContext& context, const char* expected);
// Enumeration tables live in the registry; these reach it without including it here.
bool EnumFromName(const std::type_info& type, std::string_view name, long long& value);
// The three record functions get an untyped pointer, so the type_info passed with it must be that
// of the object pointed to; the templates below take both from the same V.
void ReadRecord(const std::type_info& type, void* record, const Json& value, ReadContext& context);
void CopyRecord(const std::type_info& type, void* target, const void* source, CopyContext& context);
void VisitRecord(const std::type_info& type, const void* record, const RefVisitor& visit);
float ReadFloat(const Json& value, ReadContext& context);
// Runs `read` with a context that refuses local ids: a property's value is read into a temporary, which
// is gone by the time local ids resolve.
void ReadWithoutLocalRefs(ReadContext& context, const std::function<void(ReadContext&)>& read);
[[noreturn]] void TooLong(const ReadContext& context, std::size_t most, std::size_t given);
// A loaded prefab's first component that `fits`, for a reference to a component of a prefab asset;
// null for anything else.
Object* PrefabComponent(Object* loaded, const std::function<bool(Object*)>& fits);
// "[index]": the place of a list's element, joined to its field's place without a separator.
std::string ElementPart(std::size_t index);

}  // namespace detail

// Enable exists only so that the specialisations below can select whole families of types with
// enable_if. A type that matches none of them still compiles here and is looked up by typeid at
// run time.
template <class V, class Enable = void>
struct FieldCodec {
    // Registered records: fields by name, through the registry.
    static void read(V& value, const Json& json, ReadContext& context) {
        detail::ReadRecord(typeid(V), &value, json, context);
    }
    static void copy(V& target, const V& source, CopyContext& context) {
        target = source;
        // The assignment above has already carried over every member, registered or not, but its
        // references still point at the originals. This second pass receives the context, which is
        // what can map them to clones.
        detail::CopyRecord(typeid(V), &target, &source, context);
    }
    static void visit(const V& value, const RefVisitor& visitor) {
        detail::VisitRecord(typeid(V), &value, visitor);
    }
};

namespace detail {

// One element of a list field, read with its index in the place an error names.
template <class E>
void ReadElement(E& element, const Json& json, std::size_t index, ReadContext& context) {
    // Entered before the read so that an error inside the element, or a place saved by a reference
    // for later, includes the index, such as [3] for the fourth element.
    context.enter(ElementPart(index));
    FieldCodec<E>::read(element, json, context);
    context.leave();
}

}  // namespace detail

// Copy and visit for values that hold no object references. A type containing a Ref must not
// inherit this: its copy would keep pointing at the original object and a search would miss the
// reference.
template <class V>
struct PlainCopy {
    static void copy(V& target, const V& source, CopyContext&) { target = source; }
    static void visit(const V&, const RefVisitor&) {}
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void read(bool& value, const Json& json, ReadContext& context) {
        if (!json.is_boolean()) detail::WrongValue(context, "a boolean");
        value = json.get<bool>();
    }
};

// Character types are integral too, so a char field takes a number here and not a one-letter
// string.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : PlainCopy<V> {
    static void read(V& value, const Json& json, ReadContext& context) {
        // A number written with a fraction or exponent, even 2.0, is held as floating point and
        // refused here.
        if (!json.is_number_integer()) detail::WrongValue(context, "an integer");
        // The parser stores non-negative integers as unsigned, so this branch covers values above
        // the long long range as well. For a signed 8-bit field, 127 passes and 128 is refused
        // before the cast could wrap it.
        if (json.is_number_unsigned()) {
            const auto n = json.get<unsigned long long>();
            if (n > static_cast<unsigned long long>(std::numeric_limits<V>::max()))
                detail::WrongValue(context, "an integer in range");
            value = static_cast<V>(n);
            return;
        }
        const auto n = json.get<long long>();
        // Negative values arrive here: -1 is below the minimum of 0 for an unsigned field, and
        // -129 is below -128 for a signed 8-bit one. A positive value can still be held as signed
        // when the Json was built in code. It is compared as unsigned because the maximum of
        // unsigned long long would turn into -1 if cast to long long.
        if (n < static_cast<long long>(std::numeric_limits<V>::min()) ||
            (n > 0 && static_cast<unsigned long long>(n) >
                          static_cast<unsigned long long>(std::numeric_limits<V>::max())))
            detail::WrongValue(context, "an integer in range");
        value = static_cast<V>(n);
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> : PlainCopy<V> {
    static void read(V& value, const Json& json, ReadContext& context) {
        if (!json.is_number()) detail::WrongValue(context, "a number");
        value = json.get<V>();
        // Checked after the conversion, because a number such as 1e39 is finite as a double but
        // becomes infinite in a float field.
        if (!std::isfinite(value)) detail::WrongValue(context, "a finite number");
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void read(std::string& value, const Json& json, ReadContext& context) {
        if (!json.is_string()) detail::WrongValue(context, "a string");
        value = json.get<std::string>();
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> : PlainCopy<V> {
    static void read(V& value, const Json& json, ReadContext& context) {
        if (json.is_number_integer()) {
            value = static_cast<V>(json.get<long long>());
            return;
        }
        long long n = 0;
        // The string test must come first: get_ref throws the JSON library's own exception on
        // another kind of value, which would carry no document place.
        if (!json.is_string() || !detail::EnumFromName(typeid(V), json.get_ref<const std::string&>(), n))
            detail::WrongValue(context, "an enumeration name or number");
        value = static_cast<V>(n);
    }
};

template <>
struct FieldCodec<Vector2> : PlainCopy<Vector2> {
    static void read(Vector2& value, const Json& json, ReadContext& context) {
        // The length must match exactly; a shorter list is not padded with zeros. The other vector
        // types, Rect and Quaternion follow the same rule.
        if (!json.is_array() || json.size() != 2) detail::WrongValue(context, "[x, y]");
        value = {detail::ReadFloat(json[0], context), detail::ReadFloat(json[1], context)};
    }
};

template <>
struct FieldCodec<Rect> : PlainCopy<Rect> {
    static void read(Rect& value, const Json& json, ReadContext& context) {
        if (!json.is_array() || json.size() != 4) detail::WrongValue(context, "[x, y, width, height]");
        value = {detail::ReadFloat(json[0], context), detail::ReadFloat(json[1], context),
                 detail::ReadFloat(json[2], context), detail::ReadFloat(json[3], context)};
    }
};

template <>
struct FieldCodec<Vector3> : PlainCopy<Vector3> {
    static void read(Vector3& value, const Json& json, ReadContext& context) {
        if (!json.is_array() || json.size() != 3) detail::WrongValue(context, "[x, y, z]");
        value = {detail::ReadFloat(json[0], context), detail::ReadFloat(json[1], context),
                 detail::ReadFloat(json[2], context)};
    }
};

template <>
struct FieldCodec<Vector4> : PlainCopy<Vector4> {
    static void read(Vector4& value, const Json& json, ReadContext& context) {
        if (!json.is_array() || json.size() != 4) detail::WrongValue(context, "[x, y, z, w]");
        value = {detail::ReadFloat(json[0], context), detail::ReadFloat(json[1], context),
                 detail::ReadFloat(json[2], context), detail::ReadFloat(json[3], context)};
    }
};

template <>
struct FieldCodec<Quaternion> : PlainCopy<Quaternion> {
    static void read(Quaternion& value, const Json& json, ReadContext& context) {
        // The scalar part comes last, so no rotation is written [0, 0, 0, 1].
        if (!json.is_array() || json.size() != 4) detail::WrongValue(context, "[x, y, z, w]");
        value = {detail::ReadFloat(json[0], context), detail::ReadFloat(json[1], context),
                 detail::ReadFloat(json[2], context), detail::ReadFloat(json[3], context)};
    }
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void read(Color& value, const Json& json, ReadContext& context) {
        // Alpha may be left out and is then opaque: [1, 0.5, 0] gives 1, 0.5, 0 with alpha 1.
        if (!json.is_array() || (json.size() != 3 && json.size() != 4))
            detail::WrongValue(context, "[r, g, b, a]");
        value = {detail::ReadFloat(json[0], context), detail::ReadFloat(json[1], context),
                 detail::ReadFloat(json[2], context),
                 json.size() == 4 ? detail::ReadFloat(json[3], context) : 1.0f};
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static void read(std::vector<E>& value, const Json& json, ReadContext& context) {
        if (!json.is_array()) detail::WrongValue(context, "a list");
        // Sized first: references resolved later keep pointing at stable elements.
        value.clear();
        // The document's list replaces any default contents entirely, and an empty list leaves the
        // vector empty.
        value.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) detail::ReadElement<E>(value[i], json[i], i, context);
    }
    // Copies through the element codec instead of assigning the whole vector, so references inside
    // the elements are mapped to clones.
    static void copy(std::vector<E>& target, const std::vector<E>& source, CopyContext& context) {
        target.clear();
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) FieldCodec<E>::copy(target[i], source[i], context);
    }
    static void visit(const std::vector<E>& value, const RefVisitor& visitor) {
        for (const E& element : value) FieldCodec<E>::visit(element, visitor);
    }
};

// A fixed-size array: a list of at most N values; missing ones keep their defaults, more are an error.
template <class E, std::size_t N>
struct FieldCodec<std::array<E, N>> {
    static void read(std::array<E, N>& value, const Json& json, ReadContext& context) {
        if (!json.is_array()) detail::WrongValue(context, "a list");
        // Refused before any element is written.
        if (json.size() > N) detail::TooLong(context, N, json.size());
        // Only the given positions are touched: [1, 2] read into four elements that default to 9
        // gives 1, 2, 9, 9.
        for (std::size_t i = 0; i < json.size(); ++i) detail::ReadElement<E>(value[i], json[i], i, context);
    }
    static void copy(std::array<E, N>& target, const std::array<E, N>& source, CopyContext& context) {
        for (std::size_t i = 0; i < N; ++i) FieldCodec<E>::copy(target[i], source[i], context);
    }
    static void visit(const std::array<E, N>& value, const RefVisitor& visitor) {
        for (const E& element : value) FieldCodec<E>::visit(element, visitor);
    }
};

// {"ref": local id} inside the document, {"asset": "resource/path"}, or null.
template <class T>
struct FieldCodec<Ref<T>> {
    static void read(Ref<T>& value, const Json& json, ReadContext& context) {
        // Cleared first, so a default reference does not survive a null value, a prefab that was
        // left out or a local id still waiting to be resolved.
        value = nullptr;
        if (json.is_null()) return;
        if (!json.is_object())
            detail::WrongValue(context, "a reference ({\"ref\": id} or {\"asset\": path})");
        // When an object has both keys, "ref" wins and "asset" is not looked at.
        if (const auto local = json.find("ref"); local != json.end()) {
            if (!local->is_number_integer()) detail::WrongValue(context, "an integer local id");
            Ref<T>* slot = &value;
            // Saved now because the context will have moved on to other fields by the time the
            // callback runs.
            const std::string place = context.place();
            // The target object may not exist yet, so the callback keeps the address of this field
            // and assigns it later. A null object is accepted and leaves the reference null; only
            // an existing object of another type is an error.
            context.resolveLocal(local->get<std::int64_t>(), [slot, place](Object* object) {
                T* match = dynamic_cast<T*>(object);
                if (object && !match) throw DocumentError(place + ": the referenced object has another type");
                *slot = Ref<T>(match);
            });
            return;
        }
        if (const auto asset = json.find("asset"); asset != json.end()) {
            if (!asset->is_string()) detail::WrongValue(context, "a resource path");
            Object* object = context.loadAsset(asset->get_ref<const std::string&>(), typeid(T));
            T* match = dynamic_cast<T*>(object);
            // The loaded object may be a prefab while the field wants one of its components. For a
            // Ref<Mover> naming a prefab, the direct cast fails and the prefab's first Mover is
            // used instead.
            if (!match && object)
                match = dynamic_cast<T*>(detail::PrefabComponent(
                    object, [](Object* part) { return dynamic_cast<T*>(part) != nullptr; }));
            // Only a load that returned nothing can be excused here; an object that was loaded but
            // has no matching type or component still raises the error below.
            if (!match && !object && context.leftOut(asset->get_ref<const std::string&>())) return;
            if (!match)
                throw DocumentError(context.place() + ": no asset of that type at '" +
                                    asset->get<std::string>() + "'");
            value = Ref<T>(match);
            return;
        }
        detail::WrongValue(context, "a reference ({\"ref\": id} or {\"asset\": path})");
    }
    // A null source stays null without asking the context. An object outside the copied hierarchy
    // maps to itself, so the copy goes on sharing it with the original.
    static void copy(Ref<T>& target, const Ref<T>& source, CopyContext& context) {
        Object* original = static_cast<Object*>(source.get());
        target = Ref<T>(original ? dynamic_cast<T*>(context.map(original)) : nullptr);
    }
    static void visit(const Ref<T>& value, const RefVisitor& visitor) {
        // Null references are skipped, so visitors are not called with null from here.
        if (T* object = value.get()) visitor(static_cast<Object*>(object));
    }
};

}  // namespace platform
