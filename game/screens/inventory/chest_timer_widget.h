#pragma once
// A chest's wait shown small: the time left, a filled progress image and the speed-up price.
#include <memory>
#include <optional>

#include "game/backend/playfab/store_item.h"
#include "game/data/chest_item_model.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ChestTimerWidget : public BaseBehaviour {
public:
    platform::Ref<platform::Text> TimerText;
    platform::Ref<platform::Image> Progress;
    platform::Ref<platform::Text> PriceText;

    void SetChest(std::shared_ptr<ChestItemModel> chest, std::optional<StoreItem> speedUpOffer);
    void Refresh();

protected:
    void Update() override { Refresh(); }

private:
    std::shared_ptr<ChestItemModel> chest_;
    std::optional<StoreItem> speedUpOffer_;
};
