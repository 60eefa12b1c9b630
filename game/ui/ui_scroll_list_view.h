#pragma once

// The generic base of the game's node maps, typed by the node view T (a ListGroupItemView) whose data
// implements NodeMapData. The work is UIScrollListViewBase's; this layer hands nodes and hooks over as T.

#include <type_traits>
#include <vector>

#include "game/framework/delegate.h"
#include "game/ui/list_group_item_view.h"
#include "game/ui/ui_scroll_list_view_base.h"
#include "platform/core/object.h"

template <class T>
class UIScrollListView : public UIScrollListViewBase {
    static_assert(std::is_base_of_v<ListGroupItemView, T>, "the nodes of a node map are group item views");

public:
    // Raised on every node click.
    MulticastDelegate<T&> ItemEvent;

    platform::Ref<T> NodeTemplate() const { return DefaultNodeTemplate().template as<T>(); }
    void SetNodeTemplate(const platform::Ref<T>& nodeTemplate) { SetDefaultNodeTemplate(nodeTemplate); }

    std::vector<platform::Ref<T>> Nodes() const {
        std::vector<platform::Ref<T>> typed;
        typed.reserve(nodes_.size());
        for (const platform::Ref<ListGroupItemView>& node : nodes_) {
            if (platform::Ref<T> match = node.template as<T>()) typed.push_back(match);
        }
        return typed;
    }

    platform::Ref<T> AddItem(const platform::Ref<T>& nodeTemplate,
                             const platform::Ref<platform::Object>& data, int index) {
        return AddItemView(nodeTemplate, data, index).template as<T>();
    }
    // The bulk build (see UIScrollListViewBase::SetItemViews).
    void SetItems(const DataList& data, int minimumCount = 0, bool clear = true) {
        SetItemViews(data, minimumCount, clear);
    }

protected:
    virtual void ItemAdded(T& node) { (void)node; }
    virtual void ItemClicked(T& node) { (void)node; }
    // Base: glides to the node.
    virtual void FocusItem(T& node) { ScrollToItem(node); }

private:
    void ItemAddedBase(ListGroupItemView& node) final {
        if (T* typed = dynamic_cast<T*>(&node)) ItemAdded(*typed);
    }
    void ItemClickedBase(ListGroupItemView& node) final {
        if (T* typed = dynamic_cast<T*>(&node)) ItemClicked(*typed);
    }
    void RaiseItemEvent(ListGroupItemView& node) final {
        if (T* typed = dynamic_cast<T*>(&node)) ItemEvent.Invoke(*typed);
    }
    void FocusItemBase(ListGroupItemView& node) final {
        if (T* typed = dynamic_cast<T*>(&node)) FocusItem(*typed);
    }
};
