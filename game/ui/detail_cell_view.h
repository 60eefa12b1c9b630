#pragma once
// The detail list cell that fighters and item entries fill: a title, an icon, an amount, two switchable
// objects and a content parent that a fighter view is instantiated under.
#include "game/framework/base_behaviour.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class DetailCellView : public BaseBehaviour {
public:
    platform::Ref<platform::Text> TitleLabel;
    platform::Ref<platform::Image> IconImage;
    platform::Ref<platform::Text> AmountLabel;
    // Used by the item entries; a fighter hides it.
    platform::Ref<platform::GameObject> ExtraObject;
    platform::Ref<platform::GameObject> CellObject;
    platform::Ref<platform::Transform> ContentParent;
    platform::Ref<UnitDetailView> FighterViewPrefab;
    // The instance made from the prefab once a fighter is shown.
    platform::Ref<UnitDetailView> FighterView;

    // The fighter view under the content parent, made from the prefab on first use.
    UnitDetailView* EnsureFighterView() {
        if (!FighterView && FighterViewPrefab)
            FighterView = platform::Object::Instantiate(FighterViewPrefab, ContentParent.get(), false);
        return FighterView.get();
    }
};
