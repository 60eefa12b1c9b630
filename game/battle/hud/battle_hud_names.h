#pragma once
// The HUD's fixed texts: animator triggers, states and parameters, resource paths and formats, one
// per role. Some roles share a name on purpose, so that one animator controller serves several
// widgets: the indicator-on trigger is the blink state and the card's usable trigger; the combo
// counter's negative trigger is the round marks' special trigger; the counter's appear and reset
// triggers are the combo-hit indicator's count and reset triggers; the card's charge-start, the
// opponent card's charge-start and the special-skill button's charged trigger are one name.
#include <array>

namespace BattleHudNames {

// Status panel.
inline constexpr const char* kIndicatorOn = "Active";
inline constexpr const char* kIndicatorOff = "Inactive";
inline constexpr const char* kBlinkState = kIndicatorOn;
inline constexpr float kBlinkPeriod = 0.5f;

// Combo counters and round marks.
inline constexpr const char* kCounterAppear = "Count";
inline constexpr const char* kCounterCountUp = "CountUp";
inline constexpr const char* kCounterReset = "Reset";
inline constexpr const char* kCounterNegative = "Special";
inline constexpr const char* kComboHitCount = kCounterAppear;
inline constexpr const char* kComboHitReset = kCounterReset;
inline constexpr const char* kRoundMarkOn = "On";
inline constexpr const char* kRoundMarkOff = "Off";
inline constexpr const char* kRoundMarkSpecial = kCounterNegative;

// Damage numbers and the timer.
inline constexpr const char* kDamageSmall = "Small";
inline constexpr const char* kDamageMedium = "Medium";
inline constexpr const char* kDamageLarge = "Large";
inline constexpr const char* kTimerWarning = "Warning";
inline constexpr const char* kTimerCalm = "Calm";
inline constexpr float kTimerWarningSeconds = 10.0f;

// Portraits and the level label.
inline constexpr const char* kPortraitBundlePrefix = "portrait/chara_";
inline constexpr const char* kPortraitPrefix = "portrait_";
inline constexpr const char* kPortraitVariantPrefix = "_v";
inline constexpr const char* kLeftSuffix = "_l";
inline constexpr const char* kRightSuffix = "_r";
inline constexpr const char* kPortraitFallbackPrefix = "Portraits/";
inline constexpr const char* kLevelPrefix = "Lv.";

// Card hands and the special-skill button.
inline constexpr const char* kSlotSetup = "Setup";
inline constexpr const char* kCardReady = "Ready";
inline constexpr const char* kCardChargeStart = "Charge";
inline constexpr const char* kCardUsable = kIndicatorOn;
inline constexpr const char* kCardUnusable = "Unusable";
inline constexpr const char* kCardNotReadyPress = "NotReady";
inline constexpr const char* kCardReadyPress = "Press";
inline constexpr const char* kCardUsed = "Used";
inline constexpr const char* kOpponentChargeStart = kCardChargeStart;
inline constexpr const char* kOpponentReady = kCardReady;
inline constexpr const char* kOpponentUsed = kCardUsed;
inline constexpr const char* kButtonCharged = kCardChargeStart;
inline constexpr const char* kButtonReset = "Release";
inline constexpr const char* kButtonFillChild = "Fill";
inline constexpr const char* kCardIdFormat = "%03d";
// The battle scene's card-picture cache key: owner character id and card id.
inline constexpr const char* kCardSpriteKeyFormat = "card_%d_%d";
inline constexpr const char* kDefaultCardSprite = "Cards/card_default";
inline constexpr float kCardDestroyDelay = 1.0f;
// The charge fill rises by at most this much per frame (it falls at once).
inline constexpr float kChargeStep = 1.0f / 60.0f;
inline constexpr int kSpecialCard = 99;
inline constexpr int kSpecialSkillBit = 0x200000;

// Versus intro panel.
inline constexpr const char* kIntroVariant = "Variant";
inline constexpr const char* kIntroTrigger = "Intro";
inline constexpr const char* kOutTrigger = "Out";
inline constexpr const char* kNumberPrefix = "No.";
inline constexpr const char* kIconPrefix = "Icons/chara_";
inline constexpr const char* kBackgroundPrefix = "Backgrounds/bg_";
inline constexpr int kNumberRange = 9999;
inline constexpr int kClassCount = 7;
// The intro variant for (left class icon) x 7 + (right class icon): 0 same class, 1 left has the
// edge, 2 right has the edge, 3 any pairing with an unranked class (icon 0).
inline constexpr std::array<int, kClassCount * kClassCount> kMatchupTable = {
    3, 3, 3, 3, 3, 3, 3,  //
    3, 0, 1, 2, 1, 2, 1,  //
    3, 2, 0, 1, 2, 4, 2,  //
    3, 1, 2, 0, 1, 2, 1,  //
    3, 2, 1, 2, 0, 1, 2,  //
    3, 1, 5, 1, 2, 0, 1,  //
    3, 2, 1, 2, 1, 2, 0,
};

// The auto-play request (a no-argument hub event).
inline constexpr const char* kAutoPlayRequestEvent = "BattleHud.AutoPlayRequest";

}  // namespace BattleHudNames
