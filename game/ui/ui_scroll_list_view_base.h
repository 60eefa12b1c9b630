#pragma once

// The untyped core of the node maps (UIScrollListView<T>): data nodes arranged by level and joined by
// link views inside a content rectangle that the player drags and that glides to a node. Nodes are
// placed and the content is scrolled through anchors, in fractions of the view.

#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "game/ui/list_group_item_view.h"
#include "game/ui/node_link_view.h"
#include "platform/core/object.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

class UIScrollListViewBase : public BaseBehaviour, public platform::IDragHandler {
public:
    using NodeList = std::vector<platform::Ref<ListGroupItemView>>;
    using DataList = std::vector<platform::Ref<platform::Object>>;

    // Scroll axes: horizontal only, vertical only, both; any other value does not scroll.
    static constexpr int kScrollHorizontal = 0;
    static constexpr int kScrollVertical = 1;
    static constexpr int kScrollBoth = 2;

    // Raised when a glide ends.
    MulticastDelegate<> ScrollFinished;

    // Assigned by the view's prefab or its owner.
    platform::Ref<NodeLinkView> LinkPrefab;
    platform::Ref<platform::RectTransform> Content;
    bool ExclusiveSelection = false;
    int ScrollAxis = kScrollVertical;
    // Fractions of the content's width and height left free, split between both sides.
    float HorizontalMargin = 0.0f;
    float VerticalMargin = 0.0f;
    float GlideTime = 0.5f;
    // From pointer movement to content offset.
    float DragSensitivity = 10.0f;

    int MaximumLevel() const { return maximumLevel_; }
    void SetMaximumLevel(int level) { maximumLevel_ = level; }
    const platform::Ref<platform::Camera>& Camera() const { return camera_; }
    void set_Camera(platform::Ref<platform::Camera> camera) { camera_ = std::move(camera); }
    const platform::Ref<platform::Object>& SceneReference() const { return sceneReference_; }
    void set_SceneReference(platform::Ref<platform::Object> reference) {
        sceneReference_ = std::move(reference);
    }
    const platform::Ref<ListGroupItemView>& DefaultNodeTemplate() const { return nodeTemplate_; }
    void SetDefaultNodeTemplate(platform::Ref<ListGroupItemView> nodeTemplate) {
        nodeTemplate_ = std::move(nodeTemplate);
    }
    int CurrentLevel() const { return currentLevel_; }
    // Stores the level and focuses its first node.
    void SetCurrentLevel(int level);
    const platform::Vector2& Offset() const { return offset_; }
    const platform::Vector2& BaseAnchorMin() const { return baseAnchorMin_; }
    const platform::Vector2& BaseAnchorMax() const { return baseAnchorMax_; }
    const platform::Rect& ContentRect() const { return contentRect_; }

    // -- Nodes --
    const NodeList& NodeViews() const { return nodes_; }
    const NodeList& RootNodes() const { return rootNodes_; }
    const std::vector<platform::Ref<NodeLinkView>>& Links() const { return links_; }
    int get_Count() const { return static_cast<int>(nodes_.size()); }
    int IndexOf(const ListGroupItemView& node) const;
    // A copy of the template, left unparented (AttachToContent places it); index -1 appends.
    virtual platform::Ref<ListGroupItemView> AddItemView(const platform::Ref<ListGroupItemView>& nodeTemplate,
                                                         const platform::Ref<platform::Object>& data,
                                                         int index);
    void RemoveItem(ListGroupItemView& node, bool destroy);
    void RefreshItems();
    void RenumberItems(bool useSiblingIndex);
    void AttachToContent(ListGroupItemView& node) const;
    void DestroyContentChildren();
    // A link view for every linked data that a node shows, behind the nodes.
    void LinkNodes();
    // Nodes spread across the width by level and stacked upwards level by level.
    void LayoutNodes();
    // The build's layout step: attach every node, link, lay out.
    virtual void LayoutItems();
    void SelectByData(const platform::Ref<platform::Object>& data);
    void OnItemClicked(ListGroupItemView& node);

    // The bulk build: one node per data element (at least `minimumCount`), attached, linked and laid
    // out, then a glide to the content's centre. `clear` first removes the nodes and links there are.
    void SetItemViews(const DataList& data, int minimumCount, bool clear);

    // -- Scrolling --
    // Moves the content from `offset` by `delta`, cut so that the content keeps covering the view.
    platform::Vector2 SetScrollOffset(const platform::Vector2& offset, const platform::Vector2& delta);
    // `pointerDelta` in fractions of the screen, times the drag sensitivity.
    void DragBy(const platform::Vector2& pointerDelta);
    // The pointer's movement in pixels, taken as fractions of the screen.
    void OnDrag(platform::PointerEventData& eventData) override;
    // Glides the point at fraction (x, y) of the content to the view's centre.
    virtual void ScrollTo(float x, float y);
    void ScrollToItem(const ListGroupItemView& node);
    void FocusLevel(int level);

    // The level of a node's data; 0 without data or without a level.
    static int LevelOf(const ListGroupItemView& node);

protected:
    void OnDestroy() override;

    virtual void CleanUp() {}
    virtual void ItemAddedBase(ListGroupItemView& node) { (void)node; }
    virtual void ItemClickedBase(ListGroupItemView& node) { (void)node; }
    virtual void RaiseItemEvent(ListGroupItemView& node) { (void)node; }
    // Base: glides to the node.
    virtual void FocusItemBase(ListGroupItemView& node) { ScrollToItem(node); }

    NodeList nodes_;

private:
    platform::Ref<ListGroupItemView> nodeTemplate_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<platform::Object> sceneReference_;
    std::vector<platform::Ref<NodeLinkView>> links_;
    NodeList rootNodes_;
    int maximumLevel_ = 0;
    int currentLevel_ = 0;
    platform::Vector2 baseAnchorMin_;
    platform::Vector2 baseAnchorMax_;
    platform::Rect contentRect_;
    platform::Vector2 offset_;
};
