#pragma once

// A link of the node map: from the node whose data links to another node's data, to that node.

#include "game/framework/base_behaviour.h"
#include "game/ui/list_group_item_view.h"
#include "platform/core/object.h"

class NodeLinkView : public BaseBehaviour {
public:
    platform::Ref<ListGroupItemView> Source;
    platform::Ref<ListGroupItemView> Target;
};
