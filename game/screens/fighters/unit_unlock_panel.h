#pragma once
// The fighter page of the collection screen: the chosen fighter twice, the player's unlock items for
// it with the unlock progress, its card count and, for an owned fighter, the level-up panel. It
// unlocks a fighter from its items and leads on to the fighter's details and deck editor.
#include <functional>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class AnimatedPanel;
class FighterItemModel;
class OwnedUnitModel;
class UnitDetailView;
class UnitLevelPanel;

namespace platform {
class CanvasGroup;
class Material;
class ParticleSystem;
class Text;
}  // namespace platform

class UnitUnlockPanel : public BaseBehaviour {
public:
    using StateCallback = std::function<void(int)>;
    using UnitCallback = std::function<void(std::shared_ptr<OwnedUnitModel>)>;

    // The collection screen's states the page leads to.
    static constexpr int kDetailState = 1;
    static constexpr int kDeckState = 0;

    std::shared_ptr<OwnedUnitModel> Unit;
    std::shared_ptr<FighterItemModel> FighterItem;
    platform::Ref<platform::Object> Extra;
    platform::Ref<platform::CanvasGroup> Group;
    platform::Ref<UnitDetailView> MainView;
    platform::Ref<UnitDetailView> SecondView;
    platform::Ref<platform::Text> CardCountText;
    platform::Ref<platform::Component> LockedObject;
    platform::Ref<platform::Component> LinkedOrPreviewObject1;
    platform::Ref<platform::Component> LinkedOrPreviewObject2;
    platform::Ref<platform::GameObject> ProgressObject;
    platform::Ref<platform::GameObject> ReadyObject;
    platform::Ref<platform::GameObject> CountObject;
    platform::Ref<platform::Text> ProgressText;
    platform::Ref<platform::Material> GreyMaterial;
    platform::Ref<platform::Component> OwnedUnlinkedObject1;
    platform::Ref<platform::Component> OwnedUnlinkedObject2;
    platform::Ref<UnitLevelPanel> LevelPanel;
    platform::Ref<platform::ParticleSystem> RefreshEffect;
    platform::Ref<platform::ParticleSystem> LevelUpEffect;
    int OwnTab = 3;
    platform::Ref<AnimatedPanel> Panel;
    // The page's unlock, details and deck actions.
    platform::Ref<platform::Button> UnlockButton;
    platform::Ref<platform::Button> DetailsButton;
    platform::Ref<platform::Button> DeckButton;

    void Setup(StateCallback onState, UnitCallback onUnlocked, UnitCallback onSelect);
    void Refresh();
    // Unlock, then prepare the new fighter; the page refreshes once on the next unlock-shown event.
    void Unlock();
    static void OpenShop();
    void ShowDetails();
    void ShowDeck();
    bool HandleBack() const { return false; }
    void RefreshWithEffect();
    void OnLevelUp();
    void SetTab(int tab);

    bool get_ListensForUnlockShown() const { return listening_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopListening();
    void ShowGrey();

    StateCallback onState_;
    UnitCallback onUnlocked_;
    UnitCallback onSelect_;
    bool listening_ = false;
    std::vector<std::pair<platform::Ref<platform::Button>, platform::Button::ListenerId>> buttonListeners_;
};
