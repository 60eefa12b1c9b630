#pragma once

// A list screen's working state: the selection it shares with the user data and its listed entries.

#include <any>
#include <memory>
#include <vector>

#include "game/data/tracked_object.h"

class SelectionListState : public TrackedObject {
public:
    // The selection object of the user data, whatever its type.
    const std::shared_ptr<void>& get_Selection() const { return Selection; }
    void set_Selection(std::shared_ptr<void> selection) { Selection = std::move(selection); }

    std::shared_ptr<void> Selection;
    std::vector<std::any> Items;
};
