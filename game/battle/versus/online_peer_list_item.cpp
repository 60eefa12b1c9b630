/*
 * Shows one row of the peer list and keeps its selection. A click on an unselected row clears the
 * whole list through the current page and then selects this row, so clicks leave at most one
 * selected; the page reads that state to enable its button and to connect.
 */
#include "game/battle/versus/online_peer_list_item.h"

#include "game/battle/versus/online_match_panels.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/battle/versus/online_peer_list_page.h"
#include "game/framework/game_object_util.h"
#include "platform/core/behaviour.h"

void OnlinePeerListItem::Awake() {
    if (ClickButton) ClickButton->AddListener([this] { OnClick(); });
}

void OnlinePeerListItem::Setup(int32_t index, OnlineMatchScreen* screen) {
    index_ = index;
    screen_ = screen;
    // Row 0 takes the even look, row 1 the odd one.
    if (EvenRow) GameObjectUtil::SetActiveIfChanged(*EvenRow, index % 2 == 0);
    if (OddRow) GameObjectUtil::SetActiveIfChanged(*OddRow, index % 2 != 0);
    // SetSelected skips an unchanged value, so the marker is brought in line with the state here.
    if (SelectedMarker) GameObjectUtil::SetActiveIfChanged(*SelectedMarker, selected_);
}

void OnlinePeerListItem::OnClick() {
    if (selected_) {
        SetSelected(false);
        return;
    }
    // Rows are clickable only while the peer list is the current page.
    if (screen_)
        if (OnlineMatchPanels* const pages = screen_->get_PageSet())
            if (const platform::Ref<OnlinePeerListPage> list =
                    pages->get_Page(pages->get_CurrentPage()).as<OnlinePeerListPage>())
                list->DeselectAll();
    // Comes after DeselectAll, which covers this row too and would undo the selection.
    SetSelected(true);
}

void OnlinePeerListItem::SetSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    if (SelectedMarker) GameObjectUtil::SetActiveIfChanged(*SelectedMarker, selected);
}

void OnlinePeerListItem::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlinePeerListItem>()) return;
    registry.add<OnlinePeerListItem>("OnlinePeerListItem")
        .base<BaseBehaviour>()
        .field("SelectedMarker", &OnlinePeerListItem::SelectedMarker)
        .field("EvenRow", &OnlinePeerListItem::EvenRow)
        .field("OddRow", &OnlinePeerListItem::OddRow)
        .field("NameText", &OnlinePeerListItem::NameText)
        .field("ClickButton", &OnlinePeerListItem::ClickButton);
}
