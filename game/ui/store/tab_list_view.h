#pragma once
// A list of one store tab: a fill replaces the shown items by one view per entry, made from the tab's
// template, then runs the completion.
#include <utility>

#include "game/ui/ui_list_view.h"
#include "platform/core/game_object.h"

template <class T>
class TabListView : public UIListView<T> {
public:
    using DataList = typename UIListView<T>::DataList;
    using DoneCallback = typename UIListView<T>::DoneCallback;

    // Hidden on the store's offers tab.
    platform::Ref<platform::GameObject> SecondaryObject;

    // `tabTemplate` is the tab's list argument (none: the default template); an index of 0 selects the
    // first item once filled, -1 none.
    virtual void Fill(const DataList& data, DoneCallback onDone, const platform::Ref<T>& tabTemplate,
                      int index, bool clear) {
        this->SetItems(data, tabTemplate, 0, clear, [this, index, onDone = std::move(onDone)] {
            if (index >= 0) {
                if (const platform::Ref<T> item = this->ItemAt(index)) item->Selected().set_Value(true);
            }
            if (onDone) onDone();
        });
    }
};
