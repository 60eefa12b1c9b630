/*
 * Entering the panel builds the page the first time, hides it, picks a fighter and asks the server
 * for it. The success callback passes the loaded fighter to Show, which puts it on the page and
 * activates it. On a failed load the page stays hidden.
 */
#include "game/screens/masteries/mastery_page_panel.h"

#include <string>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/screens/masteries/mastery_names.h"
#include "game/screens/masteries/mastery_page_layout.h"
#include "game/screens/masteries/unit_detail_screen.h"
#include "platform/core/game_object.h"

std::shared_ptr<OwnedUnitModel> MasteryPagePanel::PickFighter(UserDataStore& userData) {
    if (std::shared_ptr<OwnedUnitModel> selected = userData.get_Selection().get_Value()) return selected;
    return userData.GetTopRatedUnit();
}

void MasteryPagePanel::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    // Create leaves Init to its caller; testing page_ keeps both to the first entry.
    if (!page_) {
        page_ = MasteryPageLayout::Create(transform());
        page_->Init();
    }
    // Hidden until the fighter is loaded: never the previous fighter's page, nor one without a fighter.
    page_->gameObject().SetActive(false);
    ApiService* const api = ServiceLocator::Find<ApiService>();
    // A missing service ends in the same warning as an account without fighters.
    UserDataStore* const userData = api ? api->get_UserData() : nullptr;
    const std::shared_ptr<OwnedUnitModel> fighter = userData ? PickFighter(*userData) : nullptr;
    if (!fighter) {
        DebugLog::LogWarning(MasteryNames::kNoFighterToShow);
        return;
    }
    // The page shows the fighter's masteries as the server holds them.
    const platform::Ref<MasteryPagePanel> self(this);
    // The reply may come after OnEnter has returned, so the callback captures a Ref and tests it
    // before touching the panel.
    api->ActivateUnitItem(
        fighter,
        [self](const std::shared_ptr<OwnedUnitModel>& loaded) {
            if (self) self->Show(loaded);
        },
        [](const std::string& error) { DebugLog::LogError(MasteryNames::kFighterLoadFailed, error); });
}

void MasteryPagePanel::Show(const std::shared_ptr<OwnedUnitModel>& fighter) {
    if (!page_ || !fighter) return;
    page_->set_Fighter(fighter);
    page_->gameObject().SetActive(true);
    page_->Activate();
}
