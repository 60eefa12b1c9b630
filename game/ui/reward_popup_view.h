#pragma once
// The large reward popup: title, badge, subtitle (its text is a format template), tier text with its
// label table, and six switchable parts.
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class RewardPopupView : public BaseBehaviour {
public:
    platform::Ref<platform::Text> TitleText;
    platform::Ref<platform::Text> BadgeText;
    platform::Ref<platform::Text> SubtitleText;
    platform::Ref<platform::Text> TierText;
    std::vector<std::string> TierLabels;
    platform::Ref<platform::GameObject> DetailsRoot;
    platform::Ref<platform::GameObject> NewBadgeRoot;
    platform::Ref<platform::GameObject> TierRoot;
    platform::Ref<platform::GameObject> ConfirmRoot;
    platform::Ref<platform::GameObject> HighlightRoot;
    platform::Ref<platform::GameObject> SubtitleRoot;
};
