/*
 * Looks up the set-up on each use and does nothing when Target or its component is missing.
 */
#include "game/battle/versus_setup_button.h"

#include "game/battle/battle_setup_component.h"

void VersusSetupButton::Use() {
    if (!Target) return;
    if (const platform::Ref<BattleSetupComponent> setup = Target->GetComponent<BattleSetupComponent>())
        setup->Set(Index, Value);
}
