#include "game/battle/fighter_auto_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/battle/battle_player_entry.h"
#include "game/battle/game_manager.h"
#include "game/data/owned_unit_model.h"

void FighterAutoView::SetController(std::shared_ptr<FighterAutoController> controller) {
    controller_ = std::move(controller);
    RefreshTexts();
}

void FighterAutoView::RefreshTexts() {
    if (FighterIdText)
        FighterIdText->setText(controller_ ? std::to_string(controller_->get_FighterId()) : "");
    if (ClipCountText) ClipCountText->setText(controller_ ? std::to_string(controller_->Clips.size()) : "");
    if (!controller_) SelectClip(nullptr);
}

void FighterAutoView::SetMatch(std::shared_ptr<BattlePlayerControllers> match) {
    if (matchSet_ && match == match_) return;
    matchSet_ = true;
    match_ = std::move(match);
    ShowIdlePanel(!match_ || match_->get_MatchMode() == kViewerMode);
}

void FighterAutoView::ShowIdlePanel(bool idle) {
    if (IdlePanel) IdlePanel->SetActive(idle);
    if (ControllerPanel) ControllerPanel->SetActive(!idle);
}

void FighterAutoView::HideAll() {
    if (IdlePanel) IdlePanel->SetActive(false);
    if (ControllerPanel) ControllerPanel->SetActive(false);
}

void FighterAutoView::Refresh() {
    GameManager* const manager = GameManager::get_Instance();
    if (!manager) return;
    Refresh(manager->get_PlayerControllers());
}

void FighterAutoView::Refresh(const std::shared_ptr<BattlePlayerControllers>& match) {
    if (!matchSet_ || match != match_) SetMatch(match);
    if (!match || !match->get_IsRunning() || match->Entries.size() < 2 || !match->Entries[1]) return;
    const std::shared_ptr<OwnedUnitModel>& unit = match->Entries[1]->get_Unit();
    if (!unit) return;
    const std::shared_ptr<FighterAutoController> controller = unit->GetAutoController();
    if (controller != controller_) {
        SetController(controller);
        if (controller_) ShowIdlePanel(false);
    }
    if (!controller_ || !controller_->IsReplaying() || !CurrentClip) return;
    const std::shared_ptr<AutoClip>& current = controller_->get_CurrentClip();
    if (CurrentClip->get_Clip() != current) {
        const auto& clips = controller_->Clips;
        const auto found = std::find(clips.begin(), clips.end(), current);
        CurrentClip->SetClip(current, found == clips.end() ? -1 : static_cast<int>(found - clips.begin()));
    }
    CurrentClip->SetProgress(std::clamp(controller_->ReplayProgress(), 0.0f, 1.0f));
}

void FighterAutoView::SelectClip(std::shared_ptr<const AutoClip> clip) {
    if (ClipDetail) ClipDetail->SetClip(std::move(clip), -1);
    if (SampleDetail) SampleDetail->SetSample(nullptr);
}

void FighterAutoView::SelectSample(const AutoSample* sample) {
    if (SampleDetail) SampleDetail->SetSample(sample);
}
