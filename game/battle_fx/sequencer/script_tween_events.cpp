/*
 * Gives each script tween event kind its starting tween and registers it as an event type. Every
 * RegisterType goes through the one Register template, so the kinds differ only in type name, menu
 * path and value type. The fields of a kind come from AddScriptFields, which it inherits from
 * ScriptTweenEvent.
 */
#include "game/battle_fx/sequencer/script_tween_events.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"

namespace {

// E must derive from SequenceEventBase and offer a static AddScriptFields that accepts its
// builder. The registry is told SequenceEventBase is the direct base, so the template classes in
// between need no registration of their own.
template <class E>
void Register(platform::TypeRegistry& registry, const char* name, const char* menuPath) {
    auto builder = registry.add<E>(name).template base<SequenceEventBase>();
    E::AddScriptFields(builder);
    SequenceEventAttribute::Mark(builder, menuPath);
}

}  // namespace

// White at both ends with alpha going from 0 to 1, so an untouched event is a fade-in.
void ScriptTweenColorEvent::SetDefaultValues() {
    tween = TweenColor({1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
}
void ScriptTweenColorEvent::RegisterType(platform::TypeRegistry& registry) {
    Register<ScriptTweenColorEvent>(registry, "ScriptTweenColorEvent", "Script/Tween Color");
}

void ScriptTweenFloatEvent::SetDefaultValues() {
    tween = TweenFloat(0.0f, 1.0f);
}
void ScriptTweenFloatEvent::RegisterType(platform::TypeRegistry& registry) {
    Register<ScriptTweenFloatEvent>(registry, "ScriptTweenFloatEvent", "Script/Tween Float");
}

void ScriptTweenVector2Event::SetDefaultValues() {
    tween = TweenVector2({0.0f, 0.0f}, {1.0f, 1.0f});
}
void ScriptTweenVector2Event::RegisterType(platform::TypeRegistry& registry) {
    Register<ScriptTweenVector2Event>(registry, "ScriptTweenVector2Event", "Script/Tween Vector2");
}

void ScriptTweenVector3Event::SetDefaultValues() {
    tween = TweenVector3({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
}
void ScriptTweenVector3Event::RegisterType(platform::TypeRegistry& registry) {
    Register<ScriptTweenVector3Event>(registry, "ScriptTweenVector3Event", "Script/Tween Vector3");
}

// All four components run from 0 to 1, w included.
void ScriptTweenVector4Event::SetDefaultValues() {
    tween = TweenVector4({0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
}
void ScriptTweenVector4Event::RegisterType(platform::TypeRegistry& registry) {
    Register<ScriptTweenVector4Event>(registry, "ScriptTweenVector4Event", "Script/Tween Vector4");
}
