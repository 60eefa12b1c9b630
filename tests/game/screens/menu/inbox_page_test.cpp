// The inbox page and its reader, tapped through the event system: rows open the reader, its buttons
// page and delete; claims, the sync on close, the badge and the attachment display of items, bundles
// and payloads the catalog lacks.
#include "game/screens/menu/inbox_screen.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/bundle_entry.h"
#include "game/data/bundle_item_def.h"
#include "game/data/catalog_item_def.h"
#include "game/data/inbox_message_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/screens/menu/inbox_reader.h"
#include "game/screens/menu/menu_page_names.h"
#include "game/screens/menu/menu_page_types.h"
#include "game/services/inbox_service.h"
#include "game/ui/inbox_attachment_view.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/platform/ui/pointer_scene.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::GameObject;
using platform::Ref;

// Reads a JSON file from the source tree. If the file can't be opened the text stays empty, and
// parsing an empty text throws, so a missing fixture fails the test instead of passing as an empty
// inbox.
Json Fixture(const std::string& name) {
    std::ifstream in(std::string(BATTLE_SOURCE_DIR) + "/tests/game/screens/menu/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

std::shared_ptr<CatalogItemDef> Item(const std::string& id, ItemType type) {
    auto item = std::make_shared<CatalogItemDef>();
    item->ItemId = id;
    item->Type = type;
    item->DisplayName = "name of " + id;
    return item;
}

std::shared_ptr<BundleItemDef> Bundle(const std::string& id, BundleItemDef::Entries entries) {
    auto bundle = std::make_shared<BundleItemDef>();
    bundle->ItemId = id;
    bundle->Type = ItemType::Bundle;
    bundle->Contents = std::move(entries);
    return bundle;
}

// Builds a complete inbox page from hand-made templates and runs the real service against scripted
// cloud functions. What leaves the page ends up in synced, errors and badges, where the tests read
// it back.
class InboxPageTest : public BackendTest {
protected:
    // The order matters: master data, catalog and cloud functions are in place before the service
    // starts, and the service gets some frames to fetch its messages before the page is built and
    // loaded.
    InboxPageTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterMenuPageTypes(platform::TypeRegistry::instance());
        MasterDataStore::ResetInstance();
        InboxMessageRow row;
        row.id = "note";
        row.textA = "Title";
        row.textB = "Body";
        row.kind = "Reward";
        MasterDataStore::Instance().InboxMessages.Set("note", std::make_shared<InboxMessageDefinition>(row));
        ModelDialogs::SetOpeners([](const std::string&, std::function<void()>) {}, nullptr);
        SystemDialog::Reset();
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { errors.push_back(box.message); });
        // The store is process-wide state, so the previous one is kept here and handed back by the
        // destructor; otherwise later tests would see this small catalog.
        savedUserData = std::move(ApiService::Instance().UserData);
        ApiService::Instance().UserData = std::make_unique<UserDataStore>();
        // The bundle mixes the entry kinds whose display is tested: a currency, a catalog item, a
        // result table and an item of a type that gets no view. The empty bundle has nothing to
        // show at all.
        ApiService::Instance().UserData->Catalog = std::make_shared<ItemCatalog>(ItemCatalog::Definitions{
            Item("gems", ItemType::CurrencyPack), Item("sword", ItemType::Gear), Item("odd", ItemType::Chest),
            Bundle("starter_bundle", {std::make_shared<BundleCurrencyEntry>("gd", 300),
                                      std::make_shared<BundleItemEntry>("sword"),
                                      std::make_shared<BundleResultTableEntry>("table", 2),
                                      std::make_shared<BundleItemEntry>("odd")}),
            Bundle("empty_bundle", {})});
        // The two handlers report success at once, so a claim can run through to its end without
        // granting items or reloading an inventory.
        ApiService::Instance().set_ProcessGrantedItemsHandler(
            [](const std::vector<RewardRecord>&, ApiService::GrantedCallback done, ApiService::ErrorCallback,
               const std::string&) { done(std::any(0)); });
        ApiService::Instance().set_RefreshInventoryThenWalletHandler(
            [](const std::any&, int, ApiService::DoneCallback done, ApiService::ErrorCallback) { done(); });
        // Keeps the payload of a sync call, so a test can check both how often a sync happened and
        // which message ids it carried.
        backend->Functions().Add(InboxService::kSyncFunction, [this](auto&, const Json& p) {
            synced.push_back(p);
            return Json();
        });
        // Reads claimAnswer when the call comes in, not now, so a test can set the answer just
        // before it claims.
        backend->Functions().Add(InboxService::kClaimFunction, [this](auto&, const Json&) { return claimAnswer; });
        const Json messages = Fixture("inbox_messages.json");
        // The messages are captured by value because the local variable is gone by the time the
        // service asks for them.
        backend->Functions().Add(InboxService::kFetchFunction, [messages](auto&, const Json&) { return messages; });
        service = managerObject->AddComponent<InboxService>();
        ServiceLocator::Register(service.get());
        service->Init(caller);
        tick(4);
        BuildPage();
    }
    // Undoes the changes to shared state. The dialog recorder in particular holds a pointer to
    // this fixture and must not outlive it.
    ~InboxPageTest() override {
        ApiService::Instance().set_ProcessGrantedItemsHandler(nullptr);
        ApiService::Instance().set_RefreshInventoryThenWalletHandler(nullptr);
        ApiService::Instance().UserData = std::move(savedUserData);
        ModelDialogs::SetOpeners(nullptr, nullptr);
        SystemDialog::Reset();
        MasterDataStore::ResetInstance();
    }

    // Creates a rect below the parent without keeping its world position, so the anchored position
    // given here is what places it on the page.
    static Ref<platform::RectTransform> Rect(const std::string& name, platform::Transform& parent, platform::Vector2 at,
                                            platform::Vector2 size = {120.0f, 40.0f}) {
        const Ref<platform::RectTransform> rect = GameObject::Create(name)->AddComponent<platform::RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
        return rect;
    }
    static Ref<platform::Button> MakeButton(const std::string& name, platform::Transform& parent, platform::Vector2 at) {
        const Ref<platform::RectTransform> rect = Rect(name, parent, at);
        // The image gives the button a graphic that a tap can hit.
        rect->gameObject().AddComponent<platform::Image>();
        return rect->gameObject().AddComponent<platform::Button>();
    }
    static Ref<platform::Text> MakeText(const std::string& name, platform::Transform& parent) {
        const Ref<platform::Text> text = Rect(name, parent, {0.0f, 0.0f})->gameObject().AddComponent<platform::Text>();
        // Labels lie on top of the row and the reader; as raycast targets they could take the taps
        // meant for the buttons.
        text->setRaycastTarget(false);
        return text;
    }

    // Assembles the row, list and reader templates, hands them to the screen as prefabs, then sets
    // the screen up and loads it. The fields of a template have to be filled before the screen
    // makes copies of it.
    void BuildPage() {
        const Ref<platform::RectTransform> canvas = platform::testing::PointerScene();
        const Ref<platform::RectTransform> pageRect = Rect("Inbox", *canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
        templates = GameObject::Create("Templates");
        // An inactive parent keeps the templates out of the running scene: they are neither drawn
        // nor tapped, only copied.
        templates->SetActive(false);

        // The row.
        const Ref<platform::RectTransform> rowRect = Rect("Row", templates->transform(), {0.0f, 0.0f}, {400.0f, 60.0f});
        rowRect->gameObject().AddComponent<platform::Image>();
        const Ref<InboxItemView> row = rowRect->gameObject().AddComponent<InboxItemView>();
        row->RowButton = rowRect->gameObject().AddComponent<platform::Button>();
        row->TitleText = MakeText("Title", *rowRect);
        row->SubtitleText = MakeText("Subtitle", *rowRect);
        row->DateText = MakeText("Date", *rowRect);
        // The list.
        const Ref<platform::RectTransform> listRect = Rect("List", templates->transform(), {0.0f, 0.0f}, {400.0f, 700.0f});
        const Ref<InboxListView> list = listRect->gameObject().AddComponent<InboxListView>();
        list->ContentParent = listRect.get();
        list->ItemTemplate = row;
        // The reader, over the list.
        const Ref<platform::RectTransform> readerRect = Rect("Reader", templates->transform(), {0.0f, 0.0f}, {1280.0f, 720.0f});
        const Ref<InboxMessageView> view = readerRect->gameObject().AddComponent<InboxMessageView>();
        view->TitleText = MakeText("Title", *readerRect);
        view->BodyText = MakeText("Body", *readerRect);
        view->PageText = MakeText("Page", *readerRect);
        // The positions keep the buttons apart and inside the 1280 by 720 page. This one is 120
        // wide and 40 high, so it reaches x = 560 of 640 and y = 320 of 360.
        view->CloseButton = MakeButton("CloseButton", *readerRect, {500.0f, 300.0f});
        view->ForwardButton = MakeButton("ForwardButton", *readerRect, {500.0f, -300.0f});
        view->PreviousButton = MakeButton("PreviousButton", *readerRect, {-500.0f, -300.0f});
        view->DeleteButton = MakeButton("DeleteButton", *readerRect, {0.0f, -300.0f});
        view->AttachmentRoot = &Rect("Attachments", *readerRect, {0.0f, 0.0f})->gameObject();
        view->AttachmentContainer = &view->AttachmentRoot->transform();
        const Ref<InboxAttachmentView> attachment =
            Rect("Attachment", templates->transform(), {0.0f, 0.0f})->gameObject().AddComponent<InboxAttachmentView>();
        // One view serves as all three prefabs, since the tests look only at the text a view
        // reports and not at which prefab it came from.
        view->CurrencyPrefab = attachment;
        view->GearPrefab = attachment;
        view->EntryPrefab = attachment;
        const Ref<InboxReader> reader = readerRect->gameObject().AddComponent<InboxReader>();
        reader->View = view;

        screen = pageRect->gameObject().AddComponent<InboxScreen>();
        screen->Container = pageRect.get();
        screen->ListPrefab = list;
        screen->ReaderPrefab = reader;
        // Set before the first load, so that the badge of that load is recorded too.
        screen->BadgeCallback = [this](const std::string& text) { badges.push_back(text); };
        screen->Setup();
        screen->Reload();
        Settle();
    }
    // Runs frames until the list has filled and a reader, if open, has shown its message; rows stacked
    // down from the top so each takes its own taps.
    void Settle() {
        // A fixed number of frames, as there is no single signal for both the list and the reader
        // being finished.
        for (int i = 0; i < 6; ++i) tick();
        // Rows are 60 high and placed 70 apart, which leaves a gap of 10: five rows end up at 300,
        // 230, 160, 90 and 20. This is repeated after a tap because a reload can bring new rows.
        float y = 300.0f;
        for (const Ref<InboxItemView>& item : screen->List->Items()) {
            if (auto* rect = dynamic_cast<platform::RectTransform*>(&item->transform())) rect->setAnchoredPosition({0.0f, y});
            y -= 70.0f;
        }
    }
    std::string RowPath(int index) const { return platform::UiDriver::PathOf(screen->List->ItemAt(index)->gameObject()); }
    // Needs an open reader, as the path starts at its object; the tests assert that one is there
    // or have just opened it.
    std::string ReaderPath(const char* button) const {
        return platform::UiDriver::PathOf(screen->Reader->gameObject()) + "/" + button;
    }
    platform::UiDriverResult TapRow(int index) {
        // The path is looked up for this tap only, since rows may be replaced when the list
        // reloads. The result is that of the tap itself, taken before the frames that settle the
        // page.
        const std::string path = RowPath(index);
        const platform::UiDriverResult result = driver.Tap(path);
        Settle();
        return result;
    }
    platform::UiDriverResult TapReader(const char* button) {
        const platform::UiDriverResult result = driver.Tap(ReaderPath(button));
        Settle();
        return result;
    }
    // Indexes the service's own list, which keeps deleted messages. After the first one is
    // deleted, Message(1) is still the second message although the reader shows it as 1/4.
    const std::shared_ptr<InboxMessageModel>& Message(int index) const { return service->get_Messages()[index]; }
    // Collects the texts in spawn order, so a comparison also checks the order in which
    // attachments appear.
    std::vector<std::string> SpawnedAttachments() const {
        std::vector<std::string> shown;
        for (const auto& view : screen->Reader->View->Spawned) {
            shown.push_back(view->get_Shown());
        }
        return shown;
    }

    CloudScriptCaller caller;
    std::unique_ptr<UserDataStore> savedUserData;
    Ref<InboxService> service;
    Ref<GameObject> templates;
    Ref<InboxScreen> screen;
    Json claimAnswer;
    std::vector<Json> synced;
    std::vector<std::string> errors;
    std::vector<std::string> badges;
    platform::UiDriver driver{[this] { tick(); }};
};

TEST_F(InboxPageTest, TheListShowsTheMessagesInOrderAndTheBadgeCountsTheUnreadOnes) {
    ASSERT_EQ(screen->List->get_Count(), 5);
    EXPECT_EQ(screen->List->ItemAt(0)->TitleText->text(), "Title");
    // The first message comes in as already read and is greyed; the second is unread and keeps
    // full brightness.
    EXPECT_EQ(screen->List->ItemAt(0)->TitleText->color().r, InboxItemView::kReadGrey);
    EXPECT_EQ(screen->List->ItemAt(1)->TitleText->color().r, 1.0f);
    ASSERT_FALSE(badges.empty());
    // Five messages with one read leave four unread.
    EXPECT_EQ(badges.back(), "4");
    for (const auto& message : service->get_Messages()) message->MarkRead();
    screen->Reload();
    Settle();
    // With nothing unread the badge text is empty, not "0".
    EXPECT_EQ(badges.back(), "");
}

TEST_F(InboxPageTest, AMessageWithAttachmentsStaysUnreadAndUndeletableUntilItsClaim) {
    ASSERT_EQ(TapRow(1).ToString(), "done");
    ASSERT_TRUE(screen->Reader);
    EXPECT_TRUE(screen->Reader->Ready);
    EXPECT_EQ(screen->Reader->View->PageText->text(), "2/5");
    EXPECT_EQ(SpawnedAttachments(), (std::vector<std::string>{"gems"}));
    // Opening alone does not mark this message as read, because its attachment is still unclaimed.
    EXPECT_FALSE(Message(1)->get_IsRead());
    EXPECT_FALSE(screen->Reader->View->DeleteButton->interactable());
    // The result is not asserted, since the button is disabled; what counts is that the message
    // survives the tap.
    TapReader("DeleteButton");
    EXPECT_FALSE(Message(1)->get_IsDeleted());

    claimAnswer = Json::array({{{"ItemInstanceId", "i1"}, {"ItemId", "gems"}, {"ItemClass", "currency"}}});
    screen->Reader->Claim();
    Settle();
    EXPECT_TRUE(Message(1)->get_IsRead());
    EXPECT_TRUE(screen->Reader->View->DeleteButton->interactable());
    ASSERT_EQ(synced.size(), 1u);
    // m1 was read from the start and m2 became read through the claim, so the sync lists both, not
    // just the change.
    EXPECT_EQ(synced[0][InboxService::kReadKey], (Json::array({"m1", "m2"})));
}

TEST_F(InboxPageTest, AFailedClaimShowsTheErrorAndKeepsTheMessageUnread) {
    ASSERT_EQ(TapRow(1).ToString(), "done");
    // A null answer stands for a failed claim. It must give one error, leave the reader usable and
    // send no sync.
    claimAnswer = Json();
    screen->Reader->Claim();
    Settle();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(Message(1)->get_IsRead());
    EXPECT_TRUE(screen->Reader->Ready);
    EXPECT_TRUE(synced.empty());
}

TEST_F(InboxPageTest, DeletingInTheMiddleShowsTheSuccessorAndDeletingTheLastClosesAndSyncs) {
    ASSERT_EQ(TapRow(0).ToString(), "done");
    ASSERT_EQ(TapReader("DeleteButton").ToString(), "done");
    EXPECT_TRUE(Message(0)->get_IsDeleted());
    ASSERT_TRUE(screen->Reader);
    EXPECT_EQ(screen->Reader->Current, Message(1));
    // Five messages less one leave four, and the successor moves up into the first position.
    EXPECT_EQ(screen->Reader->View->PageText->text(), "1/4");
    // A deletion is not sent while the reader stays open; it waits for the close.
    EXPECT_TRUE(synced.empty());

    // The last one: read it by paging there, then delete it.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(TapReader("ForwardButton").ToString(), "done");
    EXPECT_EQ(screen->Reader->Current, Message(4));
    EXPECT_FALSE(screen->Reader->View->ForwardButton->interactable());
    // An unread message can't be deleted while its attachments are unclaimed, so it is marked
    // directly, and Show runs again to bring the delete button up to date.
    Message(4)->MarkRead();
    screen->Reader->Show();
    Settle();
    ASSERT_EQ(TapReader("DeleteButton").ToString(), "done");
    EXPECT_FALSE(screen->Reader);
    ASSERT_EQ(synced.size(), 1u);
    // One sync carries both deletions, the one made earlier and the one that closed the reader.
    EXPECT_EQ(synced[0][InboxService::kDeletedKey], (Json::array({"m1", "m5"})));
    // The page reloaded when the reader closed.
    EXPECT_EQ(screen->List->get_Count(), 3);
}

TEST_F(InboxPageTest, TheCloseButtonSyncsAndAReaderOpenedPastTheEndClosesWithoutSyncing) {
    ASSERT_EQ(TapRow(0).ToString(), "done");
    ASSERT_EQ(TapReader("CloseButton").ToString(), "done");
    EXPECT_FALSE(screen->Reader);
    EXPECT_EQ(synced.size(), 1u);

    const Ref<InboxReader> reader = platform::Object::Instantiate(screen->ReaderPrefab, &screen->transform(), false);
    int closed = 0;
    // The five messages have indexes 0 to 4, so 5 is the first one past the end. The reader must
    // report its close exactly once and remove itself, with no second sync.
    reader->Setup(screen->MessageList, 5, [&] { ++closed; });
    tick();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(reader);
    EXPECT_EQ(synced.size(), 1u);
}

TEST_F(InboxPageTest, BundlesAndPayloadsOutsideTheCatalogStillCompleteTheDisplay) {
    // Pairs a row with the texts its attachments must show. In the bundle, "gd" turns into "GD",
    // the table entry gives one code despite its count of 2, and "odd" gives nothing, so four
    // entries make three views.
    struct Case {
        int row;
        std::vector<std::string> shown;
    };
    // The bundle: the upper-cased currency, the gear item, the fixed code of a table entry; a chest has
    // no attachment view.
    for (const Case& c : {Case{2, {"GD", "sword", MenuPageNames::kNoItemCode}}, Case{3, {}}, Case{4, {}}}) {
        SCOPED_TRACE(c.row);
        ASSERT_EQ(TapRow(c.row).ToString(), "done");
        ASSERT_TRUE(screen->Reader);
        // Must hold even when no view was spawned, or a reader with nothing to display would never
        // become ready.
        EXPECT_TRUE(screen->Reader->Ready);
        EXPECT_EQ(SpawnedAttachments(), c.shown);
        EXPECT_FALSE(Message(c.row)->get_IsRead());
        // The reader covers the whole page, so it has to close before the next row can be tapped.
        ASSERT_EQ(TapReader("CloseButton").ToString(), "done");
    }
}

}  // namespace
