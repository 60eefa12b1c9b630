#pragma once
// The inspection panel of the auto-play controller of the fighter fighting as the opponent: its
// fighter id, its clip count, the chosen clip and sample, and the clip being replayed with its
// progress. Choosing a clip in the clip list shows it in the detail item with its cards; choosing a
// sample bar there shows the sample. The service refreshes it every frame; nothing is rebuilt while
// the shown controller and clip stay the same.
#include <memory>

#include "game/battle/auto_clip_item_view.h"
#include "game/battle/auto_clip_list_view.h"
#include "game/battle/auto_play_list_view.h"
#include "game/battle/auto_sample_item_view.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/card_view_base.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace platform {
class TypeRegistry;
}

// The cards used in the chosen clip.
using AutoCardListView = AutoPlayListView<CardViewBase>;

class FighterAutoView : public BaseBehaviour {
public:
    // The match mode of the character viewer: the panel stays idle.
    static constexpr int32_t kViewerMode = 1;

    platform::Ref<AutoClipListView> ClipList;
    platform::Ref<AutoClipItemView> ClipDetail;
    platform::Ref<AutoClipItemView> CurrentClip;
    platform::Ref<AutoSampleItemView> SampleDetail;
    platform::Ref<platform::Text> FighterIdText;
    platform::Ref<platform::Text> ClipCountText;
    platform::Ref<AutoCardListView> CardList;
    // The two lists' item templates, for lists that have none of their own.
    platform::Ref<AutoClipItemView> ClipItemTemplate;
    platform::Ref<CardViewBase> CardItemTemplate;
    platform::Ref<platform::GameObject> IdlePanel;
    platform::Ref<platform::GameObject> ControllerPanel;

    // The panel and its item views, under the list bases (RegisterUiTypes), so documents copy them.
    static void RegisterTypes(platform::TypeRegistry& registry);

    void SetController(std::shared_ptr<FighterAutoController> controller);
    const std::shared_ptr<FighterAutoController>& get_Controller() const { return controller_; }
    // Switches the panels when the match changed.
    void SetMatch(std::shared_ptr<BattlePlayerControllers> match);
    void ShowIdlePanel(bool idle);
    void HideAll();
    // Per frame: follows the game manager's match and its opponent's controller.
    void Refresh();
    // The same from a given match (the game manager's, or none).
    void Refresh(const std::shared_ptr<BattlePlayerControllers>& match);

    // The clip list's selection: the detail item shows the clip, the card list its cards (none
    // empties it), the sample detail is cleared.
    void SelectClip(std::shared_ptr<const AutoClip> clip);
    void SelectSample(const AutoSample* sample);

private:
    void RefreshTexts();
    // Hooks the clip list's and the detail item's selections to this view and hands the lists their
    // templates, once.
    void WireSelections();

    std::shared_ptr<FighterAutoController> controller_;
    std::shared_ptr<BattlePlayerControllers> match_;
    bool matchSet_ = false;
    bool wired_ = false;
};
