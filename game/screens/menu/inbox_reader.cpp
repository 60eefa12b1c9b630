/*
 * Shows inbox messages one at a time out of a list shared with the caller. Setup picks the
 * message, Show looks up its payload in the catalog and hands both to the view, and the view
 * reports back through a callback once its attachments are displayed. That callback ends in
 * OnShown, which sets Ready; paging, deleting and claiming are refused until then. Close ends the
 * reader once: it sends the message states if asked, tells the caller, and destroys the object.
 */
#include "game/screens/menu/inbox_reader.h"

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/bundle_entry.h"
#include "game/data/bundle_item_def.h"
#include "game/data/catalog_item_def.h"
#include "game/data/item_type.h"
#include "game/framework/debug_log.h"
#include "game/screens/menu/menu_names.h"
#include "game/screens/menu/menu_page_names.h"
#include "game/services/inbox_service.h"
#include "game/ui/cell_widgets.h"
#include "game/ui/inbox_attachment_view.h"
#include "game/ui/system_dialog.h"
#include "platform/core/text_format.h"
#include "platform/core/transform.h"

namespace {

// Gives null both for an unknown id and while the user data or its catalog is absent, so callers
// handle the two alike.
std::shared_ptr<CatalogItemDef> FindCatalogItem(const std::string& itemId) {
    const UserDataStore* const userData = ApiService::Instance().get_UserData();
    if (!userData || !userData->Catalog) return nullptr;
    return userData->Catalog->FindById(itemId);
}

}  // namespace

// --- the message view ---

void InboxMessageView::ShowMessage(std::shared_ptr<InboxMessageModel> message,
                                   std::shared_ptr<CatalogItemDef> attachment, int index, int count,
                                   Callback onDone) {
    Message = std::move(message);
    Attachment = std::move(attachment);
    if (Message && Message->get_Definition()) {
        if (TitleText) TitleText->setText(Message->get_Definition()->get_TextA());
        if (BodyText) BodyText->setText(Message->get_Definition()->get_TextB());
    }
    // The index counts from 0 and the display from 1: index 0 of 5 messages is formatted with 1
    // and 5.
    if (PageText) PageText->setText(platform::Format(MenuNames::kProgressFormat, {index + 1, count}));
    // The counter lives on the heap because two coroutines and the attachment callback share it
    // after this call has returned.
    StartCoroutine(WaitForCount(std::make_shared<int>(0), std::move(onDone)));
}

platform::Routine InboxMessageView::CountNextFrame(std::shared_ptr<int> counter) {
    ++*counter;
    co_await platform::NextFrame{};
}

// One count comes from CountNextFrame and one from the attachments, in either order. A completion
// that never arrived would keep this loop waiting, and the reader would not become Ready.
platform::Routine InboxMessageView::WaitForCount(std::shared_ptr<int> counter, Callback onDone) {
    StartCoroutine(CountNextFrame(counter));
    // Every attachment path completes once (a bundle without entries included), so the count reaches 2.
    ShowAttachments([counter] { ++*counter; });
    while (*counter < 2) co_await platform::NextFrame{};
    if (onDone) onDone();
}

// Completion goes one of two ways: CreateAttachment takes over onDone when there is a pending
// payload with a known item, and otherwise it runs here at once. A message without a pending
// payload hides the root but leaves the earlier views in Spawned until a later pending message
// clears them.
void InboxMessageView::ShowAttachments(Callback onDone) {
    if (Message && Message->get_HasPendingPayload()) {
        // For a message already read the root is hidden, although its views are still created
        // below.
        if (AttachmentRoot) AttachmentRoot->SetActive(!Message->get_IsRead());
        ClearAttachments();
        if (Attachment) {
            CreateAttachment(Attachment, std::move(onDone));
            return;
        }
    } else if (AttachmentRoot) {
        AttachmentRoot->SetActive(false);
    }
    if (onDone) onDone();
}

void InboxMessageView::ClearAttachments() {
    for (const platform::Ref<InboxAttachmentView>& view : Spawned) {
        // The whole game object goes, not just the view component, which would leave its visuals
        // in the container.
        if (view) platform::Object::Destroy(&view->gameObject());
    }
    Spawned.clear();
}

// A bundle has no prefab of its own, since each of its entries picks one.
platform::Ref<InboxAttachmentView> InboxMessageView::PrefabFor(int itemType) const {
    switch (static_cast<ItemType>(itemType)) {
        case ItemType::Fighter: return FighterPrefab;
        case ItemType::Gear: return GearPrefab;
        case ItemType::FighterShard: return ShardPrefab;
        case ItemType::CurrencyPack: return CurrencyPrefab;
        case ItemType::Boost: return BoostPrefab;
        default: return nullptr;
    }
}

// Calls show before returning, so callers may capture their locals by reference. With an unset
// prefab nothing happens, completion included, so each caller checks for that itself.
void InboxMessageView::Spawn(const platform::Ref<InboxAttachmentView>& prefab,
                             const std::function<void(InboxAttachmentView&)>& show) {
    if (!prefab) return;
    const platform::Ref<InboxAttachmentView> view =
        platform::Object::Instantiate(prefab, AttachmentContainer.get(), false);
    if (!view) return;
    Spawned.push_back(view);
    show(*view);
}

// Displays one item and passes completion on. Bundles recurse: a bundle inside a bundle gets the
// parent's finishOne as onDone and so counts as a single entry there.
void InboxMessageView::CreateAttachment(const std::shared_ptr<CatalogItemDef>& definition, Callback onDone) {
    const ItemType type = definition->get_ItemType();
    switch (type) {
        case ItemType::Fighter:
        case ItemType::FighterShard:
        case ItemType::Gear:
        case ItemType::CurrencyPack:
        case ItemType::Boost: {
            const platform::Ref<InboxAttachmentView> prefab = PrefabFor(static_cast<int>(type));
            if (!prefab) break;  // a prefab left unset still completes the display
            Spawn(prefab, [&](InboxAttachmentView& view) { view.Show(*definition, onDone); });
            return;
        }
        case ItemType::Bundle:
            // An item typed as a bundle but of another class has no contents to show and completes
            // at the end of the method.
            if (const auto* bundle = dynamic_cast<const BundleItemDef*>(definition.get())) {
                CreateBundleAttachments(*bundle, std::move(onDone));
                return;
            }
            break;
        default:
            DebugLog::LogWarning(std::string(MenuPageNames::kUnknownAttachmentFormat), ItemTypeName(type),
                                 definition->ItemId);
            break;
    }
    if (onDone) onDone();
}

void InboxMessageView::CreateBundleAttachments(const BundleItemDef& bundle, Callback onDone) {
    // The display completes once, after the last entry: a bundle with no entries completes at once.
    auto left = std::make_shared<int>(1);
    // The starting 1 is held by the loop itself. With two entries that complete at once, the count
    // goes 1, 2, 1, 2, 1, and the last finishOne brings it to 0 and runs onDone. Starting from 0,
    // the first entry would already have ended the display.
    const auto finishOne = [left, onDone] {
        if (--*left == 0 && onDone) onDone();
    };
    // Missing contents count as an empty list, and null entries are skipped before they are
    // counted.
    for (const std::shared_ptr<BundleEntry>& entry : bundle.Contents.value_or(BundleItemDef::Entries{})) {
        if (!entry) continue;
        ++*left;
        if (const auto* item = dynamic_cast<const BundleItemEntry*>(entry.get())) {
            if (const std::shared_ptr<CatalogItemDef> definition = FindCatalogItem(item->ItemId())) {
                CreateAttachment(definition, finishOne);
            } else {
                DebugLog::LogWarning(std::string(MenuPageNames::kUnknownPayloadFormat), item->ItemId(),
                                     Message ? Message->get_InstanceId() : std::string());
                // An entry the catalog lacks was already counted, so it has to be counted off here
                // or the bundle would not finish.
                finishOne();
            }
        } else if (const auto* currency = dynamic_cast<const BundleCurrencyEntry*>(entry.get())) {
            Spawn(EntryPrefab, [&](InboxAttachmentView& view) {
                view.Show(CellWidgets::Upper(currency->CurrencyCode()), currency->Amount, finishOne);
            });
            // Spawn did nothing without the prefab, so the entry is counted off here instead of by
            // its view.
            if (!EntryPrefab) finishOne();
        } else {
            // An entry that is neither an item nor a currency appears under a placeholder code
            // with the amount 1.
            Spawn(EntryPrefab, [&](InboxAttachmentView& view) { view.Show(MenuPageNames::kNoItemCode, 1, finishOne); });
            if (!EntryPrefab) finishOne();
        }
    }
    finishOne();
}

// --- the reader ---

void InboxReader::Awake() {
    if (View) {
        const platform::Ref<InboxReader> self(this);
        // Unset buttons are skipped. The reference is tested at click time, so a click that
        // arrives after the reader is gone does nothing.
        const auto bind = [self](platform::Button* button, void (InboxReader::*action)()) {
            if (button) button->AddListener([self, action] {
                if (self) ((*self).*action)();
            });
        };
        bind(View->ForwardButton.get(), &InboxReader::ShowFollowing);
        bind(View->PreviousButton.get(), &InboxReader::ShowPrevious);
        bind(View->DeleteButton.get(), &InboxReader::DeleteCurrent);
        bind(View->CloseButton.get(), &InboxReader::CloseAndSync);
    }
    ViewController::Awake();
}

void InboxReader::FindView() { View = GetComponent<InboxMessageView>(); }

// OnClosed is stored before the index is checked, so a bad index still reports back. With 5
// messages, 0 to 4 are valid; 5 closes the reader at once without sending states.
void InboxReader::Setup(std::shared_ptr<Messages> messages, int index, std::function<void()> onClosed) {
    MessageList = std::move(messages);
    OnClosed = std::move(onClosed);
    if (index < 0 || index >= Count()) {
        Close(false);
        return;
    }
    Index = index;
    Current = (*MessageList)[static_cast<std::size_t>(index)];
    Show();
}

// Needs Current and Index to be set already. Ready stays false until the view has finished, which
// keeps taps from changing the message midway.
void InboxReader::Show() {
    Ready = false;
    std::shared_ptr<CatalogItemDef> attachment;
    if (Current->get_HasPendingPayload() && Current->get_Payload()) {
        attachment = FindCatalogItem(Current->get_Payload()->ItemId);
        // A payload the catalog lacks shows no attachment; the message still shows.
        if (!attachment)
            DebugLog::LogWarning(std::string(MenuPageNames::kUnknownPayloadFormat), Current->get_Payload()->ItemId,
                                 Current->get_InstanceId());
    }
    if (View) {
        // With 3 messages, Index 2 turns forward off (3 < 3 fails) and Index 0 turns previous off.
        if (View->ForwardButton) View->ForwardButton->setInteractable(Index + 1 < Count());
        if (View->PreviousButton) View->PreviousButton->setInteractable(Index > 0);
        if (View->DeleteButton) View->DeleteButton->setInteractable(Current->get_IsRead());
        const platform::Ref<InboxReader> self(this);
        View->ShowMessage(Current, attachment, Index, Count(), [self] {
            if (self) self->OnShown();
        });
    } else {
        // Without a view there is nothing to wait for, so the reader becomes ready at once.
        OnShown();
    }
}

void InboxReader::OnShown() {
    Ready = true;
    // Messages with attachments stay unread until claimed.
    if (!Current->get_HasPendingPayload()) Current->MarkRead();
    // Set a second time because MarkRead may just have made the message deletable.
    if (View && View->DeleteButton) View->DeleteButton->setInteractable(Current->get_IsRead());
}

void InboxReader::ShowFollowing() {
    if (!Ready || Index + 1 >= Count()) return;
    // Index moves first and then selects, so Index and Current stay in step for Show.
    Current = (*MessageList)[static_cast<std::size_t>(++Index)];
    Show();
}

void InboxReader::ShowPrevious() {
    if (!Ready || Index <= 0) return;
    Current = (*MessageList)[static_cast<std::size_t>(--Index)];
    Show();
}

void InboxReader::DeleteCurrent() {
    if (!Ready || !Current || !Current->get_IsRead()) return;
    Current->MarkDeleted();
    // This also removes the message from the owner's list, which is the same vector.
    std::erase(*MessageList, Current);
    // After the erase, Index already names the following message: deleting B from A, B, C at Index
    // 1 leaves C at 1. Deleting C at Index 2 leaves 2 messages, 2 < 2 fails, and the reader
    // closes.
    if (Index < Count()) {
        Current = (*MessageList)[static_cast<std::size_t>(Index)];
        Show();
        return;
    }
    Close(true);
}

void InboxReader::Claim() {
    if (!Ready || Index >= Count()) return;
    // Blocks paging, deleting and a second claim while the request is under way.
    Ready = false;
    const platform::Ref<InboxReader> self(this);
    // The claimed message is held separately, so the answer marks that one whatever Current has
    // become.
    const std::shared_ptr<InboxMessageModel> message = Current;
    InboxService::get_Instance().ClaimMessage(
        message->get_InstanceId(),
        [self, message] {
            // Runs before the reader is tested: the claim succeeded even if the reader has been
            // closed since.
            message->MarkRead();
            if (!self) return;
            self->Show();
            self->Ready = true;
            InboxService::get_Instance().SyncMessageStates();
        },
        [self](const std::string& error) {
            // The message stays unread after a failure, and the claim can be tried again.
            if (self) self->Ready = true;
            SystemDialog::ShowError(error);
        });
}

void InboxReader::Close(bool sync) {
    if (closed_) return;
    // Set before OnClosed runs, so a Close called from within that callback returns at once.
    closed_ = true;
    if (sync) InboxService::get_Instance().SyncMessageStates();
    if (OnClosed) OnClosed();
    platform::Object::Destroy(&gameObject());
}
