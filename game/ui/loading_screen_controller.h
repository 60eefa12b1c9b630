#pragma once
// The controller of the loading screen: it holds the loading view and starts hidden.
#include "game/ui/loading_progress_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class LoadingScreenController : public ViewController {
public:
    LoadingProgressView* get_View() const { return view_.get(); }

    void Start() override;

protected:
    void Awake() override;

private:
    platform::Ref<LoadingProgressView> view_;
};
