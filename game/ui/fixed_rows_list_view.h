#pragma once
// A list that puts fixed rows ahead of its items: an empty-state row when the list is empty, then a
// fixed row that shows the list's reference object; the items follow.
#include <utility>

#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

template <class T>
class FixedRowsListView : public UIListView<T> {
public:
    using DataList = UIListViewBase::DataList;
    using DoneCallback = UIListViewBase::DoneCallback;

    platform::Ref<T> EmptyStateTemplate;
    platform::Ref<T> FixedRowTemplate;
    // Handed to the fixed row as its data.
    platform::Ref<platform::Object> Reference;

    // Without items only the rows already there go. Ignored while a build runs, like the base's fill.
    void SetRows(const DataList* items, int minimumCount = 0, DoneCallback onDone = {}) {
        if (this->Building()) return;
        this->ClearContent();
        this->ReleaseItems();
        if (!items) return;
        if (items->empty() && EmptyStateTemplate) this->AddItem(EmptyStateTemplate, nullptr, -1);
        // Binding the reference refreshes the row (ListItemView::SetData), once.
        if (FixedRowTemplate) this->AddItem(FixedRowTemplate, Reference, -1);
        this->SetItems(*items, nullptr, minimumCount, false, std::move(onDone));
    }
};
