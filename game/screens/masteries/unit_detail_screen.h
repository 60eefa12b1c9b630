/*
 * Declares the page as a set of optional parts around one shared fighter. Init must run once
 * before use, as it fetches the service and wallet and connects the parts; set_Fighter then
 * ShowUnit put a fighter on display. The request, confirmation and purchase methods form a chain,
 * with the dialog and server answers coming back as callbacks.
 */
#pragma once
// The mastery page of the fighter detail screen: the tree of tier rows and the panel of one tier,
// where the fighter's skill points buy and upgrade masteries and a held choice is switched for the
// class currency. The server's answer replaces the fighter's masteries whole.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class AnimatedPanel;
class HeldMasteriesPanel;
class MasteryNodeView;
class MasteryOptionItemView;
class MasteryOptionListView;
class MasteryTierPanel;
class MasteryTreeView;
class NodeTreeService;
class OwnedUnitModel;
class PipRow;
class UnitDetailView;
class Wallet;

namespace platform {
class CanvasGroup;
class Text;
class Transform;
}  // namespace platform

class UnitDetailScreen : public BaseBehaviour {
public:
    platform::Ref<platform::Object> Source;
    platform::Ref<platform::Object> Extra;
    platform::Ref<MasteryTierPanel> TierPanel;
    platform::Ref<MasteryOptionListView> OptionList;
    platform::Ref<MasteryTreeView> Tree;
    platform::Ref<UnitDetailView> DetailView;
    platform::Ref<PipRow> RarityStars;
    // Separate from the held panel inside TierPanel, which follows the selected option.
    platform::Ref<HeldMasteriesPanel> HeldPanel;
    // Either animation may be left unset; its panel is then switched on and off directly.
    platform::Ref<AnimatedPanel> TreePanelAnimation;
    platform::Ref<AnimatedPanel> TierPanelAnimation;
    platform::Ref<platform::CanvasGroup> CanvasGroup;
    platform::Ref<platform::Text> SkillPointText;
    // The tab index at which OnTabChanged activates this page.
    int TabIndex = 0;
    platform::Ref<AnimatedPanel> PageAnimation;
    int Flags = 0;

    const std::shared_ptr<OwnedUnitModel>& get_Fighter() const { return fighter_; }
    // Stores the fighter without repainting; call ShowUnit or Activate afterwards.
    void set_Fighter(std::shared_ptr<OwnedUnitModel> fighter) { fighter_ = std::move(fighter); }
    bool get_IsTierPanelActive() const;

    void Init();
    void ShowUnit();
    void RefreshSkillPoints();
    void Activate();
    void Deactivate();
    void OnTabChanged(int index);
    void ShowTree();
    void ShowTierPanel();
    void ReturnNodeViews(const std::vector<platform::Ref<platform::Transform>>& transforms);
    void OnTierRowClicked(const std::vector<platform::Ref<MasteryNodeView>>& nodeViews);
    void SelectNode(MasteryNodeView* view);

    void OnOptionSelected(MasteryOptionItemView* item);
    void OnBuyRequested(MasteryOptionItemView* item);
    void OnBuyConfirmed(bool confirmed, MasteryOptionItemView* item);
    void OnSwitchRequested(MasteryOptionItemView* item);
    void OnSwitchConfirmed(bool confirmed, MasteryOptionItemView* item);
    void Purchase(MasteryOptionItemView* item);
    void OnPurchaseSucceeded(const std::vector<std::string>& masteryIds, int optionId);
    void OnPurchaseFailed(const std::string& error);

private:
    std::shared_ptr<OwnedUnitModel> fighter_;
    // Null until Init, and Purchase does nothing without it. Neither this nor the wallet is owned
    // by the page.
    NodeTreeService* service_ = nullptr;
    Wallet* wallet_ = nullptr;
};
