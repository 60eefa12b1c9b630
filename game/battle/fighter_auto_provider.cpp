/*
 * Looks controllers up by fighter id in a plain list, and on a miss fills the list from the
 * service's stored text or with a fresh controller. Found, loaded or new, a controller goes
 * through the same card rebuild and battle reset before it is returned. The destructor detaches
 * what the list holds, since others may still share those controllers.
 */
#include "game/battle/fighter_auto_provider.h"

#include <string>

#include "game/data/owned_unit_model.h"
#include "game/battle/fighter_auto_service.h"

FighterAutoProvider::~FighterAutoProvider() {
    // The controllers listen to the decks' card-used events.
    for (const auto& controller : controllers_) controller->Detach();
}

std::shared_ptr<FighterAutoController> FighterAutoProvider::Find(int fighterId) const {
    for (const auto& controller : controllers_) {
        if (controller->get_FighterId() == fighterId) return controller;
    }
    return nullptr;
}

std::shared_ptr<FighterAutoController> FighterAutoProvider::PrepareController(const OwnedUnitModel& fighter) {
    std::shared_ptr<FighterAutoController> controller = Find(fighter.get_FighterId());
    if (!controller) {
        const std::string key = fighter.FormatKeyAndRarity();
        FighterAutoService* service = FighterAutoService::get_Instance();
        if (service) {
            // An empty or unreadable stored text counts as no record.
            const std::string text = service->GetStoreEntry(key).get_Value();
            if (!text.empty()) controller = FighterAutoController::FromRecordText(text);
        }
        if (!controller) {
            controller = std::make_shared<FighterAutoController>();
            controller->set_FighterId(fighter.get_FighterId());
            controller->set_Key(key);
            // With no service registered the new controller is still listed and returned, only not
            // saved.
            if (service) service->Save(key, *controller);
        }
        controllers_.push_back(controller);
    }
    controller->RebuildCards();
    controller->ResetForBattle();
    return controller;
}
