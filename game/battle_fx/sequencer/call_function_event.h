#pragma once

// Calls a method of a component on the owner by name, once on trigger or on every update. Scene data
// may arrive in downloaded bundles, so only types and methods registered as sequence-callable
// resolve; any other name resolves to nothing.

#include <string>
#include <string_view>

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/type_registry.h"

class CallFunctionEvent : public SequenceEventBase {
public:
    bool callOnce = true;
    std::string componentTypeName;
    std::string methodName;

    // Registers methods of T as callable from sequences (a space-separated list of names).
    template <class T>
    static void AllowCalls(platform::TypeBuilder<T>& builder, std::string methods) {
        builder.metadata(SequencerNames::kSequenceCallableKey, std::move(methods));
    }
    static bool IsSequenceCallable(const platform::TypeInfo& type, std::string_view method);

    bool IsResolved() const { return method_ != nullptr; }
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;
    void OnTrigger(float timeSinceStart) override;
    void OnUpdateEvent(float timeSinceStart) override;

private:
    void Resolve();
    void Call();

    platform::Ref<platform::Component> component_;
    const platform::MethodInfo* method_ = nullptr;
};
