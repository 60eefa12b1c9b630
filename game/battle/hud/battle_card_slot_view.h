#pragma once
// One card of the local hand: its picture and frames, the charge fill whose three lines meet, the
// state icon, the ready and usable animations, and the fly-off when the card is used.
#include <array>
#include <functional>
#include <string>

#include "game/ui/card_view_base.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class BattleCardSlotView : public CardViewBase {
public:
    using CardUsedHandler = std::function<void(BattleCardSlotView&)>;

    // Images set in the prefab (the picture is the base view's).
    std::array<platform::Ref<platform::Image>, 2> Frames{};
    std::array<platform::Ref<platform::Image>, 2> FrameBacks{};
    platform::Ref<platform::Image> ChargeFill;
    platform::Ref<platform::Image> StateIcon;
    std::array<std::string, 4> IconSprites{};
    std::string EmptySprite;
    platform::Ref<platform::Text> IdLabel;
    std::array<platform::Ref<platform::Graphic>, 2> CardOnlyGraphics{};
    platform::Ref<platform::GameObject> CardOnlyObject;
    platform::Ref<platform::GameObject> FlyObject;
    platform::Ref<platform::Animator> Animator;
    // Animated by the use animation.
    float FlyProgress = 0.0f;

    // The static card-used event (one handler; none clears it).
    static void set_CardUsed(CardUsedHandler handler);

    void Awake() override;
    void Start() override;
    void Update() override { Tick(); }
    void Setup(int ownerId, int slotIndex, bool showId);
    void SetCard(int cardId, int kind, int flag, int state, bool active, const platform::Ref<OwnedCardModel>& card,
                 float charge);
    void PlayUsed();
    void SetPicture(const std::string& sprite);
    void OnPress();
    // One frame: the fly-off and the charge fill.
    void Tick();

    int get_CardId() const { return cardId_; }
    float get_Charge() const { return charge_; }
    float get_ShownCharge() const { return shownCharge_; }
    int get_Kind() const { return kind_; }
    int get_State() const { return state_; }
    int get_SlotIndex() const { return slotIndex_; }
    bool get_Used() const { return used_; }

private:
    void drawCard(int cardId, const platform::Ref<OwnedCardModel>& card);

    int ownerId_ = 0;
    int slotIndex_ = -1;
    int cardId_ = -1;
    float charge_ = -1.0f;
    float shownCharge_ = 0.0f;
    int kind_ = -1;
    int flag_ = -1;
    int state_ = -1;
    bool showId_ = false;
    bool used_ = false;
    bool usableShown_ = false;
    platform::Vector2 flyFrom_;
    platform::Vector2 flyTo_;
};
