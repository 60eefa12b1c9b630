/*
 * Builds, reuses, selects and drags the item views of a list. Setup comes first, as it creates the
 * hidden holder and finds the layout group that gives a build its axis. SetItemViews then runs
 * AddItemView for each entry, all at once or one per frame, and ends in FinishBuild. Drag cells
 * call back into the list that bound them last, so a dragged item can change hands mid-drag while
 * the cell's Owner still names its home list. OnCellDrop settles the result as a transfer, a swap
 * or a reorder, working from Index and the sibling order under ContentParent.
 */
#include "game/ui/ui_list_view_base.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/ui/list_view_cell.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace {

ListItemView* ItemOf(const ListViewCell& cell) {
    return cell.gameObject().GetComponent<ListItemView>().get();
}

// A cell removed by RemoveCells stays on its object until the frame ends, so one that is pending
// destruction counts as no cell.
ListViewCell* LiveCellOf(const ListItemView& item) {
    ListViewCell* cell = item.gameObject().GetComponent<ListViewCell>().get();
    return cell && !cell->destroyPending() ? cell : nullptr;
}

std::string NameOf(const UIListViewBase& list) {
    return list.gameObject().name();
}

}  // namespace

void UIListViewBase::SetLayoutGroup(platform::LayoutGroup* group) {
    layoutGroup_ = group;
}

// ContentParent has to be assigned before this runs, otherwise layoutGroup_ becomes null and later
// builds leave the layout axis as it was. A repeated call keeps an existing hidden container and
// looks the layout group up again.
void UIListViewBase::Setup() {
    building_ = false;
    if (!HiddenContainer) {
        platform::Ref<platform::GameObject> holder = platform::GameObject::Create(kHiddenContainerName);
        HiddenContainer = holder->AddComponent<platform::RectTransform>();
        HiddenContainer->SetParent(&transform(), false);
        HiddenContainer->SetAsFirstSibling();
        // With the holder inactive, whatever is parented under it is neither drawn nor given a
        // place in the layout.
        holder->SetActive(false);
    }
    layoutGroup_ =
        ContentParent ? ContentParent->gameObject().GetComponent<platform::LayoutGroup>() : nullptr;
}

void UIListViewBase::Update() {
    // A copy, as a tick may change the list; kept between frames so the copy reuses its storage.
    tickItems_ = items_;
    for (const platform::Ref<ListItemView>& item : tickItems_) {
        if (item) item->OnTick();
    }
}

void UIListViewBase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    DestroyPlaceholder();
    ClearContent();
}

void UIListViewBase::OnDeactivated() {
    BaseBehaviour::OnDeactivated();
    // A deferred build stops with the view, so its FinishBuild would not come to clear the flag,
    // and SetItemViews would ignore later builds.
    building_ = false;
}

void UIListViewBase::DestroyPlaceholder() {
    if (placeholder_) {
        platform::Object::Destroy(&placeholder_->gameObject());
        placeholder_ = nullptr;
    }
}

// -- Items --

int UIListViewBase::IndexOf(const ListItemView& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == &item) return static_cast<int>(i);
    }
    return -1;
}

// Returns the first parked item that is not about to be destroyed, already active and under the
// content parent, or null when there is no recycle container or nothing usable in it.
ListItemView* UIListViewBase::TakeParkedItem() {
    platform::Transform* parked = RecycleContainer.get();
    if (!parked) return nullptr;
    ListItemView* item = nullptr;
    for (int i = 0; i < parked->childCount() && !item; ++i) {
        platform::GameObject& child = parked->GetChild(i).gameObject();
        // An item destroyed this frame is still there until the frame ends.
        if (!child.destroyPending()) item = child.GetComponent<ListItemView>().get();
    }
    if (!item) return nullptr;
    // Back where the list's items live, or the next build would take the same item again.
    AttachToContent(*item);
    item->gameObject().SetActive(true);
    return item;
}

platform::Ref<ListItemView> UIListViewBase::AddItemView(const platform::Ref<ListItemView>& itemTemplate,
                                                        const platform::Ref<platform::Object>& data,
                                                        int index) {
    // Parked items come first, so itemTemplate matters only when none is left; a list with parked
    // items can add without a template.
    platform::Ref<ListItemView> item = TakeParkedItem();
    if (!item) {
        if (!itemTemplate) {
            DebugLog::LogError("UIListView: " + NameOf(*this) + " has no item template to add an item from");
            return nullptr;
        }
        item = platform::Object::Instantiate(itemTemplate, ContentParent.get(), false);
        if (!item) return nullptr;
    }
    item->Clickable = ItemsClickable;
    // The callback holds a reference to the list and tests it on each click, since the item may
    // outlive the list.
    item->ClickCallback = [self = platform::Ref<UIListViewBase>(this)](ListItemView& clicked) {
        if (self) self->OnClickSelection(clicked);
    };
    const int count = get_Count();
    // Any index other than -1 is clamped to the list: with 3 items, 7 becomes slot 3 and -5
    // becomes slot 0.
    const int slot = index == -1 ? count : std::clamp(index, 0, count);
    item->Index = slot;
    items_.insert(items_.begin() + slot, item);
    // An insert shifts the items behind the slot, so their indices are rewritten and the view
    // moves to the same place among its siblings. An append shifts nothing and skips both steps.
    if (index != -1) {
        RenumberItems(false);
        item->transform().SetSiblingIndex(slot);
    }
    item->SetData(data);
    item->OnDataChanged();
    if (reorderEnabled_ || transferEnabled_) AttachCell(*item);
    // A reused item may still carry the handler from its last time in a list.
    const Delegate<ListItemView&> handler{this, &UIListViewBase::OnItemClicked};
    item->Clicked.Remove(handler);
    item->Clicked.Add(handler);
    // Runs last, so the hook sees an item that already has its index, data, click handler and,
    // with dragging on, its drag cell.
    ItemAddedBase(*item);
    return item;
}

void UIListViewBase::RemoveItem(ListItemView& item, bool destroy) {
    RemoveFromList(item);
    if (destroy) {
        // Destruction waits for the end of the frame; detaching first takes the object out of the
        // sibling order now, so RenumberItems(true) does not count it.
        item.transform().SetParent(nullptr);
        platform::Object::Destroy(&item.gameObject());
        return;
    }
    UIListViewBase* owner = this;
    // An item dragged here from another list is parked with its home list, which the cell's Owner
    // still names; without a live cell or a list above that owner, this list parks it.
    if (const ListViewCell* cell = LiveCellOf(item)) {
        if (UIListViewBase* found = ListOf(cell->Owner.get())) owner = found;
    }
    if (platform::Transform* parked = owner->RecycleContainer.get()) {
        item.transform().SetParent(parked, false);
    } else {
        // Parked in place: behind the list's items, so their sibling indices stay unbroken.
        item.transform().SetAsLastSibling();
    }
    GameObjectUtil::SetActiveIfChanged(item.gameObject(), false);
}

void UIListViewBase::ReleaseItems() {
    // The items are moved out before the loop because RemoveItem erases from items_, which would
    // otherwise change the vector being walked.
    const ItemList items = std::move(items_);
    items_.clear();
    const bool destroy = !RecycleContainer;
    for (const platform::Ref<ListItemView>& item : items) {
        // Items the clearing hook already destroyed are only dropped.
        if (item && !item->gameObject().destroyPending()) RemoveItem(*item, destroy);
    }
}

bool UIListViewBase::RemoveFromList(const ListItemView& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    items_.erase(items_.begin() + index);
    return true;
}

void UIListViewBase::AttachToContent(ListItemView& item) const {
    item.transform().SetParent(ContentParent.get(), false);
}

void UIListViewBase::DestroyContentChildren() {
    platform::Transform* content = ContentParent.get();
    if (!content) return;
    // The children are collected first, so that whatever happens to the hierarchy during the loop
    // cannot shift the child indices.
    std::vector<platform::Ref<platform::Transform>> children;
    for (int i = 0; i < content->childCount(); ++i) children.emplace_back(&content->GetChild(i));
    const Delegate<ListItemView&> handler{this, &UIListViewBase::OnItemClicked};
    for (const platform::Ref<platform::Transform>& child : children) {
        // The list's own holders may sit under a content parent that is the view itself.
        if (!child || child.get() == HiddenContainer.get() || child.get() == RecycleContainer.get()) continue;
        if (platform::Ref<ListItemView> item = child->gameObject().GetComponent<ListItemView>()) {
            item->Clicked.Remove(handler);
        }
        platform::Object::Destroy(&child->gameObject());
    }
}

// Dead entries are skipped but still count as positions: if entry 1 of 4 is gone, the others get
// 0, 2 and 3. With sibling indices, foreign objects under the same parent count too.
void UIListViewBase::RenumberItems(bool useSiblingIndex) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (ListItemView* item = items_[i].get()) {
            item->Index = useSiblingIndex ? item->transform().GetSiblingIndex() : static_cast<int>(i);
        }
    }
}

void UIListViewBase::RefreshItems() {
    // Walks a copy, since an item's Refresh may add or remove items.
    const ItemList items = items_;
    for (const platform::Ref<ListItemView>& item : items) {
        if (item) item->Refresh();
    }
}

// The placeholder is an extra copy of the template that is never put into items_. It is made only
// here, so dragging that is switched on after a build has no placeholder until the next one.
void UIListViewBase::FinishBuild(const platform::Ref<ListItemView>& itemTemplate, int firstIndex,
                                 const DoneCallback& onDone) {
    if ((reorderEnabled_ || transferEnabled_) && itemTemplate) {
        DestroyPlaceholder();
        placeholder_ = platform::Object::Instantiate(itemTemplate, HiddenContainer.get(), false);
        // Looked up here: under the inactive holder the placeholder has not woken.
        if (placeholder_) {
            // Zero alpha hides the copy but keeps its size in the layout, which leaves a visible
            // gap where the dragged item would land.
            if (auto group = placeholder_->gameObject().GetComponent<platform::CanvasGroup>())
                group->alpha = 0.0f;
        }
    }
    const ItemList items = items_;
    for (std::size_t i = static_cast<std::size_t>(std::max(firstIndex, 0)); i < items.size(); ++i) {
        if (items[i]) items[i]->OnShown(AnimateShown);
    }
    BuildFinished();
    if (onDone) onDone();
    // Cleared only after onDone, so a SetItemViews call made from the callback or from
    // BuildFinished is ignored.
    building_ = false;
}

void UIListViewBase::SetItemViews(const DataList& data, const platform::Ref<ListItemView>& itemTemplate,
                                  int minimumCount, bool clear, DoneCallback onDone) {
    if (building_) return;
    building_ = true;
    if (clear) {
        ClearContent();
        ReleaseItems();
    }
    DestroyPlaceholder();
    // With 3 data entries and a minimum of 5, five items are built and the last two get null data.
    const int count = std::max(static_cast<int>(data.size()), minimumCount);
    if (dynamic_cast<const platform::HorizontalLayoutGroup*>(layoutGroup_.get())) {
        layoutAxis_ = kAxisHorizontal;
    } else if (dynamic_cast<const platform::VerticalLayoutGroup*>(layoutGroup_.get())) {
        layoutAxis_ = kAxisVertical;
    }
    const platform::Ref<ListItemView> chosen = itemTemplate ? itemTemplate : template_;
    // Read after the clearing, so a clearing build shows its items from 0, while one that adds to
    // 4 existing items starts at 4 and does not run OnShown on the old ones again.
    const int firstIndex = get_Count();
    if (!gameObject().activeInHierarchy()) {
        for (int i = 0; i < count; ++i) {
            AddItemView(chosen, i < static_cast<int>(data.size()) ? data[i] : nullptr, -1);
        }
        FinishBuild(chosen, firstIndex, onDone);
        return;
    }
    // Hiding a content parent that is the view itself would stop the build with the view.
    platform::GameObject* content = ContentParent ? &ContentParent->gameObject() : nullptr;
    const bool hideContent = LoadingIndicator && content && content != &gameObject();
    if (LoadingIndicator) {
        GameObjectUtil::SetActiveIfChanged(*LoadingIndicator, true);
        if (hideContent) GameObjectUtil::SetActiveIfChanged(*content, false);
    }
    // hideContent is captured rather than worked out again, so the content is switched back on
    // only if this build was meant to hide it.
    DoneCallback completion = [this, chosen, firstIndex, hideContent, onDone = std::move(onDone)] {
        if (LoadingIndicator) {
            GameObjectUtil::SetActiveIfChanged(*LoadingIndicator, false);
            if (hideContent && ContentParent)
                GameObjectUtil::SetActiveIfChanged(ContentParent->gameObject(), true);
        }
        FinishBuild(chosen, firstIndex, onDone);
    };
    StartCoroutine(AddDeferred(count, chosen, data, std::move(completion)));
}

// Template and data are taken by value because the coroutine runs on after SetItemViews has
// returned and the caller's list may be gone. The wait follows every item, the last one included,
// so onDone comes a frame after the final add.
platform::Routine UIListViewBase::AddDeferred(int count, platform::Ref<ListItemView> itemTemplate,
                                              DataList data, DoneCallback onDone) {
    const int dataCount = static_cast<int>(data.size());
    for (int i = 0; i < count; ++i) {
        AddItemView(itemTemplate, i < dataCount ? data[i] : nullptr, -1);
        co_await platform::NextFrame();
    }
    if (onDone) onDone();
}

// -- Selection --

void UIListViewBase::OnClickSelection(ListItemView& item) const {
    ObservableValue<bool>& selected = item.Selected();
    // With a required selection a click can only select, so clicking the selected item does not
    // leave the list without one; otherwise the click toggles.
    selected.set_Value(SelectionRequired ? true : !selected.get_Value());
}

void UIListViewBase::OnItemClicked(ListItemView& item) {
    RaiseItemEvent(item);
    OnItemEvent(item);
    if (ExclusiveSelection) {
        // Changing Selected notifies its observers, which may alter the list, so the loop walks a
        // copy. The clicked item's own state is left alone here.
        const ItemList items = items_;
        for (const platform::Ref<ListItemView>& other : items) {
            if (other && other.get() != &item) other->Selected().set_Value(false);
        }
    }
    ItemClickedBase(item);
}

// Matches by object identity, not by content, and selects each item that holds the object. Locked
// items, such as one being dragged, are neither selected nor deselected.
void UIListViewBase::SelectByData(const platform::Ref<platform::Object>& data) {
    const ItemList items = items_;
    for (const platform::Ref<ListItemView>& item : items) {
        if (!item || item->Locked) continue;
        if (item->Data().get() == data.get()) {
            item->Selected().set_Value(true);
        } else if (ExclusiveSelection) {
            item->Selected().set_Value(false);
        }
    }
}

void UIListViewBase::EnsureSelection() {
    if (SelectionRequired && !items_.empty()) {
        const bool anySelected = std::any_of(
            items_.begin(), items_.end(),
            [](const platform::Ref<ListItemView>& item) { return item && item->Selected().get_Value(); });
        if (!anySelected) {
            const auto first =
                std::find_if(items_.begin(), items_.end(),
                             [](const platform::Ref<ListItemView>& item) { return item && item->Clickable; });
            // Goes through the item's click instead of setting the flag, so the first clickable
            // item is picked the way a user would pick it.
            if (first != items_.end()) (*first)->OnClick();
        }
    }
    RefreshStep();
}

void UIListViewBase::SetItemsClickable(bool clickable) {
    for (const platform::Ref<ListItemView>& item : items_) {
        if (item) item->Clickable = clickable;
    }
}

void UIListViewBase::RefreshStep() {
    UpdateVisualOrder();
    RefreshItems();
}

// -- Dragging --

void UIListViewBase::SetReorderEnabled(bool enabled) {
    reorderEnabled_ = enabled;
    if (!enabled) RemoveCells();
}

void UIListViewBase::SetTransferEnabled(bool enabled) {
    transferEnabled_ = enabled;
    if (!enabled) RemoveCells();
}

void UIListViewBase::RemoveCells() {
    for (const platform::Ref<ListItemView>& item : items_) {
        if (ListViewCell* cell = item ? LiveCellOf(*item) : nullptr) platform::Object::Destroy(cell);
    }
}

// Items without a live cell are left out, so positions here can differ from those in items_. The
// returned reference is to visualOrder_, which the next call refills. An axis other than
// horizontal is sorted top down, and items at equal positions keep their order from items_.
const UIListViewBase::ItemList& UIListViewBase::UpdateVisualOrder() {
    visualOrder_.clear();
    for (const platform::Ref<ListItemView>& item : items_) {
        if (item && LiveCellOf(*item)) visualOrder_.push_back(item);
    }
    const bool horizontal = layoutAxis_ == kAxisHorizontal;
    std::stable_sort(
        visualOrder_.begin(), visualOrder_.end(),
        [horizontal](const platform::Ref<ListItemView>& a, const platform::Ref<ListItemView>& b) {
            const platform::Vector3 pa = a->transform().position();
            const platform::Vector3 pb = b->transform().position();
            // Left to right; top down (y grows upwards on the screen).
            return horizontal ? pa.x < pb.x : pa.y > pb.y;
        });
    return visualOrder_;
}

void UIListViewBase::AttachCell(ListItemView& item) {
    const platform::Ref<ListViewCell> cell =
        GameObjectUtil::GetOrAddComponent<ListViewCell>(&item.gameObject());
    if (!cell) return;
    // Owner is set here and not in AdoptCell, which is how a drop can tell that the item came from
    // another list.
    cell->Owner = &gameObject();
    BindCell(*cell, item);
}

// Takes a cell in mid-drag: the item joins the end of items_ and its callbacks now lead to this
// list. Its Index stays as it was until the drop settles the order.
void UIListViewBase::AdoptCell(ListViewCell& cell) {
    ListItemView* item = ItemOf(cell);
    if (!item) return;
    items_.emplace_back(item);
    BindCell(cell, *item);
}

// Assigning the callbacks replaces those of the previous list, so only the list that bound the
// cell last hears of the drag. Each callback tests its list first, as the cell may outlive it.
void UIListViewBase::BindCell(ListViewCell& cell, ListItemView& item) {
    if (auto group = item.gameObject().GetComponent<platform::CanvasGroup>()) group->blocksRaycasts = true;
    const platform::Ref<UIListViewBase> self(this);
    cell.EndCallback = [self](ListViewCell& c) {
        if (self) self->OnCellDrop(c);
    };
    cell.DragCallback = [self](ListViewCell& c) {
        if (self) self->OnCellDrag(c);
    };
    cell.BeginCallback = [self](ListViewCell& c) {
        if (self) self->OnCellBeginDrag(c);
    };
    if (reorderEnabled_) cell.AxisMode = layoutAxis_;
}

void UIListViewBase::OnCellBeginDrag(ListViewCell& cell) {
    ListItemView* item = ItemOf(cell);
    if (!item) return;
    // The lock keeps SelectByData from changing the item while it is being dragged; OnCellDrop
    // releases it.
    item->Locked = true;
    if (placeholder_ && ContentParent) {
        placeholder_->transform().SetParent(ContentParent.get(), true);
        placeholder_->Index = item->Index;
        placeholder_->transform().SetSiblingIndex(item->Index);
    }
    cell.DropOwner = &gameObject();
}

void UIListViewBase::OnCellDrag(ListViewCell& cell) {
    ListItemView* item = ItemOf(cell);
    if (!item) return;
    if (transferEnabled_) {
        UIListViewBase* hovered = ListOf(cell.PointerTarget());
        if (hovered && hovered != this) {
            if (ReceiveFromOtherLists) {
                DebugLog::Log("UIListView: " + NameOf(*hovered) + " takes over the item dragged from " +
                              NameOf(*this));
                AcceptDraggedItem(*hovered, *item);
            }
            // Over another list nothing is reordered here, whether or not the item was handed
            // over; after a handover the next drag events reach the other list.
            return;
        }
    }
    // A list that was empty before it took the item over stops here, so its placeholder stays
    // hidden and the drop appends the item.
    if (items_.size() <= 1) return;
    const ItemList& order = UpdateVisualOrder();
    const auto found =
        std::find_if(order.begin(), order.end(),
                     [item](const platform::Ref<ListItemView>& entry) { return entry.get() == item; });
    // The dragged item's place in the on-screen order is the placeholder's slot. In a horizontal
    // list with items at x 10, 20 and 30, dragging the first to 25 gives the order 20, 25, 30 and
    // so slot 1.
    const int index = found == order.end() ? 0 : static_cast<int>(found - order.begin());
    if (placeholder_) {
        // A list that took the drag over shows its placeholder from here on.
        if (ContentParent && placeholder_->transform().parent() != ContentParent.get()) {
            placeholder_->transform().SetParent(ContentParent.get(), true);
        }
        placeholder_->Index = index;
        placeholder_->transform().SetSiblingIndex(index);
    }
}

// The item leaves this list before the target adopts it, so it is not in both; hiding the
// placeholder closes the gap it held here.
void UIListViewBase::AcceptDraggedItem(UIListViewBase& target, ListItemView& item) {
    RemoveFromList(item);
    HidePlaceholder();
    ListViewCell* cell = LiveCellOf(item);
    if (!cell) return;
    target.AdoptCell(*cell);
    cell->DropOwner = &target.gameObject();
    cell->UpdatePosition();
}

void UIListViewBase::HidePlaceholder() {
    if (placeholder_ && HiddenContainer) placeholder_->transform().SetParent(HiddenContainer.get(), false);
}

ListItemView* UIListViewBase::ItemUnderPointer(const ListViewCell& cell, const UIListViewBase& list) const {
    platform::GameObject* target = cell.PointerTarget();
    if (!target) return nullptr;
    ListItemView* hovered = target->GetComponentInParent<ListItemView>().get();
    // The membership test rejects a view that is not one of the list's items, such as its
    // placeholder.
    return hovered && list.IndexOf(*hovered) >= 0 ? hovered : nullptr;
}

void UIListViewBase::OnCellDrop(ListViewCell& cell) {
    const platform::Ref<ListItemView> item = ItemOf(cell);
    if (!item) return;
    // A drag that never began (the cell had no drag layer) left the placeholder hidden: nothing moves.
    const bool placeholderShown =
        placeholder_ && ContentParent && placeholder_->transform().parent() == ContentParent.get();
    // Read before HidePlaceholder, which moves the placeholder away from the content parent and
    // would make it look as if it had never been shown.
    const int placeholderIndex = placeholderShown ? placeholder_->Index : -1;
    HidePlaceholder();
    UIListViewBase* owner = ListOf(cell.Owner.get());
    UIListViewBase* hoveredList = transferEnabled_ ? ListOf(cell.PointerTarget()) : nullptr;
    ListItemView* hovered =
        hoveredList && hoveredList != this ? ItemUnderPointer(cell, *hoveredList) : nullptr;
    // Owner differs from this list only when the item was adopted during the drag, so the drop
    // completes that handover at the placeholder's slot.
    if (ReceiveFromOtherLists && owner && owner != this) {
        TransferItem(cell, *this, placeholderIndex);
    } else if (!ReceiveFromOtherLists && hovered) {
        DebugLog::WriteEngineLog(hovered->gameObject().name());
        DebugLog::Log("UIListView: swapping items of " + NameOf(*this) + " and " + NameOf(*hoveredList));
        // Both indices are saved first because the first transfer renumbers the other list.
        // Dragging item 1 of this list onto item 4 of the other puts the dragged data at slot 4
        // there and the hovered data at slot 1 here.
        const int draggedIndex = item->Index;
        const int hoveredIndex = hovered->Index;
        TransferItem(cell, *hoveredList, hoveredIndex);
        if (ListViewCell* hoveredCell = LiveCellOf(*hovered))
            hoveredList->TransferItem(*hoveredCell, *this, draggedIndex);
    } else if (reorderEnabled_ || transferEnabled_) {
        // The hook runs before the move, so it still sees the item's old Index.
        ItemDroppedBase(*item);
        // The cell leaves the item on the drag layer; it lands back among the list's items.
        AttachToContent(*item);
        item->transform().SetSiblingIndex(placeholderIndex < 0 ? item->Index : placeholderIndex);
        // The sibling order is now the truth, and items_ follows it: if A of A, B, C lands in slot
        // 2, the siblings read B, C, A, the indices become 2, 0, 1, and the sort gives B, C, A.
        RenumberItems(true);
        SortItemsByIndex();
    }
    if (item) {
        item->Locked = false;
        RaiseDropCallback(*item);
    }
    RefreshStep();
}

// What moves is the data, not the view: the old view is parked with its owner, and the target
// shows the data in a parked view of its own or in a new copy of a template.
void UIListViewBase::TransferItem(ListViewCell& cell, UIListViewBase& target, int index) {
    ListItemView* item = ItemOf(cell);
    if (!item) return;
    RemoveFromList(*item);
    UIListViewBase* owner = ListOf(cell.Owner.get());
    if (!owner) owner = this;
    // Parked rather than destroyed, because the item's data is still read below for the new view.
    owner->RemoveItem(*item, false);
    owner->HidePlaceholder();
    const platform::Ref<ListItemView> itemTemplate = template_ ? template_ : target.template_;
    const platform::Ref<ListItemView> added = target.AddItemView(itemTemplate, item->Data(), index);
    DebugLog::Log("UIListView: " + (added ? added->gameObject().name() : std::string("no item")) +
                  " moved into " + NameOf(target) + " from " + NameOf(*owner));
    // Other objects may sit among the target's children, so the indices are read back from the
    // real sibling order and items_ is sorted to match.
    target.RenumberItems(true);
    target.SortItemsByIndex();
}

void UIListViewBase::SortItemsByIndex() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const platform::Ref<ListItemView>& a, const platform::Ref<ListItemView>& b) {
                         // A dead entry sorts as index 0; the stable sort keeps entries with equal
                         // indices in their present order.
                         return (a ? a->Index : 0) < (b ? b->Index : 0);
                     });
}

UIListViewBase* UIListViewBase::ListOf(platform::GameObject* object) {
    // The search goes up from the object, so a pointer over a label deep inside an item still
    // finds the nearest list above it.
    return object ? object->GetComponentInParent<UIListViewBase>().get() : nullptr;
}
