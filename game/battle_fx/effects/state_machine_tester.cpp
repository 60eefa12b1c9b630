/*
 * Registers two states, numbered 0 and 1, in the constructor, so they exist when Start selects
 * state 0. Start then requests the GUI callback whose buttons call ChangeState, and OnDestroy
 * withdraws it.
 */
#include "game/battle_fx/effects/state_machine_tester.h"

#include "game/battle_fx/effects/battle_effect_names.h"
#include "platform/core/debug.h"
#include "platform/core/type_registry.h"
#include "platform/ui/immediate_gui.h"

StateMachineTester::StateMachineTester() {
    AddState(
        0, [] { platform::Debug::Log(BattleEffectNames::kStateEnterFirst); },
        [] { platform::Debug::Log(BattleEffectNames::kStateLeaveFirst); });
    AddState(
        1, [] { platform::Debug::LogWarning(BattleEffectNames::kStateEnterSecond); },
        [] { platform::Debug::LogWarning(BattleEffectNames::kStateLeaveSecond); });
}

void StateMachineTester::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<StateMachineTester>()) return;
    registry.add<StateMachineTester>("StateMachineTester").base<platform::Behaviour>();
}

void StateMachineTester::Start() {
    SetInitialState(0);
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void StateMachineTester::OnDestroy() {
    // An id of -1 means no request is held, so destruction before Start cancels nothing.
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
    guiId_ = -1;
}

void StateMachineTester::OnGUI() {
    // The request lasts until OnDestroy, so this check is what hides the buttons while the
    // component is disabled.
    if (!isActiveAndEnabled()) return;
    if (platform::GUILayout::Button(BattleEffectNames::kStateButtonFirst)) ChangeState(0);
    if (platform::GUILayout::Button(BattleEffectNames::kStateButtonSecond)) ChangeState(1);
}
