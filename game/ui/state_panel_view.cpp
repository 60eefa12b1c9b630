/*
 * Gathers a header and up to three elements in one element group and switches them by state. Setup
 * has to run first, since it finds the group that SetState applies the state to. The first
 * element's presenter, if there is one, reports its changes to OnStateChanged, which only logs
 * them.
 */
#include "game/ui/state_panel_view.h"

#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/ui/state_presenter.h"
#include "game/ui/view_part_texts.h"

void StatePanelView::Setup(std::shared_ptr<FighterDetailState> model) {
    model_ = std::move(model);
    if (Header) GameObjectUtil::SetActiveIfChanged(Header->gameObject(), true);
    group_ = GetComponent<UiElementGroup>();
    // Without a group, Setup ends with the model stored and the header active, but no elements.
    if (!group_) return;
    if (Header) group_->Add(*Header, transform(), kHeaderMode);
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (!ElementPrefabs[i]) continue;
        if (ElementParents[i]) {
            // Modes go by position: the elements get 0, 1 and 3, as 2 is the header's.
            elements_[i] = group_->Spawn(ElementPrefabs[i], *ElementParents[i], kElementModes[i]);
        } else {
            // Without a parent the element is placed in the panel's document already.
            elements_[i] = ElementPrefabs[i];
            group_->Add(*elements_[i], transform(), kElementModes[i]);
        }
    }
    if (const platform::Ref<StatePresenter> presenter =
            elements_[0] ? elements_[0]->GetComponent<StatePresenter>() : nullptr) {
        // Initialize comes before the listener is added, so its own setting of the state to 0
        // isn't reported.
        presenter->Initialize();
        presenter->get_State().AddValueListener(ObservableValue<int>::ValueListener(this, &StatePanelView::OnStateChanged));
    }
    DebugLog::Log(ViewPartTexts::kStatePanelSetup, model_ ? model_->ToString() : std::string("none"));
}

void StatePanelView::SetState(int state) {
    if (model_) model_->set_SelectedTab(state);
    if (group_) group_->ApplyToAll(state);
}

void StatePanelView::OnStateChanged(const int& value) {
    if (group_) DebugLog::Log(ViewPartTexts::kStatePanelChanged, value);
}

void StatePanelView::LogState(int value) const {
    if (!group_) DebugLog::Log(ViewPartTexts::kStatePanelLogged, value);
}
