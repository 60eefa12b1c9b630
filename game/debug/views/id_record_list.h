#pragma once
// A view of several list pages of which the selected id shows exactly the pages with that id.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/debug/views/item_page_list.h"
#include "game/ui/bound_view.h"
#include "platform/core/object.h"

class IdRecordList : public BoundView {
public:
    std::vector<platform::Ref<ItemPageList>> Lists;

    // Stores the model without the trace line that Bind writes.
    void SetModel(std::shared_ptr<ScreenModel> model) { set_Model(std::move(model)); }
    std::int32_t get_SelectedId() const { return selectedId_; }
    void set_SelectedId(std::int32_t id) { selectedId_ = id; }

    // An id no page has hides every page.
    void Select(std::int32_t id);
    void BindAll(const std::shared_ptr<ScreenModel>& data, const UIListViewBase::DoneCallback& onDone);
    void RefreshAll();
    // The first page with that id; null when none.
    ItemPageList* FindById(std::int32_t id) const;

private:
    std::int32_t selectedId_ = 0;
};
