#pragma once
// The large panel of one live event: name, image, the first fight's opponent, info texts, the two
// reward slots and the countdown; its enter button opens once the event has started.
#include <memory>
#include <string>

#include "game/data/live_event_model.h"
#include "game/screens/live_events/opponent_panel_base.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LiveEventPanel : public OpponentPanelBase {
public:
    platform::Ref<platform::Text> EventName;
    platform::Ref<UnitDetailView> OpponentView;
    platform::Ref<platform::Image> EventImage;
    platform::Ref<platform::Text> TimeLeft;
    platform::Ref<platform::Text> InfoText;
    platform::Ref<platform::Text> InfoNumber;
    platform::Ref<platform::Image> UpcomingRewardIcon;
    platform::Ref<platform::Text> UpcomingRewardName;
    platform::Ref<platform::Image> CurrentRewardIcon;
    platform::Ref<platform::Text> CurrentRewardName;

    std::shared_ptr<LiveEventModel> GetEvent() const;
    const std::shared_ptr<LiveEventModel>& get_LiveEvent() const { return liveEvent_; }
    const std::string& get_TimeLeftText() const { return timeLeftText_; }

    void OnDataChanged() override;
    void OnTick() override;
    void Refresh() override;
    void DrawRewards();

private:
    std::shared_ptr<LiveEventModel> liveEvent_;
    std::string timeLeftText_;
};
