#pragma once
// A list that shows an empty-state object exactly while it holds no item views.
#include <utility>

#include "game/framework/game_object_util.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

template <class T>
class EmptyStateListView : public UIListView<T> {
public:
    using DataList = UIListViewBase::DataList;
    using DoneCallback = UIListViewBase::DoneCallback;

    platform::Ref<platform::GameObject> EmptyState;

    void SetItemsShowingEmpty(const DataList& items, const platform::Ref<T>& itemTemplate = nullptr,
                              int minimumCount = 0, DoneCallback onDone = {}) {
        this->SetItems(items, itemTemplate, minimumCount, true, std::move(onDone));
        UpdateEmptyState();
    }

protected:
    // An active list builds over frames: the state is settled again once the build is done.
    void BuildFinished() override {
        UIListView<T>::BuildFinished();
        UpdateEmptyState();
    }

private:
    void UpdateEmptyState() {
        if (EmptyState) GameObjectUtil::SetActiveIfChanged(*EmptyState, this->ItemViews().empty());
    }
};
