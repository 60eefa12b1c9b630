/*
 * Fills the inbox list from the service and keeps the badge and the reader in step with it. Reload
 * rebuilds MessageList and the row data, and OnListFilled then connects the rows and reports the
 * unread count. A tap goes from the row through ClickAction to OpenReader, which gives the reader
 * the same MessageList. When the reader closes, its callback runs Reload again.
 */
#include "game/screens/menu/inbox_screen.h"

#include <algorithm>

#include "game/screens/menu/inbox_reader.h"
#include "game/services/inbox_service.h"
#include "game/ui/animated_panel.h"
#include "platform/core/transform.h"
#include "platform/math/color.h"

void InboxItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const platform::Ref<InboxMessageData> data = Data().as<InboxMessageData>();
    // A row without data holds no message; its texts stay as they were and it is coloured as
    // unread.
    Message = data ? data->Message : nullptr;
    if (Message && Message->get_Definition()) {
        if (TitleText) TitleText->setText(Message->get_Definition()->get_TextA());
        if (SubtitleText) SubtitleText->setText(Message->get_Definition()->get_TextB());
    }
    if (Message && DateText) DateText->setText(Message->FormatCreationDate());
    // One listener for the row's life: one tap opens one reader.
    if (!listening_ && RowButton) {
        listening_ = true;
        RowButton->AddListener([self = platform::Ref<InboxItemView>(this)] {
            if (self) self->OnItemClick();
        });
    }
    ApplyReadColours();
}

void InboxItemView::OnItemClick() {
    // The action is set by OnListFilled, so a tap before that does nothing.
    if (ClickAction) ClickAction(*this);
}

void InboxItemView::ApplyReadColours() {
    const bool read = Message && Message->get_IsRead();
    const platform::Color colour = read ? platform::Color{kReadGrey, kReadGrey, kReadGrey, 1.0f}
                                        : platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    for (platform::Text* text : {TitleText.get(), SubtitleText.get(), DateText.get()}) {
        if (text) text->setColor(colour);
    }
}

void InboxListView::Awake() {
    UIListView<InboxItemView>::Awake();
    if (ItemTemplate) SetTemplate(ItemTemplate);
    Setup();
}

void InboxScreen::Setup() {
    if (!ListPrefab) return;
    // Without a prefab List stays null, and Reload then only updates the messages and the badge.
    List = platform::Object::Instantiate(ListPrefab, Container.get(), false);
}

void InboxScreen::Reload() {
    InboxService& service = InboxService::get_Instance();
    // Keeps the old row data alive until this method returns, since the list still refers to it
    // until SetItems hands over the new.
    std::vector<std::unique_ptr<InboxMessageData>> previous = std::move(bound_);
    bound_.clear();
    // Emptied in place, not replaced, because an open reader holds the same vector.
    MessageList->clear();
    for (const auto& message : service.get_Messages()) {
        if (message && !message->get_IsDeleted()) MessageList->push_back(message);
    }
    UIListViewBase::DataList data;
    for (const auto& message : *MessageList) {
        // Each entry is its own allocation, so the pointers given to the list stay valid as bound_
        // grows.
        bound_.push_back(std::make_unique<InboxMessageData>(message));
        data.emplace_back(bound_.back().get());
    }
    if (!List) {
        OnListFilled();
        return;
    }
    const platform::Ref<InboxScreen> self(this);
    List->SetItems(data, nullptr, 0, true, [self] {
        if (self) self->OnListFilled();
    });
}

void InboxScreen::OnListFilled() {
    if (List) {
        const platform::Ref<InboxScreen> self(this);
        for (const platform::Ref<InboxItemView>& item : List->Items()) {
            item->ClickAction = [self](InboxItemView& clicked) {
                if (self) self->OpenReader(clicked);
            };
        }
    }
    const auto unread = std::count_if(MessageList->begin(), MessageList->end(),
                                      [](const auto& message) { return !message->get_IsRead(); });
    // Three messages with one read give "2"; none unread gives an empty text, not "0".
    if (BadgeCallback) BadgeCallback(unread == 0 ? std::string() : std::to_string(unread));
}

void InboxScreen::RefreshAndCloseReader() {
    // The reader is closed without sending states, and its close callback reloads the list once
    // more.
    Reload();
    if (Reader) Reader->Close(false);
}

void InboxScreen::OnTabChanged(int tab) {
    if (tab == TabIndex) RefreshAndCloseReader();
    if (Panel) Panel->Play(tab != TabIndex);
}

void InboxScreen::OpenReader(InboxItemView& item) {
    if (!ReaderPrefab) return;
    Reader = platform::Object::Instantiate(ReaderPrefab, &transform(), false);
    // A message no longer in the list gives an index equal to the list's size, which the reader's
    // Setup answers by closing at once.
    const auto found = std::find(MessageList->begin(), MessageList->end(), item.Message);
    const int index = static_cast<int>(found - MessageList->begin());
    const platform::Ref<InboxScreen> self(this);
    Reader->Setup(MessageList, index, [self] {
        if (self) self->Reload();
    });
}
