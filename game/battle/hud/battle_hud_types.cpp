// The HUD widgets and their prefab fields, so that a HUD document can set them and copies keep them.
#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_card_slot_view.h"
#include "game/battle/hud/battle_hp_gauge.h"
#include "game/battle/hud/battle_hud.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/battle/hud/battle_status_panel.h"
#include "game/battle/hud/battle_timer_view.h"
#include "game/battle/hud/buff_icon_row.h"
#include "game/battle/hud/combo_damage_counter.h"
#include "game/battle/hud/combo_hit_indicator.h"
#include "game/battle/hud/damage_number_pool.h"
#include "game/battle/hud/gauge_skill_button.h"
#include "game/battle/hud/round_mark_view.h"
#include "game/battle/hud/versus_intro_panel.h"
#include "game/ui/card_view_base.h"
#include "game/ui/digit_number_view.h"
#include "game/ui/sprite_switcher.h"
#include "game/ui/world_point_follower.h"
#include "game/battle/character_voice_table.h"
#include "platform/anim/anim_types.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_types.h"
#include "platform/audio/sound_source.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_toolkit_types.h"

// Describes the widget classes to the registry by their base, their fields and the methods that
// can be found by name. The quoted names are what a document has to use, so renaming one here cuts
// existing documents off from that field even though the member still exists.
void BattleHud::RegisterHudWidgetTypes(platform::TypeRegistry& registry) {
    using platform::Behaviour;
    // BattleHudView stands for the whole batch. The widgets from BattleHpGauge on, apart from
    // CardViewBase, are added without a check of their own, so a second call must end here;
    // registering BattleHudView elsewhere first would leave all of them out.
    if (registry.find<BattleHudView>()) return;
    // The widgets' animators and the voice source are copied with the HUD and scene objects.
    if (!registry.find<platform::Image>()) platform::RegisterUiToolkitTypes(registry);
    // One type answers for its whole set, as Image does for the UI toolkit: if Animator is known,
    // the animation types are taken as registered.
    if (!registry.find<platform::Animator>()) platform::RegisterAnimTypes(registry);
    if (!registry.find<platform::audio::SoundSource>()) platform::audio::RegisterAudioTypes(registry);
    // No check is made at this call; the early return above is what keeps a repeated registration
    // from reaching it.
    CharacterVoiceTable::RegisterTypes(registry);
    // The shared UI widgets are checked one by one, so that those registered before the battle HUD
    // are not added again.
    if (!registry.find<SpriteSwitcher>())
        registry.add<SpriteSwitcher>("SpriteSwitcher")
            .base<Behaviour>()
            .field("Sprites", &SpriteSwitcher::Sprites)
            .field("Target", &SpriteSwitcher::Target);
    if (!registry.find<DigitNumberView>())
        registry.add<DigitNumberView>("DigitNumberView")
            .base<Behaviour>()
            .field("DigitSprites", &DigitNumberView::DigitSprites)
            .field("Digits", &DigitNumberView::Digits)
            .field("ShowLeadingZeros", &DigitNumberView::ShowLeadingZeros)
            .field("WidthMode", &DigitNumberView::WidthMode);
    if (!registry.find<WorldPointFollower>())
        registry.add<WorldPointFollower>("WorldPointFollower").base<Behaviour>();
    // Target, trail and countdown are left out as running state, so a newly made gauge begins full
    // at 1.0. LevelSprites is read in pairs: grade 3 gives level 2, which takes entries 4 and 5,
    // so the order of the eight names matters.
    registry.add<BattleHpGauge>("BattleHpGauge")
        .base<Behaviour>()
        .field("Delay", &BattleHpGauge::Delay)
        .field("Step", &BattleHpGauge::Step)
        .field("Front", &BattleHpGauge::Front)
        .field("Back", &BattleHpGauge::Back)
        .field("LevelImages", &BattleHpGauge::LevelImages)
        .field("LevelSprites", &BattleHpGauge::LevelSprites);
    registry.add<ComboDamageCounter>("ComboDamageCounter")
        .base<Behaviour>()
        .field("DigitSprites", &ComboDamageCounter::DigitSprites)
        .field("Tens", &ComboDamageCounter::Tens)
        .field("Ones", &ComboDamageCounter::Ones);
    registry.add<ComboHitIndicator>("ComboHitIndicator")
        .base<Behaviour>()
        .field("Sprites", &ComboHitIndicator::Sprites)
        .field("Image", &ComboHitIndicator::Image);
    registry.add<RoundMarkView>("RoundMarkView").base<Behaviour>().field("Marks", &RoundMarkView::Marks);
    registry.add<BuffIconRow>("BuffIconRow")
        .base<Behaviour>()
        .field("Slots", &BuffIconRow::Slots)
        .field("BuffSprites", &BuffIconRow::BuffSprites);
    registry.add<DamageNumberPool>("DamageNumberPool")
        .base<Behaviour>()
        .field("Prefab", &DamageNumberPool::Prefab)
        .field("PoolSize", &DamageNumberPool::PoolSize)
        .field("SmallLimit", &DamageNumberPool::SmallLimit)
        .field("LargeLimit", &DamageNumberPool::LargeLimit);
    registry.add<BattleTimerView>("BattleTimerView")
        .base<Behaviour>()
        .field("DigitSprites", &BattleTimerView::DigitSprites)
        .field("TensObject", &BattleTimerView::TensObject)
        .field("OnesObject", &BattleTimerView::OnesObject)
        .field("NoLimitObject", &BattleTimerView::NoLimitObject)
        .field("AlternateObject", &BattleTimerView::AlternateObject);
    registry.add<BattleStatusPanel>("BattleStatusPanel")
        .base<Behaviour>()
        .field("Gauge", &BattleStatusPanel::Gauge)
        .field("Portrait", &BattleStatusPanel::Portrait)
        .field("NameLabel", &BattleStatusPanel::NameLabel)
        .field("Indicator", &BattleStatusPanel::Indicator)
        .field("Warning", &BattleStatusPanel::Warning)
        .field("ComboDamage", &BattleStatusPanel::ComboDamage)
        .field("ClassIcon", &BattleStatusPanel::ClassIcon)
        .field("LevelLabel", &BattleStatusPanel::LevelLabel)
        .field("Buffs", &BattleStatusPanel::Buffs)
        .field("RoundMarks", &BattleStatusPanel::RoundMarks)
        .field("ComboHits", &BattleStatusPanel::ComboHits);
    // A registered method can be looked up by name, which lets data refer to OnPress without a C++
    // pointer.
    registry.add<GaugeSkillButton>("GaugeSkillButton")
        .base<Behaviour>()
        .field("FillImage", &GaugeSkillButton::FillImage)
        .method("OnPress", &GaugeSkillButton::OnPress);
    // From this add on the check at the top succeeds, yet the entries below still run because
    // nothing returns in between. AutoPlayOverlay is also read by the HUD controller, which drops
    // an auto-play request while that object is active.
    registry.add<BattleHudView>("BattleHudView")
        .base<Behaviour>()
        .field("PanelObjects", &BattleHudView::PanelObjects)
        .field("TimerObject", &BattleHudView::TimerObject)
        .field("SkillButtonObject", &BattleHudView::SkillButtonObject)
        .field("DamageNumberObject", &BattleHudView::DamageNumberObject)
        .field("AutoPlayOverlay", &BattleHudView::AutoPlayOverlay)
        .field("ModeObject", &BattleHudView::ModeObject)
        .field("AutoButton", &BattleHudView::AutoButton)
        .field("GiveUpButton", &BattleHudView::GiveUpButton)
        .method("OnAutoButton", &BattleHudView::OnAutoButton)
        .method("DisableAutoPlay", &BattleHudView::DisableAutoPlay)
        .method("GiveUp", &BattleHudView::GiveUp);
    // Comes before BattleCardSlotView, which names it as its base. Picture is listed here once and
    // not again for the derived class.
    if (!registry.find<CardViewBase>())
        registry.add<CardViewBase>("CardViewBase").base<ListItemView>().field("Picture", &CardViewBase::Picture);
    // The base is CardViewBase rather than Behaviour, which ties the slot to the Picture field.
    // Card id, charge and state are not fields: they start at -1 and belong to the running battle.
    registry.add<BattleCardSlotView>("BattleCardSlotView")
        .base<CardViewBase>()
        .field("Frames", &BattleCardSlotView::Frames)
        .field("FrameBacks", &BattleCardSlotView::FrameBacks)
        .field("ChargeFill", &BattleCardSlotView::ChargeFill)
        .field("StateIcon", &BattleCardSlotView::StateIcon)
        .field("IconSprites", &BattleCardSlotView::IconSprites)
        .field("EmptySprite", &BattleCardSlotView::EmptySprite)
        .field("IdLabel", &BattleCardSlotView::IdLabel)
        .field("CardOnlyGraphics", &BattleCardSlotView::CardOnlyGraphics)
        .field("CardOnlyObject", &BattleCardSlotView::CardOnlyObject)
        .field("FlyObject", &BattleCardSlotView::FlyObject)
        .method("OnPress", &BattleCardSlotView::OnPress);
    // Only the prefab comes from data; the deck is handed over at run time by the controller's
    // BindDeck.
    registry.add<BattleCardList>("BattleCardList").base<Behaviour>().field("SlotPrefab", &BattleCardList::SlotPrefab);
    registry.add<BattleOpponentCardList>("BattleOpponentCardList")
        .base<Behaviour>()
        .field("CardPrefab", &BattleOpponentCardList::CardPrefab);
    // VersusIntroPanel registers itself, so a change to its fields belongs in its own RegisterType
    // and not in this list.
    VersusIntroPanel::RegisterType(registry);
}
