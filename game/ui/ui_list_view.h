#pragma once

// The generic base of the game's item lists, typed by the item view T (a ListItemView). The work is
// UIListViewBase's; this layer hands items, hooks and events over as T. An item of another type (one
// that came over from a list of another kind) is skipped by the typed hooks and accessors.

#include <functional>
#include <type_traits>
#include <vector>

#include "game/framework/delegate.h"
#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view_base.h"
#include "platform/core/object.h"

template <class T>
class UIListView : public UIListViewBase {
    static_assert(std::is_base_of_v<ListItemView, T>, "the items of a list view are list item views");

public:
    using DropCallback = std::function<void(T&)>;

    // Raised on every item click.
    MulticastDelegate<T&> ItemEvent;

    platform::Ref<T> Template() const { return DefaultTemplate().template as<T>(); }
    void SetTemplate(const platform::Ref<T>& itemTemplate) { SetDefaultTemplate(itemTemplate); }
    // Called with the item after every completed drop in this list.
    const DropCallback& GetDropCallback() const { return dropCallback_; }
    void SetDropCallback(DropCallback callback) { dropCallback_ = std::move(callback); }

    std::vector<platform::Ref<T>> Items() const {
        std::vector<platform::Ref<T>> typed;
        typed.reserve(items_.size());
        for (const platform::Ref<ListItemView>& item : items_) {
            if (platform::Ref<T> match = item.template as<T>()) typed.push_back(match);
        }
        return typed;
    }
    platform::Ref<T> ItemAt(int index) const {
        if (index < 0 || index >= get_Count()) return nullptr;
        return items_[static_cast<std::size_t>(index)].template as<T>();
    }

    // A parked item when there is one, else a copy of the template; index -1 appends.
    platform::Ref<T> AddItem(const platform::Ref<T>& itemTemplate,
                             const platform::Ref<platform::Object>& data, int index) {
        return AddItemView(itemTemplate, data, index).template as<T>();
    }
    // The bulk build (see UIListViewBase::SetItemViews); no template: the default one.
    void SetItems(const DataList& data, const platform::Ref<T>& itemTemplate = nullptr, int minimumCount = 0,
                  bool clear = true, DoneCallback onDone = {}) {
        SetItemViews(data, itemTemplate, minimumCount, clear, std::move(onDone));
    }

protected:
    virtual void ItemAdded(T& item) { (void)item; }
    virtual void ItemClicked(T& item) { (void)item; }
    // A drop that reordered the item within this list.
    virtual void ItemDropped(T& item) { (void)item; }

private:
    void ItemAddedBase(ListItemView& item) final {
        if (T* typed = dynamic_cast<T*>(&item)) ItemAdded(*typed);
    }
    void ItemClickedBase(ListItemView& item) final {
        if (T* typed = dynamic_cast<T*>(&item)) ItemClicked(*typed);
    }
    void ItemDroppedBase(ListItemView& item) final {
        if (T* typed = dynamic_cast<T*>(&item)) ItemDropped(*typed);
    }
    void RaiseItemEvent(ListItemView& item) final {
        if (T* typed = dynamic_cast<T*>(&item)) ItemEvent.Invoke(*typed);
    }
    void RaiseDropCallback(ListItemView& item) final {
        T* typed = dynamic_cast<T*>(&item);
        if (typed && dropCallback_) dropCallback_(*typed);
    }

    DropCallback dropCallback_;
};
