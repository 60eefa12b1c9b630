#pragma once
// A view that fades through a canvas group and switches its parts; its second part stays hidden the
// very first time it is shown on a device (a stored flag remembers that it was seen).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/framework/prefs_value.h"
#include "game/ui/bound_view.h"
#include "game/ui/message_panel.h"
#include "game/ui/reward_detail_panel.h"
#include "game/ui/reward_list_panel.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"

class FadeToggleView : public BoundView {
public:
    static constexpr const char* kSeenKey = "FadeToggleView.Seen";

    platform::Ref<platform::GameObject> mainObject;
    platform::Ref<platform::Component> secondObject;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    float fadeDuration = 0.5f;
    platform::Ref<platform::Component> thirdObject;
    platform::Ref<MessagePanel> messagePanel;
    platform::Ref<platform::GameObject> firstPrefab;
    platform::Ref<platform::GameObject> secondPrefab;
    // The reward summary screen's panels: everything revealed, and the item just revealed.
    platform::Ref<RewardListPanel> ListPanel;
    platform::Ref<RewardDetailPanel> DetailPanel;

    // Also creates the seen flag.
    void Bind(std::shared_ptr<ScreenModel> model) override;
    void Fade(bool fadeIn, std::function<void()> onComplete);
    void HideAll();
    void HideExtra();
    void ShowWithSkip();
    void ShowMessage(const std::string& text);
    // The overlay root, without the detail counter; the second part (the continue button) shown once
    // the view was seen before.
    void ShowItemsStage();
    void HideDetail();
    const std::optional<PrefsValue<bool>>& seenFlag() const { return seenFlag_; }

private:
    std::optional<PrefsValue<bool>> seenFlag_;
};
