/*
 * Gathers compile-time constants: view names, dialog wording, log messages, sound cues and a few
 * numbers, with two values taken from other headers so that they stay in step.
 */
#pragma once
// Fixed texts of the match set-up screens, the team dialog and its item half.
#include "game/ui/store/store_names.h"
#include "game/ui/versus_view.h"

// Static constexpr members are implicitly inline from C++17 on, so no definition in a source file
// is needed, even for the array.
struct MatchNames {
    static constexpr const char* kVersusPanel = IVersusView::kViewName;
    static constexpr const char* kStoreView = "StoreView";
    static constexpr const char* kPurchaseDialog = "PurchaseConfirmDialog";
    static constexpr const char* kRefreshEvent = "MatchSetup.Refresh";
    // The store's premium currency: the one its purchase dialog has a confirm button for.
    static constexpr const char* kPremiumCurrency = StoreNames::PrimaryCurrencyCode;

    // Set-up.
    static constexpr const char* kCannotFightError = "the player's fighter cannot fight";
    static constexpr const char* kNoOpponentError = "no opponent is chosen for the match";
    // Shares its condition with the error below, but reports that the opponent was healed instead
    // of merely stating the problem.
    static constexpr const char* kOpponentHealedWarning = "the opponent cannot fight: healed to full HP";
    static constexpr const char* kOpponentCannotFightError = "the opponent cannot fight";
    static constexpr const char* kMatchErrorTitle = "Cannot start";
    static constexpr const char* kMatchErrorMessage = "The fight could not be set up.";
    static constexpr const char* kKnockedOutTitle = "Knocked out";
    static constexpr const char* kKnockedOutMessage = "This fighter needs to recover before fighting.";
    static constexpr const char* kOkLabel = "OK";
    // Cues are plain strings, so a misspelt name still compiles.
    static constexpr const char* kErrorCue = "se_error";
    static constexpr const char* kVersusCue = "se_versus";
    static constexpr const char* kLaunchCue = "se_battle_start";

    // Team dialog items.
    static constexpr int kHealStat = 32;
    static constexpr const char* kUseCue = "se_item_use";
    static constexpr const char* kPunchClip = "ItemPunch";
    // Scale is addressed one axis at a time, so an even punch needs the same curve on all three
    // paths.
    static constexpr const char* kPunchProperties[3] = {"localScale.x", "localScale.y", "localScale.z"};
    static constexpr const char* kHealRefused = "TeamListScreen: the selected fighter cannot be healed";
    static constexpr const char* kReviveRefused = "TeamListScreen: the selected fighter is not knocked out";
    static constexpr const char* kTeamHealRefused = "TeamListScreen: no fighter of the team can be healed";
    static constexpr const char* kNoSelection = "TeamListScreen: no fighter is selected for the item";
    static constexpr const char* kNoOffer = "TeamListScreen: no store offer for {0}";
    static constexpr const char* kMissingOfferItem = "StoreItemListView: no equipment for the offer of {0}";
    static constexpr const char* kPurchased = "TeamListScreen: bought {0}";
    static constexpr const char* kPurchaseFailed = "TeamListScreen: the purchase failed: {0}";
    // The wording names the currency outright, while kPremiumCurrency comes from StoreNames; a
    // change of currency has to touch both.
    static constexpr const char* kStoreTitle = "Not enough gems";
    static constexpr const char* kStoreMessage = "Visit the store to get more?";
    // The agreeing button names its destination, so this label must fit the question in
    // kStoreMessage.
    static constexpr const char* kYesLabel = "Store";
    static constexpr const char* kNoLabel = "Cancel";
    static constexpr const char* kLimitTitle = "Limit reached";
    static constexpr const char* kLimitMessage = "You already hold as many as you can.";
    static constexpr int kStoreHeaderState = 2;
};
