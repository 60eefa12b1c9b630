#pragma once
// The small card of one live event in the menus' event list: image, names and the countdown.
#include <memory>
#include <string>

#include "game/data/live_event_model.h"
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {
class GameObject;
}

class LiveEventListItem : public ListItemView {
public:
    platform::Ref<platform::Image> EventImage;
    platform::Ref<platform::Text> EventName;
    platform::Ref<platform::Text> FeaturedFighterName;
    platform::Ref<platform::Text> TimeLeft;

    // The bound event; null when the data is no live event.
    std::shared_ptr<LiveEventModel> GetEvent() const;
    const std::string& get_TimeLeftText() const { return timeLeftText_; }

    void OnDataChanged() override;
    void OnTick() override;

    // The card's button: the battle-mode screen on its live-event tab, whose back leads home.
    static void OpenLiveEventTab();
    // What OpenLiveEventTab does with the shown panel.
    static void SelectLiveEventTab(platform::GameObject* panel);

private:
    std::shared_ptr<LiveEventModel> liveEvent_;
    std::string timeLeftText_;
};
