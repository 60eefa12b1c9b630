/*
 * Shows one arc and keeps its tier toggles, selected tier, texts and marker in step. SetArc stores
 * the arc, updates each tier's lock and then goes through SelectTier, the same method the toggles'
 * Selected callbacks call. SelectTier either refuses a locked tier with a dialog or stores the
 * tier, redraws the texts, reports it through TierSelected and moves the marker. The texts, the
 * marker and the toggle restored after a refusal read the stored tier, so it is written before
 * they run.
 */
#include "game/screens/story/story_arc_item_view.h"

#include <cstdio>
#include <string>
#include <utility>

#include "game/data/story_arc_definition.h"
#include "game/screens/story/story_names.h"
#include "game/ui/system_dialog.h"
#include "platform/core/text_format.h"

void StoryArcItemView::Awake() {
    BaseBehaviour::Awake();
    SetupTiers();
    if (Button)
        clickListener_ = Button->AddListener([this] {
            if (Clicked) Clicked(*this);
        });
}

void StoryArcItemView::OnDestroy() {
    if (Button) Button->RemoveListener(clickListener_);
    // The callbacks capture a bare this, so a toggle that outlived the view would call into a
    // destroyed object.
    for (const auto& tier : Tiers) {
        if (tier) tier->Selected = nullptr;
    }
    BaseBehaviour::OnDestroy();
}

void StoryArcItemView::SetupTiers() {
    for (const auto& tier : Tiers) {
        if (!tier) continue;
        tier->Init();
        tier->Selected = [this](ToggleTabItem& toggle) { SelectTier(toggle); };
    }
}

void StoryArcItemView::set_SelectedTier(int tier) {
    if (tier != selectedTier_) selectedTier_ = tier;
}

void StoryArcItemView::SetArc(std::shared_ptr<StoryArc> arc) {
    arc_ = std::move(arc);
    if (!arc_) return;
    if (const auto& definition = arc_->get_Definition()) {
        // The master data counts arcs from 0 in the first number column and names them in the first text.
        if (NumberText)
            NumberText->setText(platform::Format(StoryNames::kArcNumberFormat, {definition->ValueA + 1}));
        if (NameText) NameText->setText(definition->TextA);
    }
    if (!Tiers.empty()) {
        int highest = 0;
        for (int tier = 0; tier < StoryNames::kTierCount && tier < static_cast<int>(Tiers.size()); ++tier) {
            const bool unlocked = arc_->IsTierUnlocked(tier);
            if (Tiers[tier]) Tiers[tier]->SetLocked(!unlocked);
            if (unlocked) highest = tier;
        }
        // Only ever lowers the choice: with tiers 0 and 1 open, a selected 3 becomes 1, while a
        // selected 0 stays 0. This also keeps the index below inside Tiers.
        if (highest < selectedTier_) set_SelectedTier(highest);
        if (const auto& toggle = Tiers[static_cast<std::size_t>(selectedTier_)]) {
            CheckTierToggle(selectedTier_);
            // Called directly so that texts and marker follow the new arc even if the toggle was
            // already on.
            SelectTier(*toggle);
        }
    }
    if (TierContainer) TierContainer->SetActive(!arc_->get_IsLocked());
}

void StoryArcItemView::SelectTier(ToggleTabItem& toggle) {
    if (arc_ && !arc_->IsTierUnlocked(toggle.Index)) {
        // The dialog can outlast the view, so its callback holds a Ref and tests it on the button
        // press.
        const platform::Ref<StoryArcItemView> self(this);
        SystemDialog::Show(StoryNames::kLockedTierTitle, StoryNames::kLockedTierMessage,
                           StoryNames::kLockedTierButton, [self] {
                               if (self) self->CheckTierToggle(self->get_SelectedTier());
                           });
        PlaceTierMarker();
        return;
    }
    set_SelectedTier(toggle.Index);
    RefreshTierTexts();
    if (TierSelected) TierSelected(selectedTier_);
    PlaceTierMarker();
}

void StoryArcItemView::RefreshTierTexts() {
    if (!arc_) return;
    int completed = 0;
    int total = 0;
    arc_->GetTierCounts(selectedTier_, completed, total);
    if (ProgressText)
        ProgressText->setText(platform::Format(StoryNames::kTierProgressFormat, {completed, total}));
    if (PercentText) {
        char buffer[32];
        // Completion is a fraction, so 0.25 is printed as 25.
        std::snprintf(buffer, sizeof buffer, StoryNames::kTierPercentFormat,
                      static_cast<double>(arc_->GetTierCompletion(selectedTier_) * 100.0f));
        PercentText->setText(buffer);
    }
    if (TierNameText && selectedTier_ >= 0 && selectedTier_ < StoryNames::kTierCount)
        TierNameText->setText(StoryNames::kTierNames[selectedTier_]);
}

void StoryArcItemView::PlaceTierMarker() {
    if (!TierMarker) return;
    // Centres the marker in one of four equal columns: tier 0 gives 0.125, tier 3 gives 0.875.
    const platform::Vector2 anchor{static_cast<float>(selectedTier_) * 0.25f + 0.125f, 0.5f};
    TierMarker->setAnchorMin(anchor);
    TierMarker->setAnchorMax(anchor);
    TierMarker->setAnchoredPosition({0.0f, TierMarker->anchoredPosition().y});
}

void StoryArcItemView::CheckTierToggle(int tier) {
    if (tier < 0 || tier >= static_cast<int>(Tiers.size()) || !Tiers[static_cast<std::size_t>(tier)]) return;
    if (const auto& toggle = Tiers[static_cast<std::size_t>(tier)]->Toggle) toggle->setIsOn(true);
}
