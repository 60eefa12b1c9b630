#pragma once

// What the node map view needs of the data a node shows: its level (0 for a root) and the data of the
// nodes it links to. Data objects that do not implement it sit at level 0 without links.

#include <vector>

#include "platform/core/object.h"

class NodeMapData {
public:
    virtual ~NodeMapData() = default;
    virtual int NodeLevel() const = 0;
    virtual std::vector<platform::Ref<platform::Object>> LinkedNodeData() const = 0;
};
