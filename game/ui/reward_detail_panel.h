#pragma once
// The reward overlay's item panel: a counter, a label that tells a highlighted item (one that leads
// to further rewards) from a plain one, and the item's own details, filled by the item.
#include <string>

#include "game/data/reward_item.h"
#include "game/framework/base_behaviour.h"

class RewardPopupView;
namespace platform {
class GameObject;
class Text;
}  // namespace platform

class RewardDetailPanel : public BaseBehaviour {
public:
    static constexpr const char* kHighlightedLabel = "Tap to open";
    static constexpr const char* kPlainLabel = "Tap to continue";

    void ShowItem(const RewardItem& item, bool highlighted, bool flag);
    // The message stage: the text alone, without item parts or counter.
    void ShowText(const std::string& text);

    platform::Ref<platform::Text> CounterText;
    platform::Ref<platform::Text> LabelText;
    platform::Ref<platform::GameObject> HighlightPart;
    platform::Ref<platform::GameObject> TextRoot;
    platform::Ref<RewardPopupView> Details;
    bool Highlighted = false;
    bool SecondFlag = false;
};
