/*
 * Shows one card slot by comparing incoming values with those last stored and animating the
 * difference. Setup assigns the slot, SetCard feeds it, and Tick moves the shown charge toward the
 * stored one. The flag used_ decides the phase: while it is set, presses are ignored and Tick
 * places the flying object; SetCard clears it and PlayUsed sets it again. One static handler,
 * shared by all slot views, hears of used cards.
 */
#include "game/battle/hud/battle_card_slot_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"
#include "platform/core/transform.h"
#include "platform/math/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"

namespace names = BattleHudNames;

namespace {

BattleCardSlotView::CardUsedHandler& cardUsed() {
    static BattleCardSlotView::CardUsedHandler handler;
    return handler;
}

platform::Color kindColour(int kind) {
    switch (kind) {
        case 0: return {0.0f, 0.0f, 1.0f, 1.0f};
        case 1: return {0.0f, 1.0f, 0.0f, 1.0f};
        case 2: return {1.0f, 0.92f, 0.016f, 1.0f};
        case 3: return {1.0f, 0.0f, 0.0f, 1.0f};
        case 4: return {0.0f, 0.0f, 0.0f, 1.0f};
        default: return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void enableImage(const platform::Ref<platform::Image>& image, bool on) {
    if (image) image->setEnabled(on);
}

}  // namespace

void BattleCardSlotView::set_CardUsed(CardUsedHandler handler) { cardUsed() = std::move(handler); }

void BattleCardSlotView::Awake() {
    CardViewBase::Awake();
    if (!Animator) Animator = GetComponent<platform::Animator>();
    names::Prepare(Animator, {names::kSlotSetup, names::kCardReady, names::kCardChargeStart,
                              names::kCardUsable, names::kCardUnusable, names::kCardUsed});
}

// Records the ends of the flight once: the flying object's own position and that of the nearest
// root canvas above this slot. Without such a canvas flyTo_ keeps its earlier value.
void BattleCardSlotView::Start() {
    CardViewBase::Start();
    if (!FlyObject) return;
    const platform::Vector3 from = FlyObject->transform().position();
    flyFrom_ = {from.x, from.y};
    for (platform::Transform* at = transform().parent(); at; at = at->parent()) {
        const platform::Ref<platform::Canvas> canvas = at->gameObject().GetComponent<platform::Canvas>();
        if (canvas && canvas->isRootCanvas()) {
            const platform::Vector3 origin = at->position();
            flyTo_ = {origin.x, origin.y};
            break;
        }
    }
}

void BattleCardSlotView::Setup(int ownerId, int slotIndex, bool showId) {
    ownerId_ = ownerId;
    showId_ = showId;
    used_ = true;
    // The same index again resets only the owner, the id flag and used_, without replaying the
    // setup animation.
    if (slotIndex == slotIndex_) return;
    slotIndex_ = slotIndex;
    if (Animator) {
        enableImage(StateIcon, false);
        Animator->SetTrigger(names::kSlotSetup);
        if (IdLabel) IdLabel->gameObject().SetActive(false);
    }
    transform().SetAsFirstSibling();
}

void BattleCardSlotView::SetCard(int cardId, int kind, int flag, int state, bool active,
                                 const platform::Ref<OwnedCardModel>& card, float charge) {
    if (!(Data() == card)) SetData(card);
    used_ = false;
    if (cardId != cardId_) {
        cardId_ = cardId;
        kind_ = kind;
        flag_ = flag;
        drawCard(cardId, card);
    }
    if (state != state_) {
        if (StateIcon) {
            // The range test also guards the IconSprites index; a state outside 0 to 3 hides the
            // icon.
            const bool shown = state >= 0 && state <= 3;
            if (shown) StateIcon->setSprite(IconSprites[static_cast<std::size_t>(state)]);
            StateIcon->setEnabled(shown);
        }
        state_ = state;
    }
    // NaN never equals the stored charge: it is taken as no charge.
    if (std::isnan(charge)) charge = 0.0f;
    if (charge != charge_) {
        if (Animator) {
            const bool scene = static_cast<bool>(BattleSceneController::get_Instance());
            // Triggers fire on crossings, not levels: 0.4 to 1.0 plays ready, a further 1.0 plays
            // nothing, and -1 to 0.2 plays charge start. A jump from -1 to 1.0 takes the first
            // branch alone.
            if (charge >= 1.0f && charge_ < 1.0f) {
                Animator->SetTrigger(names::kCardReady);
                if (scene) BattleSceneController::PlayCardSelectCue(slotIndex_);
            } else if (charge >= 0.0f && charge_ < 0.0f) {
                Animator->SetTrigger(names::kCardChargeStart);
                if (scene) BattleSceneController::PlayCardCue();
            }
        }
        charge_ = charge;
    }
    // usableShown_ latches the trigger, so it fires once until active turns false.
    if (!used_ && charge_ >= 1.0f && StateIcon && StateIcon->enabled() && state_ >= 0 && !usableShown_ && active) {
        names::Fire(Animator, names::kCardUsable);
        transform().SetAsLastSibling();
        usableShown_ = true;
    }
    if (usableShown_ && !active) {
        names::Fire(Animator, names::kCardUnusable);
        usableShown_ = false;
    }
}

// The label colour comes from kind_, so SetCard stores the kind before calling. A null card leaves
// the frames' sprites as they are.
void BattleCardSlotView::drawCard(int cardId, const platform::Ref<OwnedCardModel>& card) {
    if (card) {
        if (Frames[0]) {
            if (const auto sprite = card->GetTypeSprite1()) Frames[0]->setSprite(sprite->name());
        }
        if (Frames[1]) {
            if (const auto sprite = card->GetTypeSprite2()) Frames[1]->setSprite(sprite->name());
        }
    }
    // Copied after the frames are set, so each back matches the sprite just chosen.
    for (std::size_t i = 0; i < 2; ++i)
        if (FrameBacks[i] && Frames[i]) FrameBacks[i]->setSprite(Frames[i]->sprite());
    if (ChargeFill) ChargeFill->setFillAmount(0.0f);
    for (const auto& frame : Frames)
        if (frame) frame->setFillAmount(0.0f);
    if (showId_ && IdLabel && cardId > 0) {
        IdLabel->gameObject().SetActive(true);
        char text[16];
        std::snprintf(text, sizeof text, names::kCardIdFormat, cardId);
        IdLabel->setText(text);
        IdLabel->setColor(kindColour(kind_));
    }
    const bool holdsCard = cardId > 0;
    for (const auto& graphic : CardOnlyGraphics)
        if (graphic) graphic->setEnabled(holdsCard);
    if (CardOnlyObject) CardOnlyObject->SetActive(holdsCard);
    if (!holdsCard) {
        SetPicture(EmptySprite);
    } else if (card) {
        Refresh();
    } else {
        // Without a card model the picture comes from the scene's cache, keyed by owner and card
        // id; a missing entry, or one that is not a sprite, gives the default.
        char key[48];
        std::snprintf(key, sizeof key, names::kCardSpriteKeyFormat, ownerId_, cardId);
        const auto& cache = BattleSceneController::get_CardPictureCache();
        const auto found = cache.find(key);
        const platform::Ref<platform::Sprite> cached =
            found != cache.end() ? found->second.as<platform::Sprite>() : platform::Ref<platform::Sprite>();
        SetPicture(cached ? cached->name() : std::string(names::kDefaultCardSprite));
    }
}

void BattleCardSlotView::SetPicture(const std::string& sprite) {
    if (Picture) Picture->setSprite(sprite);
}

// Zeroing the charge makes the next Tick drop the fills at once, and used_ lets Tick move the
// flying object. The handler runs last, so it finds the slot already marked as used.
void BattleCardSlotView::PlayUsed() {
    names::Fire(Animator, names::kCardUsed);
    enableImage(StateIcon, false);
    charge_ = 0.0f;
    used_ = true;
    if (IdLabel) IdLabel->setEnabled(false);
    transform().SetAsLastSibling();
    if (cardUsed()) cardUsed()(*this);
}

void BattleCardSlotView::OnPress() {
    if (used_) return;
    if (!Animator) return;
    Animator->SetTrigger(charge_ < 1.0f ? names::kCardNotReadyPress : names::kCardReadyPress);
    transform().SetAsLastSibling();
}

void BattleCardSlotView::Tick() {
    if (used_ && FlyObject) {
        const float t = FlyProgress;
        // FlyProgress 0 gives the start point and 1 the canvas position; z is set to 0 throughout.
        FlyObject->transform().setPosition(
            {flyFrom_.x + (flyTo_.x - flyFrom_.x) * t, flyFrom_.y + (flyTo_.y - flyFrom_.y) * t, 0.0f});
    }
    if (shownCharge_ == charge_) return;
    // A rising charge gains at most kChargeStep per call; a falling one is shown at once.
    shownCharge_ = charge_ > shownCharge_ ? std::min(charge_, shownCharge_ + names::kChargeStep) : charge_;
    if (ChargeFill) ChargeFill->setFillAmount(shownCharge_);
    // Both scalings pivot on half charge. The first frame's fill goes from 0 at a charge of about
    // 0.05 to 1 at 0.95, the second's from 0 at about 0.28 to 1 at 0.72.
    if (Frames[0]) Frames[0]->setFillAmount((shownCharge_ - 0.5f) * 322.0f / 291.0f + 0.5f);
    if (Frames[1]) Frames[1]->setFillAmount((shownCharge_ - 0.5f) * 322.0f / 140.0f + 0.5f);
}
