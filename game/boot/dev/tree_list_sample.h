#pragma once

// A sample of a hierarchical list: nine nodes a-i in a fixed forest (a, b, c roots; d, e, f their
// children; g under d, h and i under e), shown by a scroll list view of the UI framework.

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/list_group_item_view.h"
#include "game/ui/node_map_data.h"
#include "game/ui/ui_scroll_list_view.h"
#include "platform/core/object.h"

class TreeListNode : public platform::Object, public NodeMapData {
public:
    int get_Depth() const { return depth_; }
    void set_Depth(int depth) { depth_ = depth; }
    const platform::Ref<platform::Object>& get_Value() const { return value_; }
    void set_Value(platform::Ref<platform::Object> value) { value_ = std::move(value); }
    const std::vector<TreeListNode*>& get_Children() const { return children_; }
    void set_Children(std::vector<TreeListNode*> children) { children_ = std::move(children); }

    // The child takes this node's depth plus one, at the moment of linking.
    void AddChild(TreeListNode& child);

    int NodeLevel() const override { return depth_; }
    std::vector<platform::Ref<platform::Object>> LinkedNodeData() const override;

private:
    int depth_ = 0;
    platform::Ref<platform::Object> value_;
    std::vector<TreeListNode*> children_;
};

class TreeNodeItemView : public ListGroupItemView {
public:
    // Placeholders the sample does not rely on.
    void Expand() { throw std::logic_error("TreeNodeItemView::Expand is not implemented"); }
    platform::Ref<platform::Object> GetChildData() const { return nullptr; }
};

class TreeListView : public UIScrollListView<TreeNodeItemView> {};

class TreeListSample : public BaseBehaviour {
public:
    int setting = 5;
    platform::Ref<TreeListView> listView;

    // Creation order: a-i.
    const std::vector<std::unique_ptr<TreeListNode>>& get_Nodes() const { return nodes_; }
    void Refresh();

protected:
    void Start() override;

private:
    std::vector<std::unique_ptr<TreeListNode>> nodes_;
};
