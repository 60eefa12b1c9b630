/*
 * Forwards selection, binding and refreshing to its pages, skipping unset ones.
 */
#include "game/debug/views/id_record_list.h"

void IdRecordList::Select(std::int32_t id) {
    selectedId_ = id;
    for (const platform::Ref<ItemPageList>& list : Lists) {
        // Pages that share the id are shown together, whereas FindById returns just the first of
        // them.
        if (list) list->SetShown(list->Id == id);
    }
}

void IdRecordList::BindAll(const std::shared_ptr<ScreenModel>& data, const UIListViewBase::DoneCallback& onDone) {
    for (const platform::Ref<ItemPageList>& list : Lists) {
        // Every page gets the same onDone, so three pages with the base Bind call it three times.
        if (list) list->Bind(data, onDone);
    }
}

void IdRecordList::RefreshAll() {
    for (const platform::Ref<ItemPageList>& list : Lists) {
        if (list) list->Refresh();
    }
}

ItemPageList* IdRecordList::FindById(std::int32_t id) const {
    for (const platform::Ref<ItemPageList>& list : Lists) {
        if (list && list->Id == id) return list.get();
    }
    return nullptr;
}
