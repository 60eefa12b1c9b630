/*
 * Switches the HUD's part objects by index and gives the local card list its deck. Empty part
 * references are skipped, so a partly filled array works.
 */
#include "game/battle/battle_hud_controller.h"

#include <stdexcept>

#include "game/battle/battle_player_controllers.h"
#include "game/framework/game_object_util.h"

void BattleHudController::SetPartActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(kPartCount))
        throw std::out_of_range("BattleHudController: no part " + std::to_string(index));
    if (const platform::Ref<platform::GameObject>& part = Parts[static_cast<std::size_t>(index)])
        GameObjectUtil::SetActiveIfChanged(*part, active);
}

// An index out of range reads as inactive here, where SetPartActive throws for it.
bool BattleHudController::IsPartActive(int index) const {
    if (index < 0 || index >= static_cast<int>(kPartCount)) return false;
    const platform::Ref<platform::GameObject>& part = Parts[static_cast<std::size_t>(index)];
    return part && part->activeSelf();
}

void BattleHudController::HideAllParts() {
    for (const platform::Ref<platform::GameObject>& part : Parts)
        if (part) GameObjectUtil::SetActiveIfChanged(*part, false);
}

// A null match, an empty entry list and a null first entry all clear the deck, so none from an
// earlier match stays shown.
void BattleHudController::BindDeck(const BattlePlayerControllers* match) {
    if (!CardList) return;
    if (match && !match->Entries.empty() && match->Entries.front())
        CardList->SetDeck(match->Entries.front()->get_Deck());
    else
        CardList->SetDeck(nullptr);
}
