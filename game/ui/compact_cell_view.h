#pragma once
// The compact list cell that fighters and item entries fill: title and amount areas, a rarity frame with
// one sprite per rarity, the content with a fighter view and two labels, and a locked look.
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CompactCellView : public BaseBehaviour {
public:
    platform::Ref<platform::GameObject> TitleArea;
    platform::Ref<platform::Text> TitleLabel;
    platform::Ref<platform::GameObject> AmountArea;
    platform::Ref<platform::Text> AmountLabel;
    platform::Ref<platform::GameObject> RarityFrame;
    platform::Ref<platform::Image> RarityImage;
    // Index = rarity.
    std::vector<std::string> RaritySprites;
    platform::Ref<platform::GameObject> Content;
    platform::Ref<UnitDetailView> FighterView;
    platform::Ref<platform::Text> FirstLabel;
    platform::Ref<platform::Text> SecondLabel;
    bool LockedMode = false;

    bool get_ShowsLockedLook() const { return lockedLook_; }
    void SetLockedLook(bool locked) { lockedLook_ = locked; }

private:
    bool lockedLook_ = false;
};
