/*
 * Runs the opponent page, where the player's own opponents and suggested ones share a single list.
 * A refresh fetches the own entries, then the suggestions, and binds both together; when the rows
 * are ready, each gets the button and action that fit its entry. A tap passes the player id from
 * the row to the page, which sends the request and refreshes everything on success. The page owns
 * the row data, while the list only refers to it. Answers arrive later, so callbacks check that
 * the page still exists before using it.
 */
#include "game/screens/menu/opponent_page.h"

#include "game/backend/services/server_api_facade.h"
#include "game/framework/debug_log.h"
#include "game/screens/menu/menu_page_names.h"
#include "game/ui/animated_panel.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_element_group.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"

void OpponentItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const platform::Ref<OpponentData> data = Data().as<OpponentData>();
    // Data of another type clears the entry, and the click handlers below then send nothing.
    Entry = data ? data->Entry : nullptr;
    if (!Entry) return;
    if (UnitView) UnitView->SetUnit(Entry->get_Unit());
    if (NameText) NameText->setText(Entry->get_Name());
    if (LevelText) LevelText->setText(std::to_string(Entry->get_Level()));
    // One listener per button for the row's life: one tap sends one request.
    if (listening_) return;
    listening_ = true;
    // The listeners capture the row, not the entry. A row bound first to one player and later to
    // another sends the id of the one it shows at the time of the tap.
    const platform::Ref<OpponentItemView> self(this);
    if (AddButton) AddButton->AddListener([self] {
        if (self) self->OnAddClicked();
    });
    if (RemoveButton) RemoveButton->AddListener([self] {
        if (self) self->OnRemoveClicked();
    });
}

void OpponentItemView::OnAddClicked() {
    if (AddAction && Entry) AddAction(Entry->get_PlayerId());
}

void OpponentItemView::OnRemoveClicked() {
    if (RemoveAction && Entry) RemoveAction(Entry->get_PlayerId());
}

void OpponentListView::OnTabChanged(int tab) {
    // On its own tab the panel gets false, on any other true: with TabIndex 2, tab 2 plays false
    // and tab 0 plays true.
    if (Panel) Panel->Play(tab != TabIndex);
}

void OpponentListView::InitializeElement() {
    if (ItemTemplate) SetTemplate(ItemTemplate);
    Setup();
}

void OpponentPage::Awake() {
    BaseBehaviour::Awake();
    Group = GetComponent<UiElementGroup>();
}

void OpponentPage::Setup() {
    // Both are required, and without them List stays null, which Show and ApplyItemActions accept.
    if (!ListPrefab || !Parent) return;
    if (Group) {
        List = Group->Spawn(ListPrefab, *Parent, 0);
    } else {
        List = platform::Object::Instantiate(ListPrefab, Parent.get(), false);
        // Only this branch, without a group, calls InitializeElement itself; it sets the item
        // template before the list's Setup.
        if (List) List->InitializeElement();
    }
    if (!List) return;
    const platform::Ref<OpponentPage> self(this);
    List->RefreshAction = [self] {
        if (self) self->Refresh();
    };
}

void OpponentPage::Refresh() {
    ServerApiFacade* const facade = ServerApiFacade::Instance();
    if (!facade) return;
    const platform::Ref<OpponentPage> self(this);
    // A failure of either request is only logged. Show is not reached then, so the rows already on
    // the page stay.
    const auto onError = [](const std::string& error) { DebugLog::LogError(error); };
    facade->GetFriends(
        [self, onError](const FriendEntry::List& own) {
            // The facade is looked up again because the earlier pointer may no longer be valid
            // when the answer arrives.
            ServerApiFacade* const again = ServerApiFacade::Instance();
            if (!self || !again) return;
            again->GetSuggestions(
                [self, own](const FriendEntry::List& candidates) {
                    if (!self) return;
                    FriendEntry::List entries = own;
                    // Own entries come first: 2 own and 3 suggested give rows 0 and 1 for the own
                    // ones and rows 2 to 4 for the suggestions.
                    entries.insert(entries.end(), candidates.begin(), candidates.end());
                    self->Show(std::move(entries));
                },
                onError);
        },
        onError);
}

void OpponentPage::Show(FriendEntry::List entries) {
    if (!List) return;
    // Keeps the old row data alive until this method returns, because the list may still refer to
    // it until SetItems has replaced it.
    std::vector<std::unique_ptr<OpponentData>> previous = std::move(bound_);
    bound_.clear();
    UIListViewBase::DataList data;
    for (auto& entry : entries) {
        if (!entry) continue;
        bound_.push_back(std::make_unique<OpponentData>(std::move(entry)));
        // The list gets a reference to an object that bound_ owns. Each one is allocated
        // separately, so its address holds when the vector grows.
        data.emplace_back(bound_.back().get());
    }
    const platform::Ref<OpponentPage> self(this);
    // The actions are set from the completion callback because they go onto the item views of the
    // new rows.
    List->SetItems(data, nullptr, 0, true, [self] {
        if (self) self->ApplyItemActions();
    });
}

void OpponentPage::ApplyItemActions() {
    if (!List) return;
    const platform::Ref<OpponentPage> self(this);
    for (const platform::Ref<OpponentItemView>& item : List->Items()) {
        if (!item->Entry) continue;
        // Exactly one of the two buttons is active per row, and only the action behind that one is
        // set.
        const bool own = item->Entry->get_IsFriend() != 0;
        if (item->AddButton) item->AddButton->gameObject().SetActive(!own);
        if (item->RemoveButton) item->RemoveButton->gameObject().SetActive(own);
        if (own) {
            item->RemoveAction = [self](const std::string& id) {
                if (self) self->Remove(id);
            };
        } else {
            item->AddAction = [self](const std::string& id) {
                if (self) self->Add(id);
            };
        }
    }
}

void OpponentPage::Add(const std::string& playerId) {
    ServerApiFacade* const facade = ServerApiFacade::Instance();
    if (!facade) return;
    const platform::Ref<OpponentPage> self(this);
    facade->AddFriend(
        playerId,
        [self](bool added) {
            // False is a refusal by the server, not a failed request: it gets its own dialog and
            // no refresh. The dialog does not need the page, so it appears even if the page is
            // gone.
            if (!added) {
                SystemDialog::Show(MenuPageNames::kOpponentFullTitle, MenuPageNames::kOpponentFullMessage,
                                   SystemDialog::kOkLabel);
                return;
            }
            if (self) self->Refresh();
        },
        [](const std::string& error) { SystemDialog::ShowError(error); });
}

void OpponentPage::Remove(const std::string& playerId) {
    ServerApiFacade* const facade = ServerApiFacade::Instance();
    if (!facade) return;
    const platform::Ref<OpponentPage> self(this);
    facade->RemoveFriend(
        playerId,
        [self] {
            // Fetches both lists again instead of dropping the row locally, so the page shows what
            // the server now returns.
            if (self) self->Refresh();
        },
        [](const std::string& error) { SystemDialog::ShowError(error); });
}

void OpponentPage::BuySlot() {
    ServerApiFacade* const facade = ServerApiFacade::Instance();
    if (!facade) return;
    const platform::Ref<OpponentPage> self(this);
    facade->BuySlot(
        [self](bool bought) {
            // As with Add, a refusal and a request error are told apart, and only a completed
            // purchase refreshes the list.
            if (!bought) {
                SystemDialog::Show(MenuPageNames::kSlotRefusedTitle, MenuPageNames::kSlotRefusedMessage,
                                   SystemDialog::kOkLabel);
                return;
            }
            if (self) self->Refresh();
        },
        [](const std::string& error) { SystemDialog::ShowError(error); });
}

void OpponentPage::OnTabChanged(int tab) {
    // Requests go out only when this page's own tab is chosen, and then on each such selection,
    // with no cached result; other tabs only play the panel.
    if (tab == TabIndex) Refresh();
    if (Panel) Panel->Play(tab != TabIndex);
}
