#pragma once
// The screen models that controllers bind their views to, and the thin view that keeps one: binding
// stores the model and traces one line with the model's description.
#include <memory>
#include <string>

#include "game/data/tracked_object.h"
#include "game/ui/tracked_view.h"

class ScreenModel : public TrackedObject {
public:
    virtual std::string ToString() const { return "ScreenModel"; }
};

class BoundView : public TrackedView {
public:
    static constexpr const char* kBindFormat = "View bound to {0}";

    const std::shared_ptr<ScreenModel>& get_Model() const { return model_; }
    void set_Model(std::shared_ptr<ScreenModel> model) { model_ = std::move(model); }
    // Keeps the model (none allowed) and writes the trace line.
    virtual void Bind(std::shared_ptr<ScreenModel> model);

private:
    std::shared_ptr<ScreenModel> model_;
};
