/*
 * Builds the HUD object graph the tests drive, with no scene or asset file behind it. View
 * assembles two status panels and the timer, button, damage pool and overlay, while Cards and
 * OpponentCards each make a list plus the prefab it uses. Fill is the entry point for a controller
 * test: it stores all three results in the controller, replacing whatever was there. Widgets are
 * wired through their public fields, so an object must exist and carry its components before it is
 * assigned. No state is kept between calls, so each call yields a separate set.
 */
#pragma once
// A battle HUD built in code with every widget the battle drives, for tests that read what the HUD
// showed: status panels with their widgets, timer, special-skill button, damage pool, overlay, the two
// hands with their prefabs.
#include <string>

#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_card_slot_view.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/ui/digit_number_view.h"
#include "game/ui/world_point_follower.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace hud_rig {

using platform::Animator;
using platform::GameObject;
using platform::Image;
using platform::Ref;

// The object is created first and then hung under the parent's transform, so the returned child
// already belongs to the hierarchy when the caller adds components to it.
inline Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
    const Ref<GameObject> child = GameObject::Create(name);
    child->transform().SetParent(&parent->transform(), false);
    return child;
}

// The panel's root has no parent, and View does not attach it to its own object either; only the
// Sides array ties the two together.
inline Ref<BattleStatusPanel> Panel(const std::string& name) {
    const Ref<GameObject> object = GameObject::Create(name);
    const Ref<BattleStatusPanel> panel = object->AddComponent<BattleStatusPanel>();
    panel->Gauge = Child(object, "Gauge")->AddComponent<BattleHpGauge>();
    panel->Indicator = Child(object, "Indicator");
    panel->Indicator->AddComponent<Animator>();
    panel->Warning = Child(object, "Warning");
    panel->Warning->AddComponent<Animator>();
    panel->ComboDamage = Child(object, "Combo")->AddComponent<ComboDamageCounter>();
    // The counter reaches its animator through this field, so the component is added to the
    // counter's own object and then stored. Round hits, timer and skill button follow the same
    // pattern.
    panel->ComboDamage->Animator = panel->ComboDamage->gameObject().AddComponent<Animator>();
    panel->RoundMarks = Child(object, "Marks")->AddComponent<RoundMarkView>();
    panel->RoundMarks->Marks = {Child(object, "Mark0")->AddComponent<Animator>(),
                                Child(object, "Mark1")->AddComponent<Animator>()};
    panel->ComboHits = Child(object, "Hits")->AddComponent<ComboHitIndicator>();
    panel->ComboHits->Animator = panel->ComboHits->gameObject().AddComponent<Animator>();
    panel->Buffs = Child(object, "Buffs")->AddComponent<BuffIconRow>();
    // The loop follows the size of the Slots array, so the row is complete whatever that size is.
    // Each slot gets an image of its own and a second one on a child, because BuffIconRow hides a
    // slot that has just one image.
    for (std::size_t i = 0; i < panel->Buffs->Slots.size(); ++i) {
        const Ref<GameObject> slot = Child(object, "Buff" + std::to_string(i));
        slot->AddComponent<Image>();
        Child(slot, "Fill")->AddComponent<Image>();
        panel->Buffs->Slots[i] = slot;
    }
    return panel;
}

// A view whose widgets are all present; its objects are active.
inline Ref<BattleHudView> View() {
    const Ref<GameObject> object = GameObject::Create("View");
    const Ref<BattleHudView> view = object->AddComponent<BattleHudView>();
    view->Sides = {Panel("Side0"), Panel("Side1")};
    view->TimerObject = Child(object, "Timer");
    view->Timer = view->TimerObject->AddComponent<BattleTimerView>();
    view->Timer->Animator = view->TimerObject->AddComponent<Animator>();
    view->SkillButtonObject = Child(object, "SkillButton");
    view->SkillButton = view->SkillButtonObject->AddComponent<GaugeSkillButton>();
    view->SkillButton->Animator = view->SkillButtonObject->AddComponent<Animator>();
    view->DamageNumberObject = Child(object, "DamageNumbers");
    view->DamageNumbers = view->DamageNumberObject->AddComponent<DamageNumberPool>();
    // This object is the template for the pool and stays outside the view's hierarchy. Its three
    // digit images leave room for numbers of up to three digits.
    const Ref<GameObject> number = GameObject::Create("Number");
    number->AddComponent<Animator>();
    number->AddComponent<WorldPointFollower>();
    const Ref<DigitNumberView> digits = number->AddComponent<DigitNumberView>();
    for (int i = 0; i < 3; ++i) digits->Digits.push_back(Child(number, "Digit" + std::to_string(i))->AddComponent<Image>());
    view->DamageNumbers->Prefab = number;
    // Filling comes after the prefab is complete and assigned, since the pool's items are made
    // from it.
    view->DamageNumbers->Fill();
    view->AutoPlayOverlay = Child(object, "AutoPlay");
    // The overlay starts hidden, so a test that finds it active knows auto play switched it on.
    view->AutoPlayOverlay->SetActive(false);
    return view;
}

// A card list 300 x 600 with a slot prefab (animator, state icon, fill, frames).
inline Ref<BattleCardList> Cards() {
    const Ref<GameObject> object = GameObject::Create("Cards");
    object->AddComponent<platform::RectTransform>();
    // The object's transform is reached through the base type, so the cast is needed to set a
    // size. A failed cast gives null and leaves the size alone.
    auto* const rect = dynamic_cast<platform::RectTransform*>(&object->transform());
    if (rect) rect->setSizeDelta({300.0f, 600.0f});
    const Ref<BattleCardList> list = object->AddComponent<BattleCardList>();
    const Ref<GameObject> slot = GameObject::Create("Slot");
    slot->AddComponent<platform::RectTransform>();
    slot->AddComponent<Animator>();
    const Ref<BattleCardSlotView> view = slot->AddComponent<BattleCardSlotView>();
    view->StateIcon = Child(slot, "State")->AddComponent<Image>();
    view->ChargeFill = Child(slot, "Fill")->AddComponent<Image>();
    view->Frames = {Child(slot, "Frame0")->AddComponent<Image>(), Child(slot, "Frame1")->AddComponent<Image>()};
    view->Picture = Child(slot, "Picture")->AddComponent<Image>();
    // The slot template is switched off once all its parts are attached; the opponent's card
    // template below stays active.
    slot->SetActive(false);
    list->SlotPrefab = slot;
    return list;
}

inline Ref<BattleOpponentCardList> OpponentCards() {
    const Ref<GameObject> object = GameObject::Create("OpponentCards");
    object->AddComponent<platform::RectTransform>();
    const Ref<BattleOpponentCardList> list = object->AddComponent<BattleOpponentCardList>();
    const Ref<GameObject> card = GameObject::Create("Card");
    card->AddComponent<platform::RectTransform>();
    card->AddComponent<Animator>();
    list->CardPrefab = card;
    return list;
}

// The controller's Parts array is not touched here, so a test that needs parts creates them
// itself.
inline void Fill(BattleHudController& hud) {
    hud.View = View();
    hud.CardList = Cards();
    hud.OpponentCardList = OpponentCards();
}

}  // namespace hud_rig
