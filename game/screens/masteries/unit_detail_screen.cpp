/*
 * Runs the mastery page, from showing a fighter to buying or switching a mastery. Init hooks the
 * page to the tree, its rows and the tier panel; the fighter is set separately and appears with
 * ShowUnit or Activate. A row click opens the tier panel and selects the row's first node, which
 * fills the option list and binds its requests to this page. A buy or a switch goes through a
 * confirmation and its own checks, then both meet in Purchase. The answer is written into the
 * shared fighter first, and the views are repainted from it.
 */
#include "game/screens/masteries/unit_detail_screen.h"

#include <nlohmann/json.hpp>

#include "game/backend/analytics_reports.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_convert.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_mastery.h"
#include "game/data/owned_unit_model.h"
#include "game/data/wallet.h"
#include "game/framework/debug_log.h"
#include "game/screens/masteries/mastery_names.h"
#include "game/screens/masteries/mastery_tiers.h"
#include "game/screens/masteries/mastery_option_list_view.h"
#include "game/screens/masteries/mastery_panels.h"
#include "game/screens/masteries/mastery_tree_view.h"
#include "game/services/mastery_purchase_answer.h"
#include "game/services/node_tree_service.h"
#include "game/services/sound_manager.h"
#include "game/ui/animated_panel.h"
#include "game/screens/menu/pip_row.h"
#include "game/ui/system_dialog.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace {

void PlayCue(const char* cue) {
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(cue);
}

void Play(const platform::Ref<AnimatedPanel>& panel, bool out) {
    if (panel) panel->Play(out);
}

std::string ClassName(const OwnedUnitModel& fighter) {
    const auto& definition = fighter.get_Definition();
    return definition ? MasterDataConvert::NameOf(definition->FighterClass) : std::string();
}

// Gives an empty code when the fighter has no definition or its class has no currency entry.
std::string ClassCurrency(const OwnedUnitModel& fighter) {
    const auto& codes = FighterDefinition::ClassCurrencyCodes();
    const auto& definition = fighter.get_Definition();
    const auto found = definition ? codes.find(definition->FighterClass) : codes.end();
    return found == codes.end() ? std::string() : found->second;
}

}  // namespace

bool UnitDetailScreen::get_IsTierPanelActive() const {
    return TierPanel && TierPanel->isActiveAndEnabled();
}

void UnitDetailScreen::Init() {
    if (MainDataService* mainData = &MainDataService::Instance()) wallet_ = mainData->get_Wallet();
    service_ = &NodeTreeService::get_Instance();
    if (Tree) {
        Tree->Init();
        // The tree holds one callback, so this replaces an earlier one, whereas the row and panel
        // events below are added to. It captures the plain page pointer, so the page must outlive
        // its use.
        Tree->set_NodeClicked([this](MasteryNodeView* view) { SelectNode(view); });
        for (const platform::Ref<MasteryTierRowView>& row : Tree->TierRows) {
            if (row) row->RowClicked.Add({this, &UnitDetailScreen::OnTierRowClicked});
        }
    }
    if (TierPanel) {
        TierPanel->Closed.Add({this, &UnitDetailScreen::ShowTree});
        TierPanel->SlotsReleased.Add({this, &UnitDetailScreen::ReturnNodeViews});
    }
}

// Hands the same shared fighter to the parts of the page, so a later change to its masteries needs
// a repaint and no copying. It ends on the tree, through RefreshSkillPoints.
void UnitDetailScreen::ShowUnit() {
    if (!fighter_) return;
    if (DetailView) DetailView->SetUnit(fighter_);
    if (RarityStars) RarityStars->SetCount(fighter_->get_Rarity());
    if (Tree) Tree->SetUnit(fighter_);
    if (TierPanel) TierPanel->SetUnit(fighter_);
    if (HeldPanel) HeldPanel->set_Fighter(fighter_);
    RefreshSkillPoints();
}

void UnitDetailScreen::RefreshSkillPoints() {
    if (!fighter_) return;
    if (SkillPointText) SkillPointText->setText(std::to_string(fighter_->get_SkillPoints()));
    // The panel needs its fighter before ShowTree refreshes it.
    if (HeldPanel) HeldPanel->set_Fighter(fighter_);
    ShowTree();
}

void UnitDetailScreen::Activate() {
    ShowUnit();
    if (CanvasGroup) {
        CanvasGroup->interactable = true;
        CanvasGroup->blocksRaycasts = true;
    }
    // ShowUnit returns early without a fighter, so this call is what brings the tree forward in
    // that case.
    ShowTree();
}

// Takes input away but leaves the objects active, so the page can still play its way out in
// OnTabChanged.
void UnitDetailScreen::Deactivate() {
    if (!CanvasGroup) return;
    CanvasGroup->interactable = false;
    CanvasGroup->blocksRaycasts = false;
}

void UnitDetailScreen::OnTabChanged(int index) {
    if (index == TabIndex) {
        Activate();
    } else {
        Deactivate();
    }
    // True plays the page out: with TabIndex 2, a change to tab 2 plays it in and a change to tab
    // 0 plays it out.
    Play(PageAnimation, index != TabIndex);
}

// Each panel plays in and out when it has an animation; without one it is switched at once.
void UnitDetailScreen::ShowTree() {
    if (TreePanelAnimation) {
        // The object has to be active before its animation is started.
        TreePanelAnimation->gameObject().SetActive(true);
        TreePanelAnimation->Play(false);
    } else if (Tree) {
        Tree->gameObject().SetActive(true);
    }
    if (TierPanelAnimation) {
        // Switching off is handed over as a callback, since a panel deactivated here could not
        // show its way out.
        TierPanelAnimation->Play(true, [](AnimatedPanel& panel) { panel.gameObject().SetActive(false); });
    } else if (TierPanel) {
        TierPanel->gameObject().SetActive(false);
    }
    // Null means that no option is picked out in the held panel.
    if (HeldPanel) HeldPanel->Refresh(nullptr);
}

// The mirror image of ShowTree: the tier panel is made active first and its way in is started
// last, after the tree has been sent out.
void UnitDetailScreen::ShowTierPanel() {
    if (TierPanelAnimation) {
        TierPanelAnimation->gameObject().SetActive(true);
    } else if (TierPanel) {
        TierPanel->gameObject().SetActive(true);
    }
    if (TreePanelAnimation) {
        TreePanelAnimation->Play(true, [](AnimatedPanel& panel) { panel.gameObject().SetActive(false); });
    } else if (Tree) {
        Tree->gameObject().SetActive(false);
    }
    if (TierPanelAnimation) TierPanelAnimation->Play(false);
}

// Answers the tier panel's SlotsReleased by putting the views back under the container where
// ItemAdded first placed them. FileIntoRows switched that container off, so they are hidden there
// again.
void UnitDetailScreen::ReturnNodeViews(const std::vector<platform::Ref<platform::Transform>>& transforms) {
    if (!Tree || !Tree->ItemContainer) return;
    for (const platform::Ref<platform::Transform>& transform : transforms) {
        if (transform) transform->SetParent(&Tree->ItemContainer->transform(), false);
    }
}

// An empty row still opens the panel, but selects nothing and plays no cue; the same holds when
// there is no option list.
void UnitDetailScreen::OnTierRowClicked(const std::vector<platform::Ref<MasteryNodeView>>& nodeViews) {
    ShowTierPanel();
    if (TierPanel) TierPanel->ShowTier(nodeViews);
    if (!nodeViews.empty() && OptionList) {
        SelectNode(nodeViews.front().get());
        PlayCue(MasteryNames::kTierRowCue);
    }
}

void UnitDetailScreen::SelectNode(MasteryNodeView* view) {
    if (!view) return;
    if (Tree) {
        // Clearing all views first leaves one highlight at a time, without having to remember the
        // previous selection.
        for (const platform::Ref<MasteryNodeView>& node : Tree->Nodes()) node->SetHighlight(false);
    }
    view->SetHighlight(true);
    if (const MasteryDefinition* node = view->Node(); node && TierPanel) {
        if (TierPanel->NameText) TierPanel->NameText->setText(node->Name);
        if (TierPanel->DescriptionText) TierPanel->DescriptionText->setText(node->Description);
        if (TierPanel->ValueText) TierPanel->ValueText->setText(node->FormatValue(node->Value));
    }
    if (!OptionList) return;
    OptionList->gameObject().SetActive(true);
    OptionList->ShowOptions(platform::Ref<MasteryNodeView>(view), fighter_);
    // Assigning replaces the handlers of the previous selection, so repeated selections do not
    // stack them up.
    OptionList->OptionSelected = [this](MasteryOptionItemView* item) { OnOptionSelected(item); };
    OptionList->BuyRequested = [this](MasteryOptionItemView* item) { OnBuyRequested(item); };
    OptionList->SwitchRequested = [this](MasteryOptionItemView* item) { OnSwitchRequested(item); };
}

void UnitDetailScreen::OnOptionSelected(MasteryOptionItemView* item) {
    // This is the tier panel's own held panel, not the page's HeldPanel.
    if (TierPanel && TierPanel->HeldPanel) TierPanel->HeldPanel->Refresh(item ? item->Node() : nullptr);
}

void UnitDetailScreen::OnBuyRequested(MasteryOptionItemView* item) {
    const MasteryDefinition* node = item ? item->Node() : nullptr;
    const MasteryDefinition* group = item ? item->GroupNode() : nullptr;
    if (!node || !group || !fighter_) return;
    const std::shared_ptr<OwnedMastery> held = fighter_->FindMastery(node->Id);
    // With a MaxCount of 3, a held count of 2 goes on to the confirmation and 3 ends here with the
    // message.
    if (held && held->get_Count() >= node->MaxCount) {
        SystemDialog::Show(MasteryNames::kMaxRankTitle, MasteryNames::kMaxRankMessage, MasteryNames::kOkButton);
        return;
    }
    // The page or the option may be gone by the answer.
    const platform::Ref<UnitDetailScreen> page(this);
    const platform::Ref<MasteryOptionItemView> target(item);
    SystemDialog::ShowConfirm(MasteryNames::kBuyTitle, platform::Format(MasteryNames::kBuyFormat, {group->Name}),
                              MasteryNames::kYesButton, MasteryNames::kNoButton, [page, target](bool confirmed) {
                                  if (page) page->OnBuyConfirmed(confirmed, target.get());
                              });
}

// Runs once the dialog is answered, so the item and the fighter are tested anew; an item that has
// gone arrives as null and ends the purchase quietly.
void UnitDetailScreen::OnBuyConfirmed(bool confirmed, MasteryOptionItemView* item) {
    const MasteryDefinition* group = item ? item->GroupNode() : nullptr;
    if (!confirmed || !group || !fighter_) return;
    if (group->Depth > MasteryNames::kHighestBuyableTier) return;
    // The tier below must be held: a group of depth 2 needs a highest tier of at least 1. Depth 0
    // passes even at -1, the value for a fighter holding nothing. A failure here is silent, unlike
    // missing skill points.
    if (MasteryTiers::HighestHeld(*fighter_) < group->Depth - 1) return;
    if (fighter_->get_SkillPoints() <= 0) {
        SystemDialog::Show(MasteryNames::kNoSkillPointsTitle, MasteryNames::kNoSkillPointsMessage,
                           MasteryNames::kOkButton);
        return;
    }
    Purchase(item);
}

void UnitDetailScreen::OnSwitchRequested(MasteryOptionItemView* item) {
    const MasteryDefinition* node = item ? item->Node() : nullptr;
    const MasteryDefinition* group = item ? item->GroupNode() : nullptr;
    if (!node || !group || !fighter_) return;
    const platform::Ref<UnitDetailScreen> page(this);
    const platform::Ref<MasteryOptionItemView> target(item);
    // The option gives the price and its group gives the name shown in the question.
    SystemDialog::ShowConfirm(
        MasteryNames::kSwitchTitle,
        platform::Format(MasteryNames::kSwitchFormat, {group->Name, node->Cost, ClassName(*fighter_)}),
        MasteryNames::kYesButton, MasteryNames::kNoButton, [page, target](bool confirmed) {
            if (page) page->OnSwitchConfirmed(confirmed, target.get());
        });
}

void UnitDetailScreen::OnSwitchConfirmed(bool confirmed, MasteryOptionItemView* item) {
    const MasteryDefinition* node = item ? item->Node() : nullptr;
    if (!confirmed || !node || !fighter_) return;
    // Starts at 0 so that a missing wallet counts as having no money. An exact balance is enough:
    // a cost of 50 passes with 50 and is refused with 49.
    std::int32_t balance = 0;
    if (wallet_) wallet_->get_Balances().TryGetValue(ClassCurrency(*fighter_), balance);
    if (balance < node->Cost) {
        SystemDialog::Show(MasteryNames::kTooPoorTitle,
                           platform::Format(MasteryNames::kTooPoorFormat, {ClassName(*fighter_)}),
                           MasteryNames::kOkButton);
        return;
    }
    Purchase(item);
}

// Sends the same request for a buy and a switch, naming the group and the chosen option. The page
// changes nothing until the answer comes.
void UnitDetailScreen::Purchase(MasteryOptionItemView* item) {
    const MasteryDefinition* node = item ? item->Node() : nullptr;
    const MasteryDefinition* group = item ? item->GroupNode() : nullptr;
    if (!node || !group || !service_) return;
    // Copied out so that the success callback does not depend on the item, which may be gone by
    // then.
    const int optionId = node->Id;
    const platform::Ref<UnitDetailScreen> page(this);
    service_->BuyMastery(
        group->Id, optionId, fighter_,
        [page, optionId](const std::vector<std::string>& ids) {
            if (page) page->OnPurchaseSucceeded(ids, optionId);
        },
        [page](const std::string& error) {
            if (page) page->OnPurchaseFailed(error);
        });
}

void UnitDetailScreen::OnPurchaseSucceeded(const std::vector<std::string>& masteryIds, int optionId) {
    if (!fighter_) return;
    // Comes first because everything below reads the fighter's masteries or skill points.
    MasteryPurchaseAnswer::ApplyTo(*fighter_, masteryIds);
    if (Tree) Tree->SetUnit(fighter_);
    // Rebuilds the options of the group already open, so the player stays in the tier panel.
    if (OptionList && OptionList->GroupView) OptionList->ShowOptions(OptionList->GroupView, fighter_);
    if (HeldPanel) {
        HeldPanel->set_Fighter(fighter_);
        HeldPanel->Refresh(nullptr);
    }
    if (TierPanel) TierPanel->RefreshSkillPoints();
    // The text is set directly because the page's own RefreshSkillPoints would also switch back to
    // the tree.
    if (SkillPointText) SkillPointText->setText(std::to_string(fighter_->get_SkillPoints()));

    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const std::shared_ptr<OwnedMastery>& held : fighter_->HeldMasteries()) {
        if (held && held->get_Definition() && held->get_Definition()->Target == MasteryTarget::Option) {
            // Options alone are recorded, not their groups. Option 12 held twice becomes {"id":
            // 12, "rank": 2}; the ordered type keeps the keys in this order.
            records.push_back({{"id", held->get_Definition()->Id}, {"rank", held->get_Count()}});
        }
    }
    // An id the store does not know skips this report alone; the mastery report and the cue still
    // follow.
    if (const auto node = MasterDataStore::Instance().Masteries.TryGet(optionId)) {
        AnalyticsReports::ReportCurrencySpent(std::to_string(node->Id), node->Name, ClassCurrency(*fighter_),
                                              node->Cost, MasteryNames::kSpentContext);
    }
    AnalyticsReports::ReportFighterMastery(*fighter_, records);
    PlayCue(MasteryNames::kPurchasedCue);
}

// The failure is logged and nothing else: the fighter and the views stay as they were.
void UnitDetailScreen::OnPurchaseFailed(const std::string& error) {
    DebugLog::LogError(MasteryNames::kPurchaseFailed, error);
}
