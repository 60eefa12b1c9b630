#include "game/screens/menu/chest_page_list.h"

#include "game/backend/services/user_data_store.h"
#include "game/data/chest_item_model.h"
#include "game/screens/menu/menu_panel_controllers.h"

ChestPageList::ChestPageList() = default;
ChestPageList::~ChestPageList() = default;

void ChestPageList::Bind(const std::shared_ptr<ScreenModel>& data, const DoneCallback& onDone) {
    const auto model = std::dynamic_pointer_cast<ChestScreenModel>(data);
    if (Id != kChestPageId || !model) {
        ItemPageList::Bind(data, onDone);
        return;
    }
    std::vector<std::unique_ptr<ChestCardData>> rows;
    DataList list;
    if (model->UserData) {
        for (const std::shared_ptr<ChestItemModel>& chest : model->UserData->Chests) {
            if (!chest) continue;
            rows.push_back(std::make_unique<ChestCardData>(chest));
            list.emplace_back(rows.back().get());
        }
    }
    // A build still running ignores this one and keeps its views on the earlier rows, so those stay
    // alive until the next bind.
    retired_ = std::move(rows_);
    rows_ = std::move(rows);
    SetItems(list, nullptr, 0, true, onDone);
}
