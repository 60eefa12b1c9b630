#pragma once
// The fighter widget of screens, lists and notices: art and portrait, name, class, rarity, level,
// power, health, the knock-out overlay, decks, and for another player's fighter its owner and
// cool-down. Every widget is optional. While bound it follows three values of its fighter.
#include <functional>
#include <memory>

#include "game/ui/list_item_view.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/text.h"

class CardDeck;
class DeckCardStrip;
class DeckCardTypeChart;
class DeckDropdown;
class DigitNumberView;
class FighterAutoController;
class GaugeBar;
class OwnedUnitModel;
class UnitItemData;

namespace platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class TypeRegistry;
}  // namespace platform

class UnitDetailView : public ListItemView {
public:
    using ViewAction = std::function<void(UnitDetailView&)>;
    // Shows the auto-play panel for a fighter's prepared battle data; the layer that owns the panel
    // installs it.
    using AutoPlayPanelOpener = std::function<void(const std::shared_ptr<FighterAutoController>&)>;

    static constexpr float kSelectorWidth = 330.0f;
    static constexpr float kSelectorSeconds = 0.25f;
    static constexpr float kArtFadeSeconds = 0.2f;
    static constexpr float kResultFadeSeconds = 1.0f;

    UnitDetailView();
    ~UnitDetailView() override;

    ViewAction ActionCallback;
    platform::Ref<platform::Image> ArtImage;
    platform::Ref<platform::Image> PortraitImage;
    platform::Ref<platform::Image> ClassIconImage;
    platform::Ref<platform::Component> Overlay;
    platform::Ref<platform::Component> TimerMarkerA;
    platform::Ref<platform::Image> ClassBadgeImage;
    platform::Ref<platform::Image> RarityImage;
    platform::Ref<platform::Image> RarityFrameImage;
    platform::Ref<platform::Image> RarityPip1;
    platform::Ref<platform::Image> RarityPip2;
    platform::Ref<platform::Image> RarityPip3;
    platform::Ref<platform::Image> RarityPip4;
    platform::Ref<platform::Component> TimerMarkerB;
    platform::Ref<platform::Component> OwnerFoundObject;
    platform::Ref<platform::Component> LinkMarker;
    bool AlignArtByPivot = false;
    bool FrameVariant = false;
    platform::Ref<GaugeBar> HpGauge;
    platform::Ref<DigitNumberView> RarityStars;
    platform::Ref<DeckCardTypeChart> DeckComposition;
    platform::Ref<platform::Button> ActionButton;
    platform::Ref<platform::Text> PowerText;
    platform::Ref<platform::Text> DeckNameText;
    platform::Ref<platform::Text> OwnerNameText;
    platform::Ref<platform::Text> CoolDownText;
    // Its parent object is the timer panel.
    platform::Ref<platform::Text> KnockoutTimerText;
    platform::Ref<platform::Text> NameLabel;
    platform::Ref<platform::Text> SubtitleText;
    platform::Ref<platform::Text> LevelLabel;
    platform::Ref<platform::Text> MaxHpText;
    platform::Ref<platform::Text> RegenText;
    platform::Ref<DeckDropdown> DeckSelector;
    platform::Ref<DeckCardStrip> DeckStrip;
    bool FirstSide = true;
    platform::Ref<platform::CanvasGroup> WinGroup;
    platform::Ref<platform::CanvasGroup> LossGroup;
    // When set the view stays visible without a fighter and shows this object.
    platform::Ref<platform::GameObject> EmptyStateObject;
    // The list cells' own parts: the "hp/max" text, the progress label and the objects they switch
    // (the stats block, the level badge, the progress block and the owned marker).
    platform::Ref<platform::Text> HealthLabel;
    platform::Ref<platform::Text> ProgressLabel;
    platform::Ref<platform::GameObject> StatsObject;
    platform::Ref<platform::GameObject> LevelObject;
    platform::Ref<platform::GameObject> ProgressObject;
    platform::Ref<platform::GameObject> OwnedObject;

    // Null unbinds. Binding the bound fighter again leaves one set of handlers on it.
    void SetUnit(std::shared_ptr<OwnedUnitModel> unit);
    const std::shared_ptr<OwnedUnitModel>& get_UnitModel() const { return unit_; }
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return unit_; }

    void Refresh() override;
    void RefreshHp();
    void RefreshSubViews();
    void UpdateVisibility();
    void RefreshKnockout();
    void RefreshKnockoutState();
    virtual void SetOverlayVisible(bool visible);
    // The integer state an owner gives its rows; a plain fighter view has none to show.
    virtual void SetState(int state) { (void)state; }
    void RefreshAvailability();
    void RefreshAll();
    void ShowDeckSelector(bool show);
    void ShowDeckStrip(bool show);
    void RefreshDeckStrip();
    void RefreshDeckSummary();
    void ExpandSelector();
    void CollapseSelector();
    void ShowResult(int winner, bool instant);
    virtual void SetActionButtonVisible(bool visible);
    virtual void OpenAutoPlayPanel();
    void NotifyAction();
    void OnArtLoaded(const platform::Ref<platform::Sprite>& sprite);
    void SetArtSprite(const platform::Ref<platform::Sprite>& sprite);
    static void PlaySelectCue();

    void OnDataChanged() override;
    void OnShown(bool shown) override;

    static void set_AutoPlayPanelOpener(AutoPlayPanelOpener opener);

    // With its widget fields, so that a cell's copy of the prefab points at its own widgets.
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;
    // True while the item's data names another fighter than the bound one: the list set new data and
    // OnDataChanged binds it next, so drawing now would draw the old fighter.
    bool IsDataStale() const;

private:
    void Hook();
    void Unhook();
    void RefreshOwner();
    void RefreshCoolDown();
    void RefreshRarity();
    void OnDecksChanged(const bool&) { RefreshHp(); }
    void OnHealthChanged(const bool& flag);
    void OnBattleDataChanged(const std::shared_ptr<FighterAutoController>&) { OpenAutoPlayPanel(); }
    void OnDeckChosen(const std::shared_ptr<CardDeck>&) { RefreshDeckStrip(); }
    platform::Routine AnimateSelector(platform::Vector2 from, platform::Vector2 to);
    void ApplyArtPivot(const platform::Sprite& sprite);

    std::shared_ptr<OwnedUnitModel> unit_;
    std::unique_ptr<UnitItemData> ownData_;
    platform::Vector2 savedArtPosition_;
    platform::Ref<platform::RectTransform> selectorRect_;
    platform::Coroutine widthAnimation_;
    platform::Vector2 savedSelectorSize_;
    std::uint64_t actionClick_ = 0;
    bool deckChosenHooked_ = false;
};
