/*
 * Lists the peers the network client has found and connects to the selected one. Entering the page
 * rebuilds the rows from the client's list, Update keeps the shared action button in step with the
 * selection, and the button's action passes the selected row's index to the screen.
 */
#include "game/battle/versus/online_peer_list_page.h"

#include <algorithm>

#include "game/battle/peer_text.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_names.h"
#include "platform/core/game_object.h"

namespace names = OnlineMatchNames;

void OnlinePeerListPage::Init(OnlineMatchScreen* screen) {
    OnlineMatchPage::Init(screen);
    SetMessage(names::kPeerListTitle, names::kPeerListMessage, -1);
    SetButton(
        names::kPeerListButton, [this] { Connect(); }, false);
}

void OnlinePeerListPage::OnEnter(int kind) {
    (void)kind;
    Apply();
    // Old rows go first, since their indices belong to the previous list.
    for (const platform::Ref<OnlinePeerListItem>& item : items_)
        if (item) platform::Object::Destroy(&item->gameObject());
    items_.clear();
    const int32_t count = NetworkMatchClient::GetPathState();
    if (count <= 0) {
        DeselectAll();
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        platform::Ref<OnlinePeerListItem> item;
        if (ItemPrefab)
            item = platform::Object::Instantiate(
                ItemPrefab, ListContent ? static_cast<platform::Transform*>(ListContent.get()) : &transform(),
                false);
        if (!item) continue;
        // The row template is kept inactive.
        if (!item->gameObject().activeSelf()) item->gameObject().SetActive(true);
        // The peer chose its name: a row shows it as plain text, cut to what a row holds.
        if (item->NameText)
            item->NameText->setText(
                PeerText::ForDisplay(NetworkMatchClient::GetPathData(i), PeerText::kRowLength));
        // The row keeps the client's index, not its place in items_: if row 1 could not be made,
        // the next row still connects to peer 2.
        item->Setup(i, screen_);
        items_.push_back(item);
    }
    // The width stays and the height follows the count: 5 peers give 5 row heights.
    if (ListContent)
        ListContent->setSizeDelta(
            {ListContent->sizeDelta().x, static_cast<float>(count) * names::kPeerRowHeight});
    DeselectAll();
}

void OnlinePeerListPage::Update() {
    // The action button is shared by all pages, so nothing happens unless this page has a button
    // definition.
    if (!get_ButtonDef() || !screen_ || !screen_->get_Panels().ActionButton) return;
    const bool selected = std::any_of(
        items_.begin(), items_.end(),
        [](const platform::Ref<OnlinePeerListItem>& item) { return item && item->get_Selected(); });
    screen_->get_Panels().ActionButton->ShowEnabledIf(selected);
}

void OnlinePeerListPage::Connect() {
    if (!screen_) return;
    // Takes the first selected row; with none selected, nothing is sent.
    for (const platform::Ref<OnlinePeerListItem>& item : items_) {
        if (!item || !item->get_Selected()) continue;
        screen_->SelectPeer(item->get_Index());
        return;
    }
}

// Also called by a row just before it selects itself.
void OnlinePeerListPage::DeselectAll() {
    for (const platform::Ref<OnlinePeerListItem>& item : items_)
        if (item) item->SetSelected(false);
}

void OnlinePeerListPage::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlinePeerListPage>()) return;
    registry.add<OnlinePeerListPage>("OnlinePeerListPage")
        .base<OnlineMatchPage>()
        .field("ItemPrefab", &OnlinePeerListPage::ItemPrefab)
        .field("ListContent", &OnlinePeerListPage::ListContent);
}
