#pragma once
// Page 4 of the online match screen: the fighter the player takes into the match, chosen from the
// fighter list within 60 s (the time-out takes the current choice). The choice goes to the deck page,
// after the backend has activated the fighter unless the screen runs on preset data.
#include <string>

#include "game/battle/versus/online_match_page.h"
#include "game/battle/versus/unit_pick_list.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class OnlineFighterPage : public OnlineMatchPage {
public:
    platform::Ref<UnitPickList> FighterList;

    void Init(OnlineMatchScreen* screen) override;
    void OnEnter(int kind) override;
    void OnTimeout() override { Confirm(); }
    void Confirm();
    // Where every failed fighter activation goes: logged, and the page stays.
    static void OnActivationError(const std::string& error);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Update() override;
};
