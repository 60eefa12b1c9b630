/*
 * Links nine nodes into a fixed forest and hands them to a list view. Start builds the nodes once
 * and sets up the view; Refresh passes every node, children included, as one flat list in creation
 * order.
 */
#include "game/boot/dev/tree_list_sample.h"

#include "platform/render/camera.h"

void TreeListNode::AddChild(TreeListNode& child) {
    // The depth is not passed on to the child's own children, so links must be made from the roots
    // down: d gets 1 from a before g gets 2 from d.
    child.set_Depth(depth_ + 1);
    children_.push_back(&child);
}

std::vector<platform::Ref<platform::Object>> TreeListNode::LinkedNodeData() const {
    std::vector<platform::Ref<platform::Object>> linked;
    for (TreeListNode* child : children_) linked.emplace_back(child);
    return linked;
}

void TreeListSample::Start() {
    if (nodes_.empty()) {
        for (int i = 0; i < 9; ++i) nodes_.push_back(std::make_unique<TreeListNode>());
        auto node = [this](char name) -> TreeListNode& { return *nodes_[static_cast<std::size_t>(name - 'a')]; };
        node('a').AddChild(node('d'));
        node('b').AddChild(node('e'));
        node('c').AddChild(node('f'));
        node('d').AddChild(node('g'));
        node('e').AddChild(node('h'));
        node('e').AddChild(node('i'));
    }
    if (!listView) return;
    listView->set_Camera(platform::Camera::main());
    // The scene reference: the first loaded list view's object stands in for the scene's own marker.
    listView->set_SceneReference(platform::Ref<platform::Object>(&listView->gameObject()));
}

void TreeListSample::Refresh() {
    if (!listView) return;
    UIScrollListViewBase::DataList data;
    for (const auto& node : nodes_) data.emplace_back(node.get());
    listView->SetItems(data, -1, true);
}
