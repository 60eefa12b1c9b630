#pragma once

// A tween event that writes its value into a field or property of a component found by name on the
// owner. Game types are looked up under their qualified name ("Type, Game") first, then under the
// plain name (platform types); a field wins over a property of the same name. Scene data may arrive
// in downloaded bundles, so only members registered as sequence-writable resolve: any other name
// leaves the event unbound and its updates do nothing.

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "game/battle_fx/sequencer/sequence_event.h"
#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "game/framework/reflection_util.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

struct SequenceWritable {
    // Registers members of T as writable from sequences (a space-separated list of names).
    template <class T>
    static void Allow(platform::TypeBuilder<T>& builder, std::string members) {
        builder.metadata(SequencerNames::kSequenceWritableKey, std::move(members));
    }
    static bool IsWritable(const platform::TypeInfo& type, std::string_view member) {
        return SequenceEventAttribute::Lists(type, SequencerNames::kSequenceWritableKey, member);
    }
};

template <class T>
class SequenceTypedEvent : public SequenceEvent<T> {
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

    // The tween's value at t, boxed as the member's type.
    virtual std::any GetBoxedValue(float t) const { return this->GetValue(t); }

    void SetValueAt(float t) override {
        const platform::FieldInfo* member = field_ ? field_ : property_;
        if (!member || !target_) return;
        const bool isStatic = (member->flags & platform::kStatic) != 0;
        void* owner = isStatic ? nullptr : static_cast<platform::Object*>(target_.get());
        try {
            member->set(owner, GetBoxedValue(t));
        } catch (const std::bad_any_cast&) {
            if (!reportedWrongType_)
                platform::Debug::LogError(typeName_ + "." + memberName_ + SequencerNames::kMemberWrongType);
            reportedWrongType_ = true;
        }
    }

    // Resolves type, component and member again (OnInit).
    void Bind() {
        type_ = nullptr;
        field_ = nullptr;
        property_ = nullptr;
        target_ = nullptr;
        reportedWrongType_ = false;
        if (typeName_.empty()) return;
        const platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        type_ = registry.find(typeName_ + SequencerNames::kGameAssemblySuffix);
        if (!type_) type_ = registry.find(typeName_);
        if (!type_) return;
        platform::Component* affected = this->GetAffectedObject();
        if (!affected) return;
        for (const platform::Ref<platform::Component>& component :
             affected->gameObject().template GetComponents<platform::Component>()) {
            const platform::TypeInfo* info = registry.findFor(*component);
            if (info && info->isA(*type_)) {
                target_ = component;
                break;
            }
        }
        if (!target_ || memberName_.empty() || !SequenceWritable::IsWritable(*type_, memberName_)) return;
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

    const platform::TypeInfo* get_ResolvedType() const { return type_; }
    platform::Component* get_Target() const { return target_.get(); }
    bool IsBound() const { return target_ && (field_ || property_); }
    bool BoundToField() const { return field_ != nullptr; }

protected:
    void OnInit() override { Bind(); }

    std::string typeName_;
    std::string memberName_;

private:
    const platform::TypeInfo* type_ = nullptr;
    platform::Ref<platform::Component> target_;
    const platform::FieldInfo* field_ = nullptr;
    const platform::FieldInfo* property_ = nullptr;
    bool reportedWrongType_ = false;
};

// The earlier name of the same class, from the timed-effect side.
template <class T>
using MemberBinder = SequenceTypedEvent<T>;
