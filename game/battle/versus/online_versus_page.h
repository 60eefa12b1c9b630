#pragma once
// Page 6 of the online match screen: the two players side by side before the battle. Entering it
// starts the match (unless the start is suppressed) and fills the own card; the opponent's card is
// filled once the battle scene knows the other side's fighter. Each portrait fades in when its
// sprite arrives.
#include "game/battle/versus/online_match_page.h"
#include "game/battle/versus/online_player_card.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"

class OnlineVersusPage : public OnlineMatchPage {
public:
    platform::Ref<OnlinePlayerCard> OwnCard;
    platform::Ref<OnlinePlayerCard> OpponentCard;
    platform::Ref<platform::Image> OwnPortrait;
    platform::Ref<platform::Image> OpponentPortrait;

    void OnEnter(int kind) override;
    bool get_OpponentFilled() const { return opponentFilled_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Update() override;

private:
    static void ShowPortrait(const platform::Ref<platform::Image>& portrait, int fighterId);

    bool opponentFilled_ = false;
};
