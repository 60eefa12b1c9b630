/*
 * Builds a map of nodes from data, joins related nodes with link views and scrolls the whole
 * content by moving its anchors. SetItemViews drives a build: AddItemView makes each node and
 * records its level, LayoutItems attaches, links and places them, and a glide to the centre
 * follows. Drags and glides both end in SetScrollOffset, which limits the move and stores the
 * result in offset_. The base anchors describe the content without that offset, so the scroll
 * limits depend on an earlier SetItemViews. Several loops walk a copy of nodes_, because the calls
 * they make may reach code that changes the list.
 */
#include "game/ui/ui_scroll_list_view_base.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

#include "game/framework/debug_log.h"
#include "game/ui/node_link_line.h"
#include "game/ui/node_map_data.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace {

// The result can still be null when the object has no rectangle, so callers test it.
platform::RectTransform* RectOf(const ListGroupItemView& node) {
    if (platform::RectTransform* rect = node.RectTransform.get()) return rect;
    // A node that has not woken yet has not looked its rectangle up.
    return node.gameObject().GetComponent<platform::RectTransform>().get();
}

}  // namespace

// The cast gives null both for missing data and for data of another kind; AddItemView takes the
// resulting 0 as the mark of a root node.
int UIScrollListViewBase::LevelOf(const ListGroupItemView& node) {
    const auto* data = dynamic_cast<const NodeMapData*>(node.Data().get());
    return data ? data->NodeLevel() : 0;
}

void UIScrollListViewBase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    CleanUp();
}

// Compares node identity, not data, so two nodes showing the same data stay distinct.
int UIScrollListViewBase::IndexOf(const ListGroupItemView& node) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].get() == &node) return static_cast<int>(i);
    }
    return -1;
}

platform::Ref<ListGroupItemView> UIScrollListViewBase::AddItemView(
    const platform::Ref<ListGroupItemView>& nodeTemplate, const platform::Ref<platform::Object>& data,
    int index) {
    if (!nodeTemplate) {
        DebugLog::LogError("UIScrollListView: " + gameObject().name() + " has no node template");
        return nullptr;
    }
    platform::Ref<ListGroupItemView> node = platform::Object::Instantiate(nodeTemplate);
    if (!node) return nullptr;
    node->SetData(data);
    const int count = get_Count();
    // Out-of-range indexes are pulled to the nearest end: with 3 nodes, 9 becomes slot 3 and -5
    // becomes slot 0.
    const int slot = index == -1 ? count : std::clamp(index, 0, count);
    node->Index = slot;
    nodes_.insert(nodes_.begin() + slot, node);
    // Reads the level from the node's data, so SetData has to come first.
    const int level = LevelOf(*node);
    if (level == 0) rootNodes_.push_back(node);
    // An insertion shifts the nodes behind it, so their Index values are rewritten; appending
    // shifts none.
    if (index != -1) RenumberItems(false);
    // The hook finds the node already listed and numbered, but not yet told of its data and not
    // yet reporting clicks to this view.
    ItemAddedBase(*node);
    if (index != -1) node->transform().SetSiblingIndex(slot);
    node->OnDataChanged();
    node->Clicked.Add({this, &UIScrollListViewBase::OnItemClicked});
    maximumLevel_ = std::max(maximumLevel_, level);
    return node;
}

// Without destroy the node only leaves the lists and its object lives on, still under its parent.
void UIScrollListViewBase::RemoveItem(ListGroupItemView& node, bool destroy) {
    const int index = IndexOf(node);
    if (index >= 0) nodes_.erase(nodes_.begin() + index);
    std::erase_if(rootNodes_,
                  [&node](const platform::Ref<ListGroupItemView>& root) { return root.get() == &node; });
    if (destroy) {
        node.transform().SetParent(nullptr);
        platform::Object::Destroy(&node.gameObject());
    }
}

void UIScrollListViewBase::RefreshItems() {
    const NodeList nodes = nodes_;
    for (const platform::Ref<ListGroupItemView>& node : nodes) {
        if (node) node->Refresh();
    }
}

void UIScrollListViewBase::RenumberItems(bool useSiblingIndex) {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (ListGroupItemView* node = nodes_[i].get()) {
            node->Index = useSiblingIndex ? node->transform().GetSiblingIndex() : static_cast<int>(i);
        }
    }
}

void UIScrollListViewBase::AttachToContent(ListGroupItemView& node) const {
    node.transform().SetParent(Content.get(), false);
}

void UIScrollListViewBase::DestroyContentChildren() {
    platform::Transform* content = Content.get();
    if (!content) return;
    // Collected before anything is destroyed, so the walk by child index cannot be upset by a
    // shrinking child list. Links are children of the content too and go with the nodes.
    std::vector<platform::Ref<platform::GameObject>> children;
    for (int i = 0; i < content->childCount(); ++i) children.emplace_back(&content->GetChild(i).gameObject());
    for (const platform::Ref<platform::GameObject>& child : children) platform::Object::Destroy(child);
}

void UIScrollListViewBase::LinkNodes() {
    const NodeList nodes = nodes_;
    for (const platform::Ref<ListGroupItemView>& source : nodes) {
        const auto* data = source ? dynamic_cast<const NodeMapData*>(source->Data().get()) : nullptr;
        if (!data) continue;
        for (const platform::Ref<platform::Object>& linked : data->LinkedNodeData()) {
            if (!linked) continue;
            // Matches by data identity; linked data that no node shows gets no link, and if
            // several nodes share the data the first one wins.
            const auto found = std::find_if(nodes.begin(), nodes.end(), [&linked](const auto& node) {
                return node && node->Data().get() == linked.get();
            });
            if (found == nodes.end()) continue;
            if (!LinkPrefab) {
                DebugLog::LogError("UIScrollListView: " + gameObject().name() + " has no link prefab");
                return;
            }
            const platform::Ref<ListGroupItemView>& target = *found;
            platform::Ref<NodeLinkView> link =
                platform::Object::Instantiate(LinkPrefab, Content.get(), false);
            if (!link) continue;
            // Links draw behind the nodes.
            link->transform().SetAsFirstSibling();
            link->Source = source;
            link->Target = target;
            if (platform::Ref<NodeLinkLine> line = link->gameObject().GetComponent<NodeLinkLine>()) {
                line->Camera = camera_;
                line->SceneReference = sceneReference_;
            }
            // The relation is stored on both ends: the node whose data names the link is the
            // source and joins the target's Children, while the target joins the source's
            // ShownChildren.
            target->Children.push_back(source);
            links_.push_back(link);
            source->ShownChildren.push_back(target);
            source->ChildViews.emplace_back(link.get());
        }
    }
}

// Counts the nodes of each level first, because the width of a slot depends on how many nodes
// share the row.
void UIScrollListViewBase::LayoutNodes() {
    std::map<int, int> perLevel;
    for (const platform::Ref<ListGroupItemView>& node : nodes_) {
        if (node) ++perLevel[LevelOf(*node)];
    }
    std::map<int, int> placed;
    for (const platform::Ref<ListGroupItemView>& node : nodes_) {
        if (!node) continue;
        const int level = LevelOf(*node);
        const int position = placed[level]++;
        // Three nodes on a level with a margin of 0.1 get slots 0.3 wide, and the half slot added
        // below centres them at 0.2, 0.5 and 0.8.
        const float spread = (1.0f - HorizontalMargin) / static_cast<float>(perLevel[level]);
        // With every node at level 0 all sit on the bottom row.
        const float fraction =
            maximumLevel_ == 0
                ? 0.0f
                : std::clamp(static_cast<float>(level) / static_cast<float>(maximumLevel_), 0.0f, 1.0f);
        const platform::Vector2 anchor{
            HorizontalMargin * 0.5f + spread * (static_cast<float>(position) + 0.5f),
            VerticalMargin * 0.5f + (1.0f - VerticalMargin) * fraction};
        if (platform::RectTransform* rect = RectOf(*node)) {
            // Equal minimum and maximum anchors pin the node to one point of the content, and the
            // zero position puts it exactly there.
            rect->setAnchorMin(anchor);
            rect->setAnchorMax(anchor);
            rect->setAnchoredPosition(platform::Vector2::zero());
        }
    }
}

// Only the first clickable match is selected, and the other nodes keep their selection; null data
// matches a clickable node without data.
void UIScrollListViewBase::SelectByData(const platform::Ref<platform::Object>& data) {
    for (const platform::Ref<ListGroupItemView>& node : nodes_) {
        if (node && node->Clickable && node->Data().get() == data.get()) {
            node->Selected().set_Value(true);
            return;
        }
    }
}

// Listeners of the item event run before the other nodes are deselected, the click hook after it.
// The clicked node's own selection is not touched here.
void UIScrollListViewBase::OnItemClicked(ListGroupItemView& node) {
    RaiseItemEvent(node);
    if (ExclusiveSelection) {
        const NodeList nodes = nodes_;
        for (const platform::Ref<ListGroupItemView>& other : nodes) {
            if (other && other.get() != &node) other->Selected().set_Value(false);
        }
    }
    ItemClickedBase(node);
}

void UIScrollListViewBase::SetItemViews(const DataList& data, int minimumCount, bool clear) {
    if (clear) {
        DestroyContentChildren();
        nodes_.clear();
        links_.clear();
        rootNodes_.clear();
        maximumLevel_ = 0;
    }
    if (Content) {
        // Takes the current scroll out again, so a rebuild of scrolled content starts from the
        // same base: an anchor at -0.3 with an offset of 0.2 gives -0.5.
        baseAnchorMin_ = Content->anchorMin() - offset_;
        baseAnchorMax_ = Content->anchorMax() - offset_;
    }
    contentRect_ = platform::Rect(baseAnchorMin_.x, baseAnchorMin_.y, baseAnchorMax_.x - baseAnchorMin_.x,
                                  baseAnchorMax_.y - baseAnchorMin_.y);
    // Two data elements with a minimum of 5 still make five nodes; the last three have null data
    // and each logs an error.
    const int count = std::max(static_cast<int>(data.size()), minimumCount);
    for (int i = 0; i < count; ++i) {
        const platform::Ref<platform::Object> element = i < static_cast<int>(data.size()) ? data[i] : nullptr;
        if (!element) {
            DebugLog::LogError("UIScrollListView: " + gameObject().name() + " has no data for node " +
                               std::to_string(i));
        }
        AddItemView(nodeTemplate_, element, -1);
    }
    LayoutItems();
    ScrollTo(0.5f, 0.5f);
}

void UIScrollListViewBase::LayoutItems() {
    for (const platform::Ref<ListGroupItemView>& node : nodes_) {
        if (node) AttachToContent(*node);
    }
    LinkNodes();
    LayoutNodes();
}

// -- Scrolling --

platform::Vector2 UIScrollListViewBase::SetScrollOffset(const platform::Vector2& offset,
                                                        const platform::Vector2& delta) {
    // Where the content's edges would land after the full move. The view spans 0 to 1 on each
    // axis, so a low edge above 0 or a high edge below 1 would leave a gap, and the step is
    // shortened by that gap. With base anchors -0.5 and 1.5, an offset of 0.3 and a delta of 0.4,
    // the low edge would reach 0.2, so the step becomes 0.2 and the offset 0.5.
    const platform::Vector2 low = offset + baseAnchorMin_ + delta;
    const platform::Vector2 high = offset + baseAnchorMax_ + delta;
    platform::Vector2 step = delta;
    if (low.x > 0.0f) step.x -= low.x;
    if (high.x < 1.0f) step.x += 1.0f - high.x;
    if (low.y > 0.0f) step.y -= low.y;
    if (high.y < 1.0f) step.y += 1.0f - high.y;
    switch (ScrollAxis) {
        case kScrollHorizontal:
            step.y = 0.0f;
            break;
        case kScrollVertical:
            step.x = 0.0f;
            break;
        case kScrollBoth:
            break;
        default:
            step = platform::Vector2::zero();
            break;
    }
    if (Content) {
        Content->setAnchorMin(offset + baseAnchorMin_ + step);
        Content->setAnchorMax(offset + baseAnchorMax_ + step);
    }
    // Built on the offset passed in, not on the stored one, so a glide can repeat its start with a
    // growing delta without adding up.
    offset_ = offset + step;
    return offset_;
}

void UIScrollListViewBase::DragBy(const platform::Vector2& pointerDelta) {
    SetScrollOffset(offset_, pointerDelta * DragSensitivity);
}

void UIScrollListViewBase::OnDrag(platform::PointerEventData& eventData) {
    // Offsets are in fractions of the view, so pixels would throw the content to its edge at once.
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()),
                                   static_cast<float>(platform::Screen::height())};
    // At the default sensitivity of 10, a drag of 54 pixels on a screen 1080 wide is 0.05 of the
    // screen and asks for a move of 0.5.
    DragBy({eventData.delta.x / screen.x, eventData.delta.y / screen.y});
}

void UIScrollListViewBase::ScrollTo(float x, float y) {
    const platform::Vector2 start = offset_;
    const platform::Vector2 point{contentRect_.width * x, contentRect_.height * y};
    // The point now lies at offset plus base minimum plus point, and the target is the move that
    // brings it to 0.5. With a base from -0.5 to 1.5 and no offset, x = 0.75 lies at 1.0 and gives
    // a move of -0.5.
    const platform::Vector2 target = -(offset_ - platform::Vector2{0.5f, 0.5f} + baseAnchorMin_ + point);
    const platform::Ref<UIScrollListViewBase> self(this);
    platform::Tween::Value(gameObject(), 0.0f, 1.0f, GlideTime)
        .setOnUpdate([self, start, target](float t) {
            if (self) self->SetScrollOffset(start, target * t);
        })
        .setOnComplete([self] {
            if (self) self->ScrollFinished.Invoke();
        });
}

// LayoutNodes stores a node's place as a fraction of the content in its anchors, which is the form
// ScrollTo takes.
void UIScrollListViewBase::ScrollToItem(const ListGroupItemView& node) {
    if (const platform::RectTransform* rect = RectOf(node))
        ScrollTo(rect->anchorMin().x, rect->anchorMin().y);
}

void UIScrollListViewBase::FocusLevel(int level) {
    const NodeList nodes = nodes_;
    for (const platform::Ref<ListGroupItemView>& node : nodes) {
        if (node && LevelOf(*node) == level) {
            FocusItemBase(*node);
            return;
        }
    }
}

// The level is stored even when no node has it; the content then stays where it is.
void UIScrollListViewBase::SetCurrentLevel(int level) {
    currentLevel_ = level;
    FocusLevel(level);
}
