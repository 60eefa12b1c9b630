#pragma once
// A screen driven by the object it is shown with: whoever shows it leaves its argument here (the
// shortcut screen's is its tab selector).
#include <memory>

#include "game/data/tracked_object.h"
#include "game/ui/view_controller.h"

class ServiceScreen : public ViewController {
public:
    const std::shared_ptr<TrackedObject>& get_Argument() const { return argument_; }
    void set_Argument(std::shared_ptr<TrackedObject> argument) { argument_ = std::move(argument); }

private:
    std::shared_ptr<TrackedObject> argument_;
};
