#pragma once
// The auto-play panel's status of one controller: its fighter id and its clip count, with a detail
// part and a gauge beside them. Filling it shows it; closing hides its parts, then itself.
#include <functional>
#include <memory>

#include "game/battle/auto_play_gauge_view.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class FighterAutoController;

class AutoPlayStatusView : public platform::Behaviour {
public:
    platform::Ref<platform::Text> FighterIdText;
    platform::Ref<platform::Text> ClipCountText;
    platform::Ref<platform::GameObject> Detail;
    platform::Ref<AutoPlayGaugeView> Gauge;

    // Keeps the controller, writes its two numbers and shows the view with its detail part.
    void Fill(std::shared_ptr<const FighterAutoController> controller);
    // The same, later: a callback that fills the view (when it still exists) with the controller.
    static std::function<void()> FillLater(platform::Ref<AutoPlayStatusView> view,
                                           std::shared_ptr<const FighterAutoController> controller);
    // Hides the detail part and the gauge, then the view.
    void Close();
    const std::shared_ptr<const FighterAutoController>& get_Controller() const { return controller_; }

private:
    std::shared_ptr<const FighterAutoController> controller_;
};
