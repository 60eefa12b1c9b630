/*
 * Binds one owned unit to a view and draws its art, stats, rarity, decks, knock-out state and
 * battle result into whichever widgets are assigned. Data set on the item reaches SetUnit through
 * OnDataChanged; SetUnit moves the model listeners from the old unit to the new one and then
 * redraws. Refresh draws only while the item's data and unit_ name the same unit. Art, owner names
 * and cool-downs are requested through callbacks, so those parts can be filled in after Refresh
 * has returned. Several methods write the same Overlay object, and the deck widgets are hidden by
 * Refresh, so the order of calls decides what stays visible.
 */
#include "game/ui/unit_detail_view.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "game/backend/services/friend_entry.h"
#include "game/backend/services/server_api_facade.h"
#include "game/data/card_deck.h"
#include "game/data/fighter_class_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/data/unix_time.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/ui/cards/deck_card_strip.h"
#include "game/ui/cards/deck_card_type_chart.h"
#include "game/ui/cards/deck_dropdown.h"
#include "game/ui/cell_widgets.h"
#include "game/ui/digit_number_view.h"
#include "game/ui/fighter_widget_names.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_item_data.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace names = FighterWidgetNames;

namespace {

// One opener serves every view. Being a function-local static, it is created on first use, so
// set_AutoPlayPanelOpener may run at any point in start-up. Until one is set it is empty, and
// OpenAutoPlayPanel then does nothing.
UnitDetailView::AutoPlayPanelOpener& AutoPlayOpener() {
    static UnitDetailView::AutoPlayPanelOpener opener;
    return opener;
}

void ShowSprite(const platform::Ref<platform::Image>& image, const std::string& sprite) {
    if (image) image->setSprite(sprite);
}

std::string Formatted(const char* format, std::initializer_list<platform::FormatArg> args) {
    return platform::Format(format, args);
}

}  // namespace

UnitDetailView::UnitDetailView() = default;
// Defined here, where UnitItemData is a complete type, because destroying the unique_ptr in
// ownData_ needs the full definition.
UnitDetailView::~UnitDetailView() = default;

// Returns early when the type is already registered, so repeated calls add it only once. A new
// widget member needs its own field line here to be known to the registry.
void UnitDetailView::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<UnitDetailView>()) return;
    registry.add<UnitDetailView>("UnitDetailView")
        .base<ListItemView>()
        .field("ArtImage", &UnitDetailView::ArtImage)
        .field("PortraitImage", &UnitDetailView::PortraitImage)
        .field("ClassIconImage", &UnitDetailView::ClassIconImage)
        .field("ClassBadgeImage", &UnitDetailView::ClassBadgeImage)
        .field("RarityImage", &UnitDetailView::RarityImage)
        .field("RarityFrameImage", &UnitDetailView::RarityFrameImage)
        .field("RarityPip1", &UnitDetailView::RarityPip1)
        .field("RarityPip2", &UnitDetailView::RarityPip2)
        .field("RarityPip3", &UnitDetailView::RarityPip3)
        .field("RarityPip4", &UnitDetailView::RarityPip4)
        .field("Overlay", &UnitDetailView::Overlay)
        .field("TimerMarkerA", &UnitDetailView::TimerMarkerA)
        .field("TimerMarkerB", &UnitDetailView::TimerMarkerB)
        .field("OwnerFoundObject", &UnitDetailView::OwnerFoundObject)
        .field("LinkMarker", &UnitDetailView::LinkMarker)
        .field("RarityStars", &UnitDetailView::RarityStars)
        .field("DeckComposition", &UnitDetailView::DeckComposition)
        .field("DeckSelector", &UnitDetailView::DeckSelector)
        .field("DeckStrip", &UnitDetailView::DeckStrip)
        .field("AlignArtByPivot", &UnitDetailView::AlignArtByPivot)
        .field("FrameVariant", &UnitDetailView::FrameVariant)
        .field("HpGauge", &UnitDetailView::HpGauge)
        .field("ActionButton", &UnitDetailView::ActionButton)
        .field("PowerText", &UnitDetailView::PowerText)
        .field("DeckNameText", &UnitDetailView::DeckNameText)
        .field("OwnerNameText", &UnitDetailView::OwnerNameText)
        .field("CoolDownText", &UnitDetailView::CoolDownText)
        .field("KnockoutTimerText", &UnitDetailView::KnockoutTimerText)
        .field("NameLabel", &UnitDetailView::NameLabel)
        .field("SubtitleText", &UnitDetailView::SubtitleText)
        .field("LevelLabel", &UnitDetailView::LevelLabel)
        .field("MaxHpText", &UnitDetailView::MaxHpText)
        .field("RegenText", &UnitDetailView::RegenText)
        .field("FirstSide", &UnitDetailView::FirstSide)
        .field("WinGroup", &UnitDetailView::WinGroup)
        .field("LossGroup", &UnitDetailView::LossGroup)
        .field("EmptyStateObject", &UnitDetailView::EmptyStateObject)
        .field("HealthLabel", &UnitDetailView::HealthLabel)
        .field("ProgressLabel", &UnitDetailView::ProgressLabel)
        .field("StatsObject", &UnitDetailView::StatsObject)
        .field("LevelObject", &UnitDetailView::LevelObject)
        .field("ProgressObject", &UnitDetailView::ProgressObject)
        .field("OwnedObject", &UnitDetailView::OwnedObject);
}

void UnitDetailView::set_AutoPlayPanelOpener(AutoPlayPanelOpener opener) {
    AutoPlayOpener() = std::move(opener);
}

// Remembers where the art sits before any pivot alignment moves it. ApplyArtPivot adds its offset
// to this saved position, so it has to be read before the first art sprite arrives. Without an art
// image or rect the saved position is zero.
void UnitDetailView::Awake() {
    ListItemView::Awake();
    const platform::Ref<platform::RectTransform> art =
        ArtImage ? ArtImage->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    savedArtPosition_ = art ? art->anchoredPosition() : platform::Vector2::zero();
}

// The unit is shared and can outlive this view, and its listeners hold a plain pointer to the
// view, so they must be removed here. The button's listener and the deck selector's handler
// capture the view in the same way. Setting actionClick_ to 0 marks the button listener as gone.
void UnitDetailView::OnDestroy() {
    ListItemView::OnDestroy();
    Unhook();
    if (ActionButton && actionClick_ != 0) ActionButton->RemoveListener(actionClick_);
    actionClick_ = 0;
    if (DeckSelector) DeckSelector->DeckChosen.Remove({this, &UnitDetailView::OnDeckChosen});
}

// -- Binding --

void UnitDetailView::SetUnit(std::shared_ptr<OwnedUnitModel> unit) {
    // The unit is the item's data; a list's own data object naming it is kept.
    const platform::Ref<UnitItemData> current = Data().as<UnitItemData>();
    // Three cases: no unit clears the item's data; data that already names this unit is left
    // alone, which is how a list's own object survives a call from OnDataChanged; anything else is
    // replaced by ownData_. That wrapper is created once and reused with a new Unit. The reference
    // stored is made from a raw pointer, so ownData_ keeps ownership and must live as long as the
    // item refers to it.
    if (!unit) {
        StoreData(nullptr);
    } else if (!current || current->Unit != unit) {
        if (!ownData_) ownData_ = std::make_unique<UnitItemData>(unit);
        ownData_->Unit = unit;
        StoreData(platform::Ref<platform::Object>(ownData_.get()));
    }
    // Unhook works on unit_, so it has to run before the assignment below, while unit_ still names
    // the old unit. Afterwards the old model could no longer be reached to remove its listeners.
    // Binding the same unit again removes and re-adds them, which keeps one set.
    Unhook();
    unit_ = std::move(unit);
    if (unit_) {
        if (PowerText) PowerText->setText(std::string());
        Hook();
        RefreshHp();
        RefreshSubViews();
    }
    // Must follow both StoreData and the change of unit_, because Refresh returns at once while
    // the two disagree. It also runs for a null unit, so that the widgets are emptied.
    Refresh();
    CellWidgets::Show(EmptyStateObject, !unit_);
}

// Missing data counts as a null unit, so an empty item with no bound unit is not stale and still
// gets drawn as empty.
bool UnitDetailView::IsDataStale() const {
    const platform::Ref<UnitItemData> data = Data().as<UnitItemData>();
    return (data ? data->Unit : nullptr) != unit_;
}

// Needs a non-null unit_. Each listener added here has its matching removal in Unhook; a new one
// must be put in both, or the old unit keeps calling this view after a rebind.
void UnitDetailView::Hook() {
    unit_->get_DecksChanged().AddValueListener({this, &UnitDetailView::OnDecksChanged});
    unit_->get_HealthChanged().AddValueListener({this, &UnitDetailView::OnHealthChanged});
    unit_->get_AutoController().AddValueListener({this, &UnitDetailView::OnBattleDataChanged});
}

void UnitDetailView::Unhook() {
    if (!unit_) return;
    unit_->get_DecksChanged().RemoveValueListener({this, &UnitDetailView::OnDecksChanged});
    unit_->get_HealthChanged().RemoveValueListener({this, &UnitDetailView::OnHealthChanged});
    unit_->get_AutoController().RemoveValueListener({this, &UnitDetailView::OnBattleDataChanged});
}

void UnitDetailView::OnHealthChanged(const bool& flag) {
    SetActionButtonVisible(flag);
    // The list cells' "hp/max" text follows the health as it always did.
    if (unit_ && HealthLabel)
        HealthLabel->setText(Formatted(names::kHealthFormat, {unit_->get_Hp(), unit_->get_MaxHp()}));
}

// Entry point when a list hands the item new data. SetUnit does the binding and the main redraw;
// the knock-out overlay is drawn last from the unit now bound.
void UnitDetailView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const platform::Ref<UnitItemData> data = Data().as<UnitItemData>();
    SetUnit(data ? data->Unit : nullptr);
    // Runs on every data change, but the stored id lets the listener be added only once. An id of
    // 0 means none is registered; without the check a reused cell would call NotifyAction several
    // times for one click.
    if (ActionButton && actionClick_ == 0) actionClick_ = ActionButton->AddListener([this] { NotifyAction(); });
    if (!unit_) CellWidgets::Show(DeckSelector, false);
    UpdateVisibility();
    RefreshKnockout();
}

void UnitDetailView::OnShown(bool shown) {
    ListItemView::OnShown(shown);
    RefreshAvailability();
}

// -- Drawing --

void UnitDetailView::Refresh() {
    if (IsDataStale()) return;
    OwnedUnitModel* unit = unit_.get();
    const FighterDefinition* definition = unit ? unit->get_Definition().get() : nullptr;
    // 1-2: portrait and art.
    if (PortraitImage) {
        PortraitImage->CrossFadeAlpha(unit ? 1.0f : 0.0f, 0.0f, true);
        const platform::Ref<platform::Sprite> portrait = unit ? unit->get_Portrait() : nullptr;
        PortraitImage->setSprite(portrait ? portrait->name() : std::string());
    }
    if (ArtImage) {
        // Makes the art transparent at once, so the previous unit's picture is not seen while the
        // new sprite loads. OnArtLoaded fades it back in; if no sprite comes, the art stays
        // invisible.
        ArtImage->CrossFadeAlpha(0.0f, 0.0f, true);
        if (unit) {
            platform::Ref<UnitDetailView> self(this);
            // The callback can run after this method has returned, so it holds a reference to the
            // view and tests it before use.
            ResourceCache::RequestSprite(unit->get_FighterId(), [self](const platform::Ref<platform::Sprite>& sprite) {
                if (self) self->OnArtLoaded(sprite);
            });
        }
    }
    // 3-7: name, subtitle, action button, stars, class icon, power.
    CellWidgets::SetText(NameLabel, definition ? CellWidgets::Upper(definition->Name) : std::string());
    CellWidgets::SetText(SubtitleText, definition ? CellWidgets::Upper(definition->Subtitle) : std::string());
    CellWidgets::Show(ActionButton, unit && unit->GetAutoController() != nullptr);
    CellWidgets::Show(RarityStars, unit != nullptr);
    if (unit && RarityStars) RarityStars->SetValue(unit->get_Rarity());
    if (ClassIconImage) {
        ClassIconImage->CrossFadeAlpha(unit ? 1.0f : 0.0f, 0.0f, true);
        const auto classRow =
            definition ? MasterDataStore::Instance().FighterClasses.TryGet(static_cast<int>(definition->FighterClass))
                       : nullptr;
        ClassIconImage->setSprite(classRow ? classRow->GetIcon() : std::string());
    }
    CellWidgets::SetText(PowerText, unit ? std::to_string(unit->GetPower()) : std::string());
    // 8-10: class badge, owner and cool-down.
    if (unit && ClassBadgeImage) {
        const int fighterClass = definition ? static_cast<int>(definition->FighterClass) : 0;
        // Classes 0 to 3 index the badge table directly; any other value takes the shared fallback
        // badge instead of reading outside the table. A unit without a definition is treated as
        // class 0.
        const char* badge = fighterClass >= 0 && fighterClass < 4 ? names::kClassBadgeSprites[fighterClass]
                                                                  : names::kOtherClassBadgeSprite;
        ClassBadgeImage->setSprite(ResourceCache::GetSprite(badge));
    }
    if (unit) {
        RefreshOwner();
        RefreshCoolDown();
    }
    // 11-12: wait markers, maximum HP and regeneration.
    const bool waiting = unit && unit->GetBoostRemainingMs() / 1000 > 0;
    CellWidgets::Show(TimerMarkerA, waiting);
    CellWidgets::Show(TimerMarkerB, waiting);
    CellWidgets::SetText(MaxHpText, unit ? std::to_string(unit->get_MaxHp()) : std::string());
    CellWidgets::SetText(RegenText, unit ? Formatted(names::kRegenFormat, {unit->get_RegenRate()}) : std::string());
    // 13-18: rarity sprites (a missing row ends the refresh), level, gauge, deck widgets, link marker.
    const int rarity = unit ? unit->get_Rarity() : 0;
    const std::shared_ptr<RarityDefinition> row = MasterDataStore::Instance().Rarities.TryGet(rarity);
    // Everything below needs the row's sprite name. Without a unit the lookup uses rarity 0, so an
    // empty view also depends on a row for 0; if there is none, the level, gauge, deck widgets and
    // link marker keep their current state.
    if (!row) {
        DebugLog::LogError(std::string(names::kNoRarityRow) + std::to_string(rarity));
        return;
    }
    const std::string& spriteName = row->SpriteName;
    ShowSprite(RarityFrameImage,
               ResourceCache::GetSprite(Formatted(names::kRarityFrameFormat,
                                                  {spriteName, FrameVariant ? names::kRarityFrameVariant : ""})));
    const auto pip = [&spriteName](const platform::Ref<platform::Image>& image, int index, bool shown) {
        CellWidgets::Show(image, shown);
        ShowSprite(image, ResourceCache::GetSprite(Formatted(names::kRarityPipFormats[index], {spriteName})));
    };
    // The pips are not lit in numeric order: rarity 1 shows pips 1 and 4, rarity 2 adds pip 2, and
    // rarity 3 or more adds pip 3. Rarity 0 shows none. Hidden pips still get their sprite.
    pip(RarityPip3, 2, rarity > 2);
    pip(RarityPip1, 0, rarity >= 1);
    pip(RarityPip4, 3, rarity >= 1);
    pip(RarityPip2, 1, rarity > 1);
    CellWidgets::SetText(LevelLabel, unit ? Formatted(names::kLevelFormat, {unit->get_Level()}) : std::string());
    CellWidgets::Show(HpGauge, unit != nullptr);
    ShowSprite(RarityImage, ResourceCache::GetSprite(Formatted(names::kRarityImageFormat, {spriteName})));
    // Each full refresh closes both deck widgets, so ShowDeckSelector and ShowDeckStrip must be
    // called after it to have a visible effect.
    CellWidgets::Show(DeckSelector, false);
    CellWidgets::Show(DeckStrip, false);
    CellWidgets::Show(LinkMarker, unit && unit->get_IsLinked());
}

// Needs a bound unit. The label is shown before the name is known, and the name is written when
// the friend list answers. The owner id and the text reference are copied into the callback, since
// the locals may be gone by then. The first entry whose unit has the same owner supplies the name.
void UnitDetailView::RefreshOwner() {
    if (!OwnerNameText) return;
    const std::string owner = unit_->get_OwnerId();
    const bool otherPlayers = owner != OwnedUnitModel::kNoOwner;
    CellWidgets::Show(OwnerNameText, otherPlayers);
    if (!otherPlayers) return;
    ServerApiFacade* facade = ServerApiFacade::Instance();
    if (!facade) return;
    platform::Ref<platform::Text> text = OwnerNameText;
    facade->GetFriends(
        [text, owner](const FriendEntry::List& entries) {
            for (const std::shared_ptr<FriendEntry>& entry : entries) {
                if (!entry || !entry->get_Unit() || entry->get_Unit()->get_OwnerId() != owner) continue;
                if (text) text->setText(entry->get_Name());
                return;
            }
        },
        [](const std::string& error) { DebugLog::LogError(std::string(names::kOwnerLookupFailed) + error); });
}

void UnitDetailView::RefreshCoolDown() {
    if (!CoolDownText || !OwnerFoundObject) return;
    const std::string owner = unit_->get_OwnerId();
    // Set only when the list answers before the call returns, from its cache.
    auto found = std::make_shared<bool>(false);
    // The found flag is shared with the callback, so an answer that arrives after this method has
    // returned still has valid memory to write to.
    if (owner != OwnedUnitModel::kNoOwner) {
        if (ServerApiFacade* facade = ServerApiFacade::Instance()) {
            platform::Ref<platform::Text> text = CoolDownText;
            facade->GetCoolingDownFriends(
                [text, owner, found](const FriendEntry::List& entries) {
                    for (const std::shared_ptr<FriendEntry>& entry : entries) {
                        if (!entry || !entry->get_Unit() || entry->get_Unit()->get_OwnerId() != owner) continue;
                        *found = true;
                        // Both times are counted in milliseconds from the same epoch, so their
                        // difference is the time left: an end at 1,000,000 and a present of
                        // 400,000 give 600,000 ms, or ten minutes.
                        const auto endMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                               entry->get_CoolDownEnd().time_since_epoch())
                                               .count();
                        if (text)
                            text->setText(UnixTime::FormatDuration(
                                std::chrono::milliseconds(endMs - UnixTime::NowMilliseconds()), UnixTime::Minutes));
                        return;
                    }
                },
                [](const std::string& error) { DebugLog::LogError(std::string(names::kOwnerLookupFailed) + error); });
        }
    }
    CellWidgets::Show(OwnerFoundObject, *found);
    CellWidgets::Show(CoolDownText, *found);
}

// The gauge never gets a negative value, while the label prints the health as the model reports
// it: with -5 of 100, the gauge receives 0 and the label receives -5 and 100.
void UnitDetailView::RefreshHp() {
    if (!unit_) return;
    if (HpGauge) {
        HpGauge->SetMaxValue(static_cast<float>(unit_->get_MaxHp()));
        HpGauge->SetValue(static_cast<float>(std::max(0, unit_->get_Hp())));
    }
    if (HealthLabel)
        HealthLabel->setText(Formatted(names::kHealthFormat, {unit_->get_Hp(), unit_->get_MaxHp()}));
}

void UnitDetailView::RefreshSubViews() {
    if (!unit_) return;
    if (DeckSelector) DeckSelector->SetUnit(unit_);
    RefreshDeckStrip();
    UpdateVisibility();
}

// A view without a unit stays active only if it has an empty-state object, because that
// placeholder has to remain visible. Otherwise the whole game object is switched off.
void UnitDetailView::UpdateVisibility() {
    gameObject().SetActive(true);
    if (!unit_ && !EmptyStateObject) gameObject().SetActive(false);
}

// The timer's parent panel is hidden for linked units, which show the overlay without a countdown.
// The panel is set in both branches because a reused view may have left it in the other state.
void UnitDetailView::RefreshKnockout() {
    if (!Overlay) return;
    if (!unit_) {
        CellWidgets::Show(Overlay, false);
        return;
    }
    const bool knockedOut = unit_->get_IsKnockedOut();
    CellWidgets::Show(Overlay, knockedOut);
    if (!knockedOut || !KnockoutTimerText) return;
    platform::Transform* panel = KnockoutTimerText->transform().parent();
    if (unit_->get_IsLinked()) {
        if (panel) GameObjectUtil::SetActiveIfChanged(panel->gameObject(), false);
        return;
    }
    if (panel) GameObjectUtil::SetActiveIfChanged(panel->gameObject(), true);
    const auto remaining = static_cast<std::int64_t>(unit_->get_KnockOutRemaining());
    // Splits milliseconds into clock parts with whole-number division: 125,000 gives 2 minutes,
    // and 125 seconds modulo 60 leaves 5.
    const std::int64_t minutes = remaining / 60000 % 60;
    const std::int64_t seconds = remaining / 1000 % 60;
    KnockoutTimerText->setText(Formatted(names::kKnockoutTimerFormat, {minutes, seconds}));
}

// Writes the flag into the shared model, not just this view, so other users of the same unit see
// it too. An own unit counts as knocked out at 0 health or below.
void UnitDetailView::RefreshKnockoutState() {
    // Only own fighters follow their health; the others keep the flag they were given.
    if (unit_ && unit_->get_IsOwn()) unit_->set_IsKnockedOut(unit_->get_Hp() <= 0);
    RefreshKnockout();
}

// Knock-out, availability, deck state and battle result all drive this one overlay without
// combining their conditions. The last caller wins, so the check that matters most must run last.
void UnitDetailView::SetOverlayVisible(bool visible) {
    CellWidgets::Show(Overlay, visible);
}

void UnitDetailView::RefreshAvailability() {
    SetOverlayVisible(unit_ ? !unit_->get_CanFight() : false);
}

void UnitDetailView::RefreshAll() {
    Refresh();
    if (!unit_) return;
    RefreshHp();
    SetOverlayVisible(!unit_->get_DeckState());
}

// -- Decks --

void UnitDetailView::ShowDeckSelector(bool show) {
    if (!DeckSelector) return;
    if (!unit_) {
        CellWidgets::Show(DeckSelector, false);
        return;
    }
    // ExpandSelector and CollapseSelector do nothing until this method has fetched the selector's
    // rect.
    GameObjectUtil::SetActiveIfChanged(DeckSelector->gameObject(), show);
    DeckSelector->SetUnit(unit_);
    platform::Ref<UnitDetailView> self(this);
    DeckSelector->set_Opened([self] {
        if (self) self->ExpandSelector();
    });
    DeckSelector->set_Closed([self] {
        if (self) self->CollapseSelector();
    });
    selectorRect_ = DeckSelector->gameObject().GetComponent<platform::RectTransform>();
    // This size is where the widening starts and what CollapseSelector restores, so the method
    // expects the selector to be at its closed size when called.
    if (selectorRect_) savedSelectorSize_ = selectorRect_->sizeDelta();
    const Delegate<const std::shared_ptr<CardDeck>&> handler{this, &UnitDetailView::OnDeckChosen};
    // Removing before adding keeps the handler registered once, however often the selector is
    // shown. Otherwise one chosen deck would be handled several times.
    DeckSelector->DeckChosen.Remove(handler);
    DeckSelector->DeckChosen.Add(handler);
    if (DeckStrip) RefreshDeckStrip();
}

void UnitDetailView::ShowDeckStrip(bool show) {
    if (!DeckStrip) return;
    if (!unit_) CellWidgets::Show(DeckStrip, false);
    GameObjectUtil::SetActiveIfChanged(DeckStrip->gameObject(), show);
}

void UnitDetailView::RefreshDeckStrip() {
    if (!unit_ || !DeckStrip) return;
    if (const std::shared_ptr<CardDeck> deck = unit_->GetActiveDeck()) DeckStrip->SetDeck(deck->get_Name(), deck->get_Cards());
}

void UnitDetailView::RefreshDeckSummary() {
    const std::shared_ptr<CardDeck> deck = unit_ ? unit_->GetActiveDeck() : nullptr;
    if (DeckComposition) DeckComposition->Show(deck);
    if (DeckNameText && deck) DeckNameText->setText(deck->get_Name());
}

// Stops a running animation first, so that two coroutines do not write the size in the same frame.
// Only the width gets a new target; the height aims at its present value.
void UnitDetailView::ExpandSelector() {
    if (!selectorRect_) return;
    if (widthAnimation_.isValid()) StopCoroutine(widthAnimation_);
    const platform::Vector2 target(kSelectorWidth, selectorRect_->sizeDelta().y);
    widthAnimation_ = StartCoroutine(AnimateSelector(savedSelectorSize_, target));
}

void UnitDetailView::CollapseSelector() {
    if (selectorRect_) selectorRect_->setSizeDelta(savedSelectorSize_);
}

// The sizes are taken by value because the coroutine outlives the call that starts it. With widths
// 200 to 400, t = 0.25 sets 250. The rect is tested again after each wait, since the selector may
// be destroyed between frames.
platform::Routine UnitDetailView::AnimateSelector(platform::Vector2 from, platform::Vector2 to) {
    float t = 0.0f;
    while (t <= 1.0f) {
        if (!selectorRect_) co_return;
        const float k = std::clamp(t, 0.0f, 1.0f);
        selectorRect_->setSizeDelta(platform::Vector2(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k));
        t += platform::Time::deltaTime() / kSelectorSeconds;
        co_await platform::WaitForEndOfFrame{};
    }
    // The loop ends when t passes 1, usually without having drawn exactly 1, so the final size is
    // set here. Clearing the handle tells ExpandSelector that there is nothing to stop.
    if (selectorRect_) selectorRect_->setSizeDelta(to);
    widthAnimation_ = {};
}

// -- Result, actions, art --

void UnitDetailView::ShowResult(int winner, bool instant) {
    CellWidgets::Show(WinGroup, true);
    CellWidgets::Show(LossGroup, false);
    // A winner of -1 means no result: the overlay is hidden and both groups become transparent.
    SetOverlayVisible(winner != -1);
    if (winner == -1) {
        if (WinGroup) WinGroup->alpha = 0.0f;
        if (LossGroup) LossGroup->alpha = 0.0f;
        return;
    }
    Clickable = false;
    // Side 0 belongs to the view with FirstSide set and side 1 to the other. For winner 1, a view
    // with FirstSide set has lost and one without it has won.
    const bool won = (FirstSide && winner == 0) || (!FirstSide && winner == 1);
    if (instant) {
        if (WinGroup) WinGroup->alpha = won ? 1.0f : 0.0f;
        if (LossGroup) LossGroup->alpha = won ? 0.0f : 1.0f;
        return;
    }
    if (LossGroup) LossGroup->TweenAlpha(won ? 0.0f : 1.0f, kResultFadeSeconds);
}

void UnitDetailView::SetActionButtonVisible(bool visible) {
    CellWidgets::Show(ActionButton, visible);
}

void UnitDetailView::OpenAutoPlayPanel() {
    if (!unit_) return;
    const std::shared_ptr<FighterAutoController> data = unit_->GetAutoController();
    // The panel opens only if the unit has a controller and an opener has been set; calling an
    // empty opener is thereby avoided.
    if (data && AutoPlayOpener()) AutoPlayOpener()(data);
}

void UnitDetailView::NotifyAction() {
    if (ActionCallback) ActionCallback(*this);
}

// Completes the request made in Refresh. A null sprite leaves the art at the zero alpha set there.
// The alignment needs the sprite's own rects, so it happens here and not in Refresh.
void UnitDetailView::OnArtLoaded(const platform::Ref<platform::Sprite>& sprite) {
    if (!ArtImage || !sprite) return;
    ArtImage->setSprite(sprite->name());
    ArtImage->CrossFadeAlpha(1.0f, kArtFadeSeconds, true);
    if (AlignArtByPivot) ApplyArtPivot(*sprite);
}

void UnitDetailView::SetArtSprite(const platform::Ref<platform::Sprite>& sprite) {
    if (ArtImage) ArtImage->setSprite(sprite ? sprite->name() : std::string());
}

// Expects ArtImage to be set, which OnArtLoaded has checked.
void UnitDetailView::ApplyArtPivot(const platform::Sprite& sprite) {
    const platform::Ref<platform::RectTransform> art = ArtImage->gameObject().GetComponent<platform::RectTransform>();
    if (!art) return;
    // The centre of the drawn part, in the sprite rect's pixels, less the pivot.
    const platform::SpriteRect& rect = sprite.rect();
    const platform::SpriteRect& drawn = sprite.textureRect();
    // Example on x: rect at 100, drawn part at 120 and 100 wide, gives a centre of 20 + 50 = 70.
    // With the pivot at 90 and a saved position of 10, the art moves to 10 + 70 - 90 = -10.
    // Starting from the saved position keeps offsets from adding up over several sprites.
    const float centreX = drawn.x - rect.x + drawn.width * 0.5f;
    const float centreY = drawn.y - rect.y + drawn.height * 0.5f;
    art->setAnchoredPosition(platform::Vector2(savedArtPosition_.x + centreX - sprite.pivot().x,
                                               savedArtPosition_.y + centreY - sprite.pivot().y));
}

void UnitDetailView::PlaySelectCue() {
    CellWidgets::PlayCue(names::kSelectCue);
}
