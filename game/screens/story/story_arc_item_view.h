#pragma once
// A story arc: its number and name, its lock state, and its four difficulty tiers with the selected
// one's progress texts and a marker under it. A locked tier cannot be chosen: tapping it explains
// why and puts the toggle of the selected tier back on.
#include <functional>
#include <memory>
#include <vector>

#include "game/data/story_arc.h"
#include "game/framework/base_behaviour.h"
#include "game/screens/fighters/toggle_tab_item.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class StoryArcItemView : public BaseBehaviour {
public:
    std::function<void(int tier)> TierSelected;
    // A tap on the item.
    std::function<void(StoryArcItemView&)> Clicked;
    platform::Ref<platform::Button> Button;
    platform::Ref<platform::Text> NumberText;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> ProgressText;
    platform::Ref<platform::Text> PercentText;
    platform::Ref<platform::Text> TierNameText;
    platform::Ref<platform::GameObject> TierContainer;
    // The four tiers in order; assigned by the prefab.
    std::vector<platform::Ref<ToggleTabItem>> Tiers;
    platform::Ref<platform::RectTransform> TierMarker;

    int get_SelectedTier() const { return selectedTier_; }
    void set_SelectedTier(int tier);
    const std::shared_ptr<StoryArc>& get_Arc() const { return arc_; }

    // Hooks the tier toggles once.
    void SetupTiers();
    // The arc's texts, locks and tiers; the selected tier drops to the highest unlocked one.
    void SetArc(std::shared_ptr<StoryArc> arc);
    void SelectTier(ToggleTabItem& toggle);
    void RefreshTierTexts();
    void PlaceTierMarker();
    void CheckTierToggle(int tier);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<StoryArc> arc_;
    int selectedTier_ = 0;
    platform::Button::ListenerId clickListener_{};
};
