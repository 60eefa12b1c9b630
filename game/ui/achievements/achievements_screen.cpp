/*
 * Runs the achievements panel: it copies the user's achievements into the screen state, filters
 * and sorts them for the list, and sends a claim when a completed one is clicked. A successful
 * claim marks the record, rebuilds the list and signals the achievement service. Listeners added
 * in Awake are removed in OnDestroy with the same object and method pairs. Awake also creates the
 * state that RefreshList relies on.
 */
#include "game/ui/achievements/achievements_screen.h"

#include <algorithm>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/achievement_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/framework/game_object_util.h"
#include "game/framework/message_hub.h"
#include "game/ui/achievements/achievement_list_view.h"
#include "game/ui/home/home_names.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"

void AchievementsScreen::Awake() {
    ViewController::Awake();
    state_ = std::make_shared<AchievementsState>();
    state_->set_UserData(ApiService::Instance().get_UserData());
    viewStack_ = ViewStackManager::Instance();
    if (ListView) ListView->ItemEvent.Add({this, &AchievementsScreen::OnItemClicked});
    MessageHub::AddListener<>(HomeNames::kBackEvent, {this, &AchievementsScreen::OnBack});
}

void AchievementsScreen::OnDestroy() {
    ViewController::OnDestroy();
    MessageHub::RemoveListener<>(HomeNames::kBackEvent, {this, &AchievementsScreen::OnBack});
    if (ListView) ListView->ItemEvent.Remove({this, &AchievementsScreen::OnItemClicked});
}

void AchievementsScreen::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    RefreshList();
    if (viewStack_) viewStack_->ShowKeepingOthers(HomeNames::kAchievementsCompanion, nullptr);
}

void AchievementsScreen::OnBack() {
    if (viewStack_) viewStack_->Show(HomeNames::kPanel4, true, nullptr);
}

// Needs state_ to be set, as it is read without a check. Without user data the items already in
// the state are kept and shown.
void AchievementsScreen::RefreshList() {
    if (HeaderObject) GameObjectUtil::SetActiveIfChanged(*HeaderObject, true);
    if (state_->get_UserData()) {
        // Cleared first, or each refresh would add the same achievements again.
        state_->ClearItems();
        for (const auto& progress : state_->get_UserData()->Achievements) state_->AddItem(progress);
    }
    std::vector<std::shared_ptr<AchievementProgress>> open;
    for (const auto& progress : state_->get_Items()) {
        if (progress && !progress->get_IsRewardClaimed()) open.push_back(progress);
    }
    const auto typeOf = [](const std::shared_ptr<AchievementProgress>& progress) {
        // A record without a definition counts as type 0 and sorts ahead of the positive types.
        return progress->get_Definition() ? static_cast<int>(progress->get_Definition()->Type) : 0;
    };
    // The list starts a section at each change of type, so equal types must be adjacent. The
    // stable sort keeps the state's order within a type.
    std::stable_sort(open.begin(), open.end(), [&](const auto& a, const auto& b) { return typeOf(a) < typeOf(b); });
    if (ListView) ListView->SetAchievements(open, ListPosition, [] {});
}

void AchievementsScreen::OnItemClicked(AchievementListItemView& item) {
    const std::shared_ptr<AchievementProgress> progress = item.Progress();
    // Clicks on unfinished or already claimed achievements are ignored, so no request goes out for
    // them.
    if (!progress || !progress->get_IsCompleted() || progress->get_IsRewardClaimed()) return;
    if (!progress->get_Definition()) return;
    const platform::Ref<AchievementsScreen> self(this);
    ApiService::Instance().ClaimAchievementReward(
        progress->get_Definition()->Id, kClaimKind,
        [self, progress] {
            // Marking comes before RefreshList, which leaves out claimed records. The callback
            // shares ownership of the record, so the mark is made even when self is null by then.
            progress->MarkRewardClaimed();
            if (self) self->RefreshList();
            // The badge and the other screens count again.
            if (AchievementService* const service = AchievementService::Instance();
                service && service->get_Changed())
                service->get_Changed()->set_Value(true);
        },
        [](const std::string& error) { SystemDialog::ShowError(error); });
}
