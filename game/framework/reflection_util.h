#pragma once

// Reading members of objects by name through the reflection registry, as code does that only knows the
// name: the search starts at the object's registered run-time type and walks up its bases. Properties
// and fields are both registered fields.

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "game/framework/item_enumerable.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class ReflectionUtil {
public:
    ReflectionUtil() = delete;

    static constexpr platform::MemberFlags kInstanceNonPublic = platform::kInstance | platform::kNonPublic;
    static constexpr platform::MemberFlags kStaticNonPublic = platform::kStatic | platform::kNonPublic;
    // Marks a member registered through accessors as a property, for code that prefers a field of the
    // same name (the member flags' matching ignores it).
    static constexpr platform::MemberFlags kProperty = 1u << 4;

    // The field of the type or of one of its bases; null when none matches.
    static const platform::FieldInfo* FindField(const platform::TypeInfo& type, std::string_view name,
                                                platform::MemberFlags flags) {
        return type.findField(name, flags);
    }
    static const platform::MethodInfo* FindMethod(const platform::TypeInfo& type, std::string_view name,
                                                  platform::MemberFlags flags) {
        return type.findMethod(name, flags);
    }

    // True with the value when a matching member is found; false with T's default otherwise. A value
    // that is not a T raises std::bad_any_cast.
    template <class T>
    static bool TryGetFieldValue(const platform::Object& object, platform::MemberFlags flags,
                                 std::string_view name, T& value) {
        value = T{};
        const platform::TypeInfo* type = platform::TypeRegistry::instance().findFor(object);
        const platform::FieldInfo* field = type ? FindField(*type, name, flags) : nullptr;
        if (!field || !field->get) return false;
        const std::any read = field->get(static_cast<const void*>(&object));
        if (!read.has_value()) return false;
        value = std::any_cast<T>(read);
        return true;
    }
    template <class T>
    static bool TryGetPropertyValue(const platform::Object& object, platform::MemberFlags flags,
                                    std::string_view name, T& value) {
        return TryGetFieldValue(object, flags, name, value);
    }
    template <class T>
    static bool TryGetPropertyValue(const platform::Object& object, std::string_view name, T& value) {
        return TryGetPropertyValue(object, kInstanceNonPublic, name, value);
    }
    template <class T>
    static bool HasProperty(const platform::Object& object, std::string_view name) {
        T ignored{};
        return TryGetPropertyValue(object, name, ignored);
    }
    template <class T>
    static bool TryGetStaticFieldValue(const platform::Object& object, std::string_view name, T& value) {
        return TryGetFieldValue(object, kStaticNonPublic, name, value);
    }
    // Instance, non-public fields, like its siblings.
    template <class T>
    static bool TryGetInstanceFieldValue(const platform::Object& object, std::string_view name, T& value) {
        return TryGetFieldValue(object, kInstanceNonPublic, name, value);
    }

    // Finds the field through the object's run-time type; false when absent. A value that is not of the
    // field's type raises std::bad_any_cast.
    static bool SetField(platform::Object& object, platform::MemberFlags flags, std::string_view name,
                         const std::any& value) {
        const platform::TypeInfo* type = platform::TypeRegistry::instance().findFor(object);
        const platform::FieldInfo* field = type ? FindField(*type, name, flags) : nullptr;
        if (!field || !field->set) return false;
        return field->set(static_cast<void*>(&object), value);
    }
    static bool SetStaticField(platform::Object& object, std::string_view name, const std::any& value) {
        return SetField(object, kStaticNonPublic, name, value);
    }
    static bool SetInstanceField(platform::Object& object, std::string_view name, const std::any& value) {
        return SetField(object, kInstanceNonPublic, name, value);
    }

    // Calls an instance, non-public method without arguments; true when the method exists.
    static bool InvokeMethod(platform::Object& object, std::string_view name) {
        const platform::TypeInfo* type = platform::TypeRegistry::instance().findFor(object);
        const platform::MethodInfo* method = type ? FindMethod(*type, name, kInstanceNonPublic) : nullptr;
        if (!method || !method->invoke) return false;
        method->invoke(&object, std::any{});
        return true;
    }

    // Calls the method found by name up the object's type chain with the argument (none: no argument)
    // and hands its return value back as T: true when the method exists, false with T's default when
    // not. A return value that is not a T raises std::bad_any_cast; an argument that does not fit the
    // parameter raises std::invalid_argument. A method returning nothing leaves T's default.
    template <class T>
    static bool TryInvokeMethod(platform::Object& object, platform::MemberFlags flags, std::string_view name,
                                const std::any& argument, T& result) {
        result = T{};
        const platform::TypeInfo* type = platform::TypeRegistry::instance().findFor(object);
        const platform::MethodInfo* method = type ? FindMethod(*type, name, flags) : nullptr;
        if (!method || !method->invokeForResult) return false;
        std::any value;
        if (!method->invokeForResult(&object, argument, value)) {
            throw std::invalid_argument("ReflectionUtil.TryInvokeMethod: the argument does not fit " +
                                        std::string(name));
        }
        if (value.has_value()) result = std::any_cast<T>(value);
        return true;
    }

    // Every item of an enumerable object, each of which must be a T (std::bad_any_cast otherwise); a
    // null object visits nothing, one that is not enumerable raises std::invalid_argument.
    template <class T>
    static void ForEachItem(const platform::Object* object, const std::function<void(const T&)>& action) {
        if (!object) return;
        const auto* items = dynamic_cast<const ItemEnumerable*>(object);
        if (!items)
            throw std::invalid_argument("ReflectionUtil.ForEachItem: the object is not enumerable (obj)");
        items->VisitItems([&action](const std::any& item) { action(std::any_cast<const T&>(item)); });
    }
};
