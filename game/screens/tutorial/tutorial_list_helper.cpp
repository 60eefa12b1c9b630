/*
 * Fills a list view with the player's fighters and turns a press on one into the end of a tutorial
 * step. HookTarget finds the list on the step's target and subscribes OnItemChosen, which runs the
 * shared callback and ends the action. OnStop and Release both take the handler off again.
 */
#include "game/screens/tutorial/tutorial_list_helper.h"

#include <utility>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"

namespace {

// A function-local static is built on first use, so a callback can be set before any step exists.
TutorialListHelper::ItemCallback& itemCallback() {
    static TutorialListHelper::ItemCallback shared;
    return shared;
}

}  // namespace

TutorialListHelper::~TutorialListHelper() {
    Release();
}

void TutorialListHelper::SetItemCallback(ItemCallback callback) {
    itemCallback() = std::move(callback);
}

// Release comes before the new lookup, so a second hook leaves no handler on the earlier list.
void TutorialListHelper::HookTarget() {
    TutorialActionBase::HookTarget();
    Release();
    list_ = Target->GetComponent<TutorialListView>();
    if (!list_) {
        DebugLog::LogError(std::string(kNoListView) + Target->name());
        if (isRunning()) EndAction(false);
        return;
    }
    list_->gameObject().SetActive(true);
    list_->Setup();
    UIListViewBase::DataList data;
    if (const UserDataStore* const store = ApiService::Instance().get_UserData()) {
        for (const Fighter& unit : store->Units) {
            // bound_ owns the item data; the list is handed a pointer to it.
            bound_.push_back(std::make_unique<FighterData>(unit));
            data.emplace_back(bound_.back().get());
        }
    }
    list_->SetItems(data);
    list_->ItemEvent.Add({this, &TutorialListHelper::OnItemChosen});
}

void TutorialListHelper::OnItemChosen(UnitItemViewBase& item) {
    const auto* const data = dynamic_cast<const FighterData*>(item.Data().get());
    if (!data || !isRunning()) return;
    // A copy: the callback may replace the shared one.
    const ItemCallback callback = itemCallback();
    if (callback) callback(data->Unit);
    // Checked again because the callback itself may have ended the step.
    if (isRunning()) EndAction(true);
}

void TutorialListHelper::OnStop() {
    TutorialActionBase::OnStop();
    if (list_) list_->ItemEvent.Remove({this, &TutorialListHelper::OnItemChosen});
}

void TutorialListHelper::Release() {
    if (list_) list_->ItemEvent.Remove({this, &TutorialListHelper::OnItemChosen});
    list_ = nullptr;
}
