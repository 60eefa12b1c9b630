#pragma once
// The inbox page: the messages of the inbox service that are not deleted, unread ones marked, the unread
// count for the menu badge, and a reader opened over the list by a tap on a row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/inbox_message_model.h"
#include "game/framework/no_layout_behaviour.h"
#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class AnimatedPanel;
class InboxReader;

// What a row is bound to.
class InboxMessageData : public platform::Object {
public:
    explicit InboxMessageData(std::shared_ptr<InboxMessageModel> message) : Message(std::move(message)) {}
    std::shared_ptr<InboxMessageModel> Message;
};

class InboxItemView : public ListItemView {
public:
    static constexpr float kReadGrey = 0.5f;

    std::shared_ptr<InboxMessageModel> Message;
    std::function<void(InboxItemView&)> ClickAction;
    platform::Ref<platform::Text> TitleText;
    platform::Ref<platform::Text> SubtitleText;
    platform::Ref<platform::Text> DateText;

    void OnDataChanged() override;
    void OnItemClick();
    // The row's own button (the base's Button stays unset): one listener, added on the first fill.
    platform::Ref<platform::Button> RowButton;
    void ApplyReadColours();

private:
    bool listening_ = false;
};

// Made from its prefab by the page: the row template is the prefab's field.
class InboxListView : public UIListView<InboxItemView> {
public:
    platform::Ref<InboxItemView> ItemTemplate;

protected:
    void Awake() override;
};

class InboxScreen : public NoLayoutBehaviour {
public:
    using Messages = std::vector<std::shared_ptr<InboxMessageModel>>;

    platform::Ref<platform::Transform> Container;
    platform::Ref<InboxListView> ListPrefab;
    platform::Ref<InboxReader> ReaderPrefab;
    // Shared with the open reader, which pages through and deletes from it.
    std::shared_ptr<Messages> MessageList = std::make_shared<Messages>();
    platform::Ref<InboxListView> List;
    std::function<void(const std::string&)> BadgeCallback;
    platform::Ref<InboxReader> Reader;
    int TabIndex = 0;
    platform::Ref<AnimatedPanel> Panel;

    void Setup();
    void Reload();
    void RefreshAndCloseReader();
    void OnTabChanged(int tab);
    void OpenReader(InboxItemView& item);

protected:
    void Awake() override { NoLayoutBehaviour::Awake(); }
    void OnDestroy() override { NoLayoutBehaviour::OnDestroy(); }

private:
    void OnListFilled();
    // The rows' data: the list keeps weak references.
    std::vector<std::unique_ptr<InboxMessageData>> bound_;
};
