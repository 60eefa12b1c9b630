#pragma once
// The inbox reader over the page: pages through the messages, shows one with its attachments, claims
// them, deletes read messages, and sends the read and deleted states when it closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/inbox_message_model.h"
#include "game/ui/tracked_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class CatalogItemDef;
class BundleItemDef;
class InboxAttachmentView;

class InboxMessageView : public TrackedView {
public:
    using Callback = std::function<void()>;

    platform::Ref<platform::Text> TitleText;
    platform::Ref<platform::Text> BodyText;
    platform::Ref<platform::Text> PageText;
    platform::Ref<platform::Button> CloseButton;
    platform::Ref<platform::Button> ForwardButton;
    platform::Ref<platform::Button> PreviousButton;
    platform::Ref<platform::Button> DeleteButton;
    platform::Ref<platform::GameObject> AttachmentRoot;
    platform::Ref<platform::Transform> AttachmentContainer;
    // For item types 2, 6, 3 and 8, for bundle entries that are no items, and for item type 16.
    platform::Ref<InboxAttachmentView> FighterPrefab;
    platform::Ref<InboxAttachmentView> GearPrefab;
    platform::Ref<InboxAttachmentView> ShardPrefab;
    platform::Ref<InboxAttachmentView> CurrencyPrefab;
    platform::Ref<InboxAttachmentView> EntryPrefab;
    platform::Ref<InboxAttachmentView> BoostPrefab;
    std::vector<platform::Ref<InboxAttachmentView>> Spawned;
    std::shared_ptr<InboxMessageModel> Message;
    std::shared_ptr<CatalogItemDef> Attachment;

    // onDone runs once the attachments have completed and at least one frame has passed.
    void ShowMessage(std::shared_ptr<InboxMessageModel> message, std::shared_ptr<CatalogItemDef> attachment,
                     int index, int count, Callback onDone);
    void ShowAttachments(Callback onDone);
    void ClearAttachments();
    void CreateAttachment(const std::shared_ptr<CatalogItemDef>& definition, Callback onDone);
    void CreateBundleAttachments(const BundleItemDef& bundle, Callback onDone);

private:
    platform::Routine WaitForCount(std::shared_ptr<int> counter, Callback onDone);
    static platform::Routine CountNextFrame(std::shared_ptr<int> counter);
    platform::Ref<InboxAttachmentView> PrefabFor(int itemType) const;
    void Spawn(const platform::Ref<InboxAttachmentView>& prefab,
               const std::function<void(InboxAttachmentView&)>& show);
};

class InboxReader : public ViewController {
public:
    using Messages = std::vector<std::shared_ptr<InboxMessageModel>>;

    std::shared_ptr<InboxMessageModel> Current;
    platform::Ref<InboxMessageView> View;
    bool Ready = false;
    int Index = 0;
    std::shared_ptr<Messages> MessageList;
    std::function<void()> OnClosed;

    void FindView();
    void Setup(std::shared_ptr<Messages> messages, int index, std::function<void()> onClosed);
    void Show();
    void ShowFollowing();
    void ShowPrevious();
    void DeleteCurrent();
    void Claim();
    void Close(bool sync);
    void CloseAndSync() { Close(true); }

protected:
    // Binds the four buttons; they die with the reader's hierarchy, their listeners with them.
    void Awake() override;

private:
    int Count() const { return MessageList ? static_cast<int>(MessageList->size()) : 0; }
    void OnShown();
    bool closed_ = false;
};
