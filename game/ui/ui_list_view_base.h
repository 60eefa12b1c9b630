#pragma once

// The untyped core of the generic item lists (UIListView<T>): the items' order, indices and selection,
// items made from a template or reused from a recycle container, click routing, bulk builds that add
// one item per frame, and dragging items within the list or onto another list through drag cells.
// Everything here works on ListItemView so that two lists of different item types can exchange items.

#include <functional>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "game/ui/list_item_view.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class LayoutGroup;
class RectTransform;
class Transform;
}  // namespace platform

class ListViewCell;

class UIListViewBase : public BaseBehaviour {
public:
    using ItemList = std::vector<platform::Ref<ListItemView>>;
    using DataList = std::vector<platform::Ref<platform::Object>>;
    using DoneCallback = std::function<void()>;

    static constexpr const char* kHiddenContainerName = "ListHiddenContainer";
    // Layout axes, also the movement constraint given to drag cells.
    static constexpr int kAxisNone = 0;
    static constexpr int kAxisHorizontal = 1;
    static constexpr int kAxisVertical = 2;

    // Assigned by the view's prefab or its owner.
    platform::Ref<platform::Transform> ContentParent;
    bool ExclusiveSelection = false;
    bool AnimateShown = false;
    bool SelectionRequired = false;
    bool ItemsClickable = true;
    platform::Ref<platform::Transform> RecycleContainer;
    platform::Ref<platform::RectTransform> HiddenContainer;
    // True: the hovered list takes a dragged item over; false: dropping on an item of another list
    // swaps the two.
    bool ReceiveFromOtherLists = true;
    platform::Ref<platform::GameObject> LoadingIndicator;

    platform::LayoutGroup* LayoutGroup() const { return layoutGroup_.get(); }
    void SetLayoutGroup(platform::LayoutGroup* group);
    const platform::Ref<ListItemView>& Placeholder() const { return placeholder_; }
    void SetPlaceholder(platform::Ref<ListItemView> placeholder) { placeholder_ = std::move(placeholder); }
    const platform::Ref<ListItemView>& DefaultTemplate() const { return template_; }
    void SetDefaultTemplate(platform::Ref<ListItemView> itemTemplate) { template_ = std::move(itemTemplate); }
    int LayoutAxis() const { return layoutAxis_; }
    void SetLayoutAxis(int axis) { layoutAxis_ = axis; }
    bool Building() const { return building_; }
    bool ReorderEnabled() const { return reorderEnabled_; }
    bool TransferEnabled() const { return transferEnabled_; }

    // Creates the hidden container when absent and takes the content's layout group.
    virtual void Setup();

    // -- Items --
    const ItemList& ItemViews() const { return items_; }
    int get_Count() const { return static_cast<int>(items_.size()); }
    int IndexOf(const ListItemView& item) const;
    // A parked item when there is one, else a copy of the template; index -1 appends.
    virtual platform::Ref<ListItemView> AddItemView(const platform::Ref<ListItemView>& itemTemplate,
                                                    const platform::Ref<platform::Object>& data, int index);
    // With destroy the item's object goes; without, it is parked for reuse and deactivated.
    void RemoveItem(ListItemView& item, bool destroy);
    bool RemoveFromList(const ListItemView& item);
    void AttachToContent(ListItemView& item) const;
    // Destroys every object under the content parent; the items list is left as it is.
    void DestroyContentChildren();
    // Item i gets index i, or its sibling index under its parent.
    void RenumberItems(bool useSiblingIndex);
    virtual void RefreshItems();
    void DestroyPlaceholder();
    // Placeholder from the template when dragging is on, the items' shown hooks from `firstIndex`, the
    // build-finished hook, then `onDone`.
    void FinishBuild(const platform::Ref<ListItemView>& itemTemplate, int firstIndex,
                     const DoneCallback& onDone);

    // The bulk build: `max(data, minimumCount)` items, the missing data as none. An active view adds
    // one item per frame behind its loading indicator; an inactive one adds them all at once. Ignored
    // while a build runs.
    void SetItemViews(const DataList& data, const platform::Ref<ListItemView>& itemTemplate, int minimumCount,
                      bool clear, DoneCallback onDone = {});

    // -- Selection --
    void SelectByData(const platform::Ref<platform::Object>& data);
    virtual void EnsureSelection();
    void SetItemsClickable(bool clickable);
    // Raises the item event (and its hook), deselects the others under exclusive selection, then the
    // clicked hook.
    void OnItemClicked(ListItemView& item);
    virtual void OnItemEvent(ListItemView& item) { (void)item; }

    // -- Dragging --
    void SetReorderEnabled(bool enabled);
    void SetTransferEnabled(bool enabled);
    // The items with a drag cell, in on-screen order along the layout axis (left to right, top down).
    const ItemList& UpdateVisualOrder();
    const ItemList& VisualOrder() const { return visualOrder_; }
    void AttachCell(ListItemView& item);
    void AdoptCell(ListViewCell& cell);
    void OnCellBeginDrag(ListViewCell& cell);
    void OnCellDrag(ListViewCell& cell);
    void OnCellDrop(ListViewCell& cell);
    void AcceptDraggedItem(UIListViewBase& target, ListItemView& item);
    void TransferItem(ListViewCell& cell, UIListViewBase& target, int index);
    // The list that an object belongs to (the object itself or a parent carries it); none when none.
    static UIListViewBase* ListOf(platform::GameObject* object);

protected:
    // Every item's tick hook, once a frame.
    void Update() override;
    void OnDestroy() override;
    void OnDeactivated() override;

    // Hooks for derived lists (the typed layer forwards them with the item type).
    virtual void ClearContent() {}
    // Empties the items list of a clearing build: the items are parked for reuse when the list has a
    // recycle container, else destroyed.
    virtual void ReleaseItems();
    virtual void ItemAddedBase(ListItemView& item) { (void)item; }
    virtual void ItemClickedBase(ListItemView& item) { (void)item; }
    virtual void ItemDroppedBase(ListItemView& item) { (void)item; }
    virtual void RaiseItemEvent(ListItemView& item) { (void)item; }
    virtual void RaiseDropCallback(ListItemView& item) { (void)item; }
    virtual void BuildFinished() {}

    ItemList items_;
    ItemList tickItems_;

private:
    void OnClickSelection(ListItemView& item) const;
    void BindCell(ListViewCell& cell, ListItemView& item);
    platform::Routine AddDeferred(int count, platform::Ref<ListItemView> itemTemplate, DataList data,
                                  DoneCallback onDone);
    // Ends both the sorted visual order and a drop: placeholder hidden, reorder or transfer settled.
    void RefreshStep();
    void HidePlaceholder();
    void RemoveCells();
    void SortItemsByIndex();
    ListItemView* TakeParkedItem();
    ListItemView* ItemUnderPointer(const ListViewCell& cell, const UIListViewBase& list) const;

    platform::Ref<ListItemView> template_;
    platform::Ref<ListItemView> placeholder_;
    platform::Ref<platform::LayoutGroup> layoutGroup_;
    bool reorderEnabled_ = false;
    bool transferEnabled_ = false;
    int layoutAxis_ = kAxisNone;
    ItemList visualOrder_;
    bool building_ = false;
};
