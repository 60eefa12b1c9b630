/*
 * Looks up the authored type and method names at initialisation and keeps the result in component_
 * and method_, so trigger and update call without another lookup. Resolve sets method_ last, so a
 * null method_ stands for a failure at any step and turns Call into a no-op.
 */
#include "game/battle_fx/sequencer/call_function_event.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "platform/core/transform.h"

bool CallFunctionEvent::IsSequenceCallable(const platform::TypeInfo& type, std::string_view method) {
    return SequenceEventAttribute::Lists(type, SequencerNames::kSequenceCallableKey, method);
}

void CallFunctionEvent::Resolve() {
    component_ = nullptr;
    method_ = nullptr;
    const platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    // The suffixed name is tried first, so it wins when a type is registered under both names.
    const platform::TypeInfo* type = registry.find(componentTypeName + SequencerNames::kGameAssemblySuffix);
    if (!type) type = registry.find(componentTypeName);
    if (!type || !IsSequenceCallable(*type, methodName)) return;
    platform::Transform* owner = Owner();
    if (!owner) return;
    // The first component that is or derives from the named type is taken; later matches are
    // ignored.
    for (const auto& component : owner->gameObject().GetComponents<platform::Component>()) {
        const platform::TypeInfo* info = registry.findFor(*component);
        if (info && info->isA(*type)) {
            component_ = component;
            break;
        }
    }
    if (!component_) return;
    const platform::MethodInfo* method = type->findMethod(methodName, platform::kAnyMember);
    // Call passes an empty argument list, so a method with parameters stays unresolved.
    if (method && method->arity == 0) method_ = method;
}

void CallFunctionEvent::Call() {
    if (!method_) return;
    // A static method needs no target at call time, though Resolve still requires a matching
    // component on the owner.
    const bool isStatic = (method_->flags & platform::kStatic) != 0;
    platform::Component* target = component_.get();
    if (!isStatic && !target) return;
    method_->invoke(isStatic ? nullptr : target, {});
}

void CallFunctionEvent::OnInit() {
    Resolve();
}

void CallFunctionEvent::OnTrigger(float) {
    Call();
}

void CallFunctionEvent::OnUpdateEvent(float) {
    if (!callOnce) Call();
}

void CallFunctionEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<CallFunctionEvent>("CallFunctionEvent").base<SequenceEventBase>();
    builder.field("callOnce", &CallFunctionEvent::callOnce)
        .field("componentTypeName", &CallFunctionEvent::componentTypeName)
        .field("methodName", &CallFunctionEvent::methodName);
    SequenceEventAttribute::Mark(builder, "Script/Call Function");
}
