#pragma once
// The reflection registry: per type a name, a base type, a factory, serialized fields and methods by
// name with member flags, and metadata (execution order, ...). Lookups walk the type, then each base.
//
// Static initialisers in static libraries are dropped by the linker, so each library has one explicit
// registration call (RegisterCoreTypes for this one) that the program makes at start-up. A type
// registers itself from a static member so its private members are reachable:
//
//     static void RegisterType(TypeRegistry& registry) {
//         registry.add<Mover>("Mover").base<Behaviour>().field("speed", &Mover::speed_).method("Ping",
//         &Mover::Ping);
//     }
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/field_codec.h"

namespace platform {

class Component;
class GameObject;
class ScriptableObject;

// Member flags, combined with |.
enum MemberFlag : unsigned {
    kInstance = 1u << 0,
    kStatic = 1u << 1,
    kPublic = 1u << 2,
    kNonPublic = 1u << 3,
    kAnyMember = kInstance | kStatic | kPublic | kNonPublic,
};
using MemberFlags = unsigned;

// A serialized field. `owner` is the object (an Object* for object types, the record itself for
// records); static fields ignore it.
struct FieldInfo {
    std::string name;
    MemberFlags flags = kInstance | kPublic;
    std::function<void(void* owner, const Json& value, ReadContext& context)> read;
    std::function<void(void* target, const void* source, CopyContext& context)> copy;
    std::function<void(const void* owner, const RefVisitor& visitor)> visit;
    // The value as its declared type; none when the owner is not of the field's type.
    std::function<std::any(const void* owner)> get;
    // Stores a value of the declared type; false when the owner is not of the field's type. A value of
    // another type raises std::bad_any_cast.
    std::function<bool(void* owner, const std::any& value)> set;

    bool matches(MemberFlags wanted) const;
};

// A method taking no argument or one; the argument arrives as std::any.
struct MethodInfo {
    std::string name;
    MemberFlags flags = kInstance | kPublic;
    int arity = 0;
    // False when the argument does not fit the parameter (nothing is called then).
    std::function<bool(Object* target, const std::any& argument)> invoke;
    // The same call, handing back the method's return value (none for a method returning nothing).
    std::function<bool(Object* target, const std::any& argument, std::any& result)> invokeForResult;

    bool matches(MemberFlags wanted) const;
};

enum class TypeKind { Component, ScriptableObject, Record, Other };

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    TypeKind kind() const { return kind_; }
    const TypeInfo* base() const;
    // This type or one of its bases.
    bool isA(const TypeInfo& other) const;

    // First match on the type, then on each base.
    const FieldInfo* findField(std::string_view name, MemberFlags flags = kAnyMember) const;
    const MethodInfo* findMethod(std::string_view name, MemberFlags flags = kAnyMember) const;
    // Fields of the bases first, then the type's own, in registration order.
    std::vector<const FieldInfo*> fields() const;

    // Execution order: the type's own, else the nearest base's, else 0.
    int executionOrder() const;
    // A metadata entry of the type or its nearest base that has it; null when none has.
    const std::string* metadata(std::string_view key) const;

    // Factories; null when the type has none of that kind.
    std::function<Component*(GameObject&)> addComponent;
    std::function<std::unique_ptr<ScriptableObject>()> createScriptableObject;
    std::function<std::shared_ptr<void>()> createRecord;
    // A new record seen as B; null without a record factory or when the factory does not hand out a B
    // (the type's own, or the base it named with TypeBuilder::recordAs).
    template <class B>
    std::shared_ptr<B> createRecordAs() const {
        if (!createRecord || recordType_ != std::type_index(typeid(B))) return nullptr;
        return std::static_pointer_cast<B>(createRecord());
    }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    TypeInfo(std::string name, std::type_index type)
        : name_(std::move(name)), type_(type), base_(type), recordType_(type) {}

    std::string name_;
    std::type_index type_;
    std::type_index base_;        // == type_ when there is none
    std::type_index recordType_;  // what createRecord's pointer points at
    TypeKind kind_ = TypeKind::Other;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    bool hasExecutionOrder_ = false;
    int executionOrder_ = 0;
    std::map<std::string, std::string, std::less<>> metadata_;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& instance();

    // Registers (or re-registers, replacing) a type under a name.
    template <class T>
    TypeBuilder<T> add(std::string name);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    // Every registered type, sorted by name.
    std::vector<const TypeInfo*> types() const;
    template <class T>
    const TypeInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    // The registered type of an object's dynamic type (null when that exact type is not registered).
    const TypeInfo* findFor(const Object& object) const;

    template <class E>
    void enumeration(std::vector<std::pair<std::string, E>> names) {
        auto& table = enums_[std::type_index(typeid(E))];
        table.clear();
        for (auto& [name, value] : names) table.emplace_back(std::move(name), static_cast<long long>(value));
    }
    bool enumFromName(std::type_index type, std::string_view name, long long& value) const;

private:
    TypeInfo& insert(std::string name, std::type_index type);

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>> enums_;
};

namespace detail {

template <class T>
T* OwnerAs(void* owner) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return dynamic_cast<T*>(static_cast<Object*>(owner));
    } else {
        return static_cast<T*>(owner);
    }
}

template <class T>
const T* OwnerAs(const void* owner) {
    return OwnerAs<T>(const_cast<void*>(owner));
}

template <class A>
bool CallWith(const std::any& argument, const std::function<void(A)>& call) {
    using Plain = std::decay_t<A>;
    if (!argument.has_value()) {
        call(Plain{});
        return true;
    }
    if (const Plain* value = std::any_cast<Plain>(&argument)) {
        call(*value);
        return true;
    }
    return false;
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        info_.base_ = std::type_index(typeid(B));
        return *this;
    }

    template <class V>
    TypeBuilder& field(std::string name, V T::*member, MemberFlags flags = kInstance | kPublic) {
        FieldInfo f;
        f.name = std::move(name);
        f.flags = flags;
        f.read = [member](void* owner, const Json& value, ReadContext& context) {
            if (T* object = detail::OwnerAs<T>(owner)) FieldCodec<V>::read(object->*member, value, context);
        };
        f.copy = [member](void* target, const void* source, CopyContext& context) {
            T* to = detail::OwnerAs<T>(target);
            const T* from = detail::OwnerAs<T>(source);
            if (to && from) FieldCodec<V>::copy(to->*member, from->*member, context);
        };
        f.visit = [member](const void* owner, const RefVisitor& visitor) {
            if (const T* object = detail::OwnerAs<T>(owner)) FieldCodec<V>::visit(object->*member, visitor);
        };
        f.get = [member](const void* owner) -> std::any {
            if constexpr (std::is_copy_constructible_v<V>) {
                if (const T* object = detail::OwnerAs<T>(owner)) return object->*member;
            }
            return {};
        };
        f.set = [member](void* owner, const std::any& value) {
            T* object = detail::OwnerAs<T>(owner);
            if (!object) return false;
            if constexpr (std::is_copy_assignable_v<V>) {
                object->*member = std::any_cast<const V&>(value);
                return true;
            }
            return false;
        };
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    // A value reached through accessors (the transform's local values, for instance).
    template <class V, class Get, class Set>
    TypeBuilder& property(std::string name, Get get, Set set, MemberFlags flags = kInstance | kPublic) {
        FieldInfo f;
        f.name = std::move(name);
        f.flags = flags;
        f.read = [set](void* owner, const Json& value, ReadContext& context) {
            if (T* object = detail::OwnerAs<T>(owner)) {
                V v{};
                detail::ReadWithoutLocalRefs(context,
                                             [&](ReadContext& inner) { FieldCodec<V>::read(v, value, inner); });
                set(*object, v);
            }
        };
        f.copy = [get, set](void* target, const void* source, CopyContext& context) {
            T* to = detail::OwnerAs<T>(target);
            const T* from = detail::OwnerAs<T>(source);
            if (!to || !from) return;
            V v{};
            FieldCodec<V>::copy(v, get(*from), context);
            set(*to, v);
        };
        f.visit = [get](const void* owner, const RefVisitor& visitor) {
            if (const T* object = detail::OwnerAs<T>(owner)) FieldCodec<V>::visit(get(*object), visitor);
        };
        f.get = [get](const void* owner) -> std::any {
            if constexpr (std::is_copy_constructible_v<V>) {
                if (const T* object = detail::OwnerAs<T>(owner)) return V(get(*object));
            }
            return {};
        };
        f.set = [set](void* owner, const std::any& value) {
            T* object = detail::OwnerAs<T>(owner);
            if (!object) return false;
            set(*object, std::any_cast<const V&>(value));
            return true;
        };
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    template <class V>
    TypeBuilder& staticField(std::string name, V* variable, MemberFlags flags = kStatic | kPublic) {
        FieldInfo f;
        f.name = std::move(name);
        f.flags = flags;
        f.read = [variable](void*, const Json& value, ReadContext& context) {
            FieldCodec<V>::read(*variable, value, context);
        };
        f.copy = [](void*, const void*, CopyContext&) {};
        f.visit = [](const void*, const RefVisitor&) {};
        f.get = [variable](const void*) -> std::any {
            if constexpr (std::is_copy_constructible_v<V>) return *variable;
            return {};
        };
        f.set = [variable](void*, const std::any& value) {
            if constexpr (std::is_copy_assignable_v<V>) {
                *variable = std::any_cast<const V&>(value);
                return true;
            }
            return false;
        };
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    template <class C>
    TypeBuilder& method(std::string name, void (C::*call)(), MemberFlags flags = kInstance | kPublic) {
        static_assert(std::is_base_of_v<C, T>);
        return addMethod(std::move(name), flags, 0, [call](Object* target, const std::any&, std::any&) {
            T* object = dynamic_cast<T*>(target);
            if (object) (object->*call)();
            return object != nullptr;
        });
    }

    template <class C, class A>
    TypeBuilder& method(std::string name, void (C::*call)(A), MemberFlags flags = kInstance | kPublic) {
        static_assert(std::is_base_of_v<C, T>);
        return addMethod(std::move(name), flags, 1,
                         [call](Object* target, const std::any& argument, std::any&) {
                             T* object = dynamic_cast<T*>(target);
                             if (!object) return false;
                             return detail::CallWith<A>(argument, [&](A a) { (object->*call)(a); });
                         });
    }

    // Methods with a return value, which invokeForResult hands back.
    template <class C, class R, class... A>
    requires(!std::is_void_v<R> &&
             sizeof...(A) <= 1) TypeBuilder& method(std::string name, R (C::*call)(A...),
                                                    MemberFlags flags = kInstance | kPublic) {
        static_assert(std::is_base_of_v<C, T>);
        return methodReturning<R, A...>(std::move(name), flags, call);
    }
    template <class C, class R, class... A>
    requires(!std::is_void_v<R> &&
             sizeof...(A) <= 1) TypeBuilder& method(std::string name, R (C::*call)(A...) const,
                                                    MemberFlags flags = kInstance | kPublic) {
        static_assert(std::is_base_of_v<C, T>);
        return methodReturning<R, A...>(std::move(name), flags, call);
    }

    TypeBuilder& staticMethod(std::string name, void (*call)(), MemberFlags flags = kStatic | kPublic) {
        return addMethod(std::move(name), flags, 0, [call](Object*, const std::any&, std::any&) {
            call();
            return true;
        });
    }

    // The record factory hands its records out as B, for callers that know only the base
    // (TypeInfo::createRecordAs<B>).
    template <class B>
    TypeBuilder& recordAs() {
        static_assert(std::is_base_of_v<B, T> && !std::is_base_of_v<Object, T>);
        static_assert(std::is_default_constructible_v<T>,
                      "a record made by name needs a default constructor");
        info_.createRecord = [] { return std::shared_ptr<void>(std::shared_ptr<B>(std::make_shared<T>())); };
        info_.recordType_ = std::type_index(typeid(B));
        return *this;
    }

    TypeBuilder& executionOrder(int order) {
        info_.hasExecutionOrder_ = true;
        info_.executionOrder_ = order;
        return *this;
    }

    TypeBuilder& metadata(std::string key, std::string value) {
        info_.metadata_[std::move(key)] = std::move(value);
        return *this;
    }

private:
    using Call = std::function<bool(Object* target, const std::any& argument, std::any& result)>;

    TypeBuilder& addMethod(std::string name, MemberFlags flags, int arity, Call call) {
        MethodInfo m{std::move(name), flags, arity,
                     [call](Object* target, const std::any& argument) {
                         std::any ignored;
                         return call(target, argument, ignored);
                     },
                     call};
        info_.methods_.push_back(std::move(m));
        return *this;
    }

    template <class R, class... A, class Member>
    TypeBuilder& methodReturning(std::string name, MemberFlags flags, Member call) {
        return addMethod(std::move(name), flags, static_cast<int>(sizeof...(A)),
                         [call](Object* target, const std::any& argument, std::any& result) {
                             T* object = dynamic_cast<T*>(target);
                             if (!object) return false;
                             if constexpr (sizeof...(A) == 0) {
                                 result = std::decay_t<R>((object->*call)());
                                 return true;
                             } else {
                                 return detail::CallWith<A...>(argument, [&](A... a) {
                                     result = std::decay_t<R>((object->*call)(a...));
                                 });
                             }
                         });
    }

    TypeInfo& info_;
};

}  // namespace platform

#include "platform/core/game_object.h"
#include "platform/core/scriptable_object.h"

namespace platform {

template <class T>
TypeBuilder<T> TypeRegistry::add(std::string name) {
    TypeInfo& info = insert(std::move(name), std::type_index(typeid(T)));
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind_ = TypeKind::Component;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.addComponent = [](GameObject& object) -> Component* {
                return object.AddComponent<T>().get();
            };
    } else if constexpr (std::is_base_of_v<ScriptableObject, T>) {
        info.kind_ = TypeKind::ScriptableObject;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.createScriptableObject = [] { return std::unique_ptr<ScriptableObject>(new T()); };
    } else if constexpr (!std::is_base_of_v<Object, T>) {
        info.kind_ = TypeKind::Record;
        if constexpr (std::is_default_constructible_v<T>)
            info.createRecord = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    return TypeBuilder<T>(info);
}

}  // namespace platform
