#pragma once

// A tween event that writes its value into a field or property of a component found by name through
// the reflection registry: the component of the named type on the affected object's game object.
// Game types are looked up under their qualified name ("Type, Game") first, then under the plain name
// (platform types). A field wins over a property of the same name; a member that is neither leaves
// the binder unbound and evaluation does nothing. T must convert to JSON (numbers, bool, text).

#include <string>
#include <utility>

#include "game/battle_fx/sequencer/sequencer_tween_event.h"
#include "game/framework/json_field_reader.h"
#include "game/framework/reflection_util.h"
#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

struct MemberBinderNames {
    static constexpr const char* kGameAssembly = "Game";
};

template <class T>
class MemberBinder : public SequencerTweenEvent<T> {
public:
    const std::string& get_TypeName() const { return typeName_; }
    void set_TypeName(std::string name) {
        typeName_ = std::move(name);
        Bind();
    }
    const std::string& get_MemberName() const { return memberName_; }
    void set_MemberName(std::string name) {
        memberName_ = std::move(name);
        Bind();
    }

    void Prepare() override { Bind(); }

    void Bind() {
        if (typeName_.empty()) return;
        const platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        type_ = registry.find(typeName_ + ", " + MemberBinderNames::kGameAssembly);
        if (!type_) type_ = registry.find(typeName_);
        field_ = nullptr;
        property_ = nullptr;
        target_ = nullptr;
        if (!type_) return;
        platform::Component* affected = this->GetAffectedObject();
        if (!affected) return;
        for (const platform::Ref<platform::Component>& component :
             affected->gameObject().template GetComponents<platform::Component>()) {
            const platform::TypeInfo* info = registry.findFor(*component);
            if (info && info->isA(*type_)) {
                target_ = component.get();
                break;
            }
        }
        if (!target_ || memberName_.empty()) return;
        for (const platform::FieldInfo* member : type_->fields()) {
            if (member->name != memberName_ || !member->matches(platform::kAnyMember)) continue;
            if ((member->flags & ReflectionUtil::kProperty) == 0) {
                field_ = member;
                break;
            }
            if (!property_) property_ = member;
        }
        if (field_) property_ = nullptr;
    }

    void Evaluate(float t) override {
        const platform::FieldInfo* member = field_ ? field_ : property_;
        if (!member || !target_) return;
        const platform::Json value = this->GetValue(t);
        void* owner = static_cast<platform::Object*>(target_);
        JsonFieldReader::WriteField(*member, owner, value, typeName_);
    }

    const platform::TypeInfo* get_ResolvedType() const { return type_; }
    platform::Component* get_Target() const { return target_; }
    bool IsBound() const { return target_ && (field_ || property_); }
    bool BoundToField() const { return field_ != nullptr; }

private:
    std::string typeName_;
    std::string memberName_;
    const platform::TypeInfo* type_ = nullptr;
    platform::Component* target_ = nullptr;
    const platform::FieldInfo* field_ = nullptr;
    const platform::FieldInfo* property_ = nullptr;
};
