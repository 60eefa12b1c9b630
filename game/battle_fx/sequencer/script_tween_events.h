/*
 * Declares the script tween kinds, which differ only in the tween type they pass to
 * ScriptTweenEvent. That template adds the document fields, while the binding to a script member
 * sits in its base, SequenceTypedEvent. Each concrete class supplies its default tween and its own
 * registration.
 */
#pragma once

// Tweens of a sequence-writable member of a game script on the owner, one kind per value type.

#include "game/battle_fx/sequencer/sequence_typed_event.h"

// T is the tween type, such as TweenFloat, not the plain value type.
template <class T>
class ScriptTweenEvent : public SequenceTypedEvent<T> {
public:
    // The type name and member name as document fields (each set binds again).
    template <class E>
    static void AddScriptFields(platform::TypeBuilder<E>& builder) {
        // The builder is typed on the concrete event E, so one template serves every kind.
        SequenceEvent<T>::AddTweenField(builder);
        // These are properties with accessors rather than plain fields, so a loaded name passes
        // through its setter and the binding follows it.
        builder
            .template property<std::string>(
                "componentTypeName", [](const E& e) { return e.get_TypeName(); },
                [](E& e, const std::string& v) { e.set_TypeName(v); })
            .template property<std::string>(
                "memberName", [](const E& e) { return e.get_MemberName(); },
                [](E& e, const std::string& v) { e.set_MemberName(v); });
    }
};

class ScriptTweenColorEvent : public ScriptTweenEvent<TweenColor> {
public:
    void SetDefaultValues() override;
    static void RegisterType(platform::TypeRegistry& registry);
};
class ScriptTweenFloatEvent : public ScriptTweenEvent<TweenFloat> {
public:
    void SetDefaultValues() override;
    static void RegisterType(platform::TypeRegistry& registry);
};
class ScriptTweenVector2Event : public ScriptTweenEvent<TweenVector2> {
public:
    void SetDefaultValues() override;
    static void RegisterType(platform::TypeRegistry& registry);
};
class ScriptTweenVector3Event : public ScriptTweenEvent<TweenVector3> {
public:
    void SetDefaultValues() override;
    static void RegisterType(platform::TypeRegistry& registry);
};
class ScriptTweenVector4Event : public ScriptTweenEvent<TweenVector4> {
public:
    void SetDefaultValues() override;
    static void RegisterType(platform::TypeRegistry& registry);
};
