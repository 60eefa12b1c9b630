#pragma once
// Page 0 of the chest page: one chest card per chest of the player's data, in the data's order. The
// cards' data are owned here; the list holds weak references to them. Other page ids keep the base's
// behaviour (they ignore the data).
#include <memory>
#include <vector>

#include "game/debug/views/item_page_list.h"

class ChestCardData;

class ChestPageList : public ItemPageList {
public:
    static constexpr std::int32_t kChestPageId = 0;

    ChestPageList();
    ~ChestPageList() override;

    void Bind(const std::shared_ptr<ScreenModel>& data, const DoneCallback& onDone) override;
    const std::vector<std::unique_ptr<ChestCardData>>& get_Rows() const { return rows_; }

private:
    std::vector<std::unique_ptr<ChestCardData>> rows_;
    std::vector<std::unique_ptr<ChestCardData>> retired_;
};
