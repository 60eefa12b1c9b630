// The rank-up dialog's reward preview: the newest inbox message's item expanded into entries.
#include "game/debug/views/reward_preview_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/bundle_entry.h"
#include "game/data/bundle_item_def.h"
#include "game/data/catalog_item_def.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/currency_item_def.h"
#include "game/data/inbox_message_model.h"
#include "game/data/master_data_store.h"
#include "game/debug/views/debug_view_types.h"
#include "game/services/inbox_service.h"
#include "game/ui/ui_types.h"
#include "platform/core/type_registry.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::LogType;
using platform::Ref;
using platform::testing::LogCapture;

// Sets just the id and type; items that carry an amount or contents come from the two helpers
// below.
std::shared_ptr<CatalogItemDef> Item(const std::string& id, ItemType type) {
    auto item = std::make_shared<CatalogItemDef>();
    item->ItemId = id;
    item->Type = type;
    return item;
}

std::shared_ptr<CurrencyItemDef> Currency(const std::string& id, int amount) {
    auto item = std::make_shared<CurrencyItemDef>();
    item->ItemId = id;
    item->Type = ItemType::CurrencyPack;
    item->Amount = amount;
    return item;
}

std::shared_ptr<BundleItemDef> Bundle(const std::string& id, std::vector<std::shared_ptr<BundleEntry>> contents) {
    auto bundle = std::make_shared<BundleItemDef>();
    bundle->ItemId = id;
    bundle->Type = ItemType::Bundle;
    // Entries go in by argument order, which the bundle tests rely on in their expected lists. The
    // vector was taken by value, so moving the pointers out of it leaves the caller's own vector
    // alone.
    for (auto& entry : contents) bundle->AddEntry(std::move(entry));
    return bundle;
}

std::shared_ptr<InboxMessageModel> Message(const std::string& itemId, bool read) {
    auto message = std::make_shared<InboxMessageModel>();
    message->IsRead = read;
    // A payload is attached only to an unread message with an item id. Message("fighter", true)
    // therefore differs from a claimable message in two ways: it is marked read and it has nothing
    // pending.
    if (!itemId.empty() && !read) {
        message->Payload = InboxPayload{itemId, 1, 0};
        message->HasPendingPayload = true;
    }
    return message;
}

class RewardPreviewTest : public platform::testing::RuntimeTest {
protected:
    RewardPreviewTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterDebugViewTypes(platform::TypeRegistry::instance());
        // The store is one shared instance, so it is emptied before the rows go in; otherwise rows
        // from an earlier test could satisfy a lookup that should fail.
        MasterDataStore::ResetInstance();
        // Only these four ids get a master row. An item can still be in the user's catalog without
        // one, which is how the tests below get "unknown" and "nowhere" to fail.
        for (const char* id : {"fighter", "gems", "gold", "shard"}) {
            auto row = std::make_shared<CatalogItemDefinition>(id);
            row->IconName = std::string("icon_") + id;
            MasterDataStore::Instance().CatalogItems.Set(id, row);
        }
        userData.Catalog = std::make_shared<ItemCatalog>();
        const Ref<GameObject> object = GameObject::Create("RankUp");
        inbox = object->AddComponent<InboxService>();
        view = object->AddComponent<RewardPreviewView>();
        view->Inbox = inbox.get();
        // The view is handed the address of a fixture member, so userData has to stay in place for
        // as long as the view is refreshed.
        view->UserData = &userData;
    }
    ~RewardPreviewTest() override { MasterDataStore::ResetInstance(); }

    // Replaces the definitions inside the catalog that userData already holds. The tests follow it
    // with Refresh or SetCount, which is when the entries are built again.
    void SetCatalog(ItemCatalog::Definitions items) { userData.Catalog->SetItems(std::move(items)); }

    // Flattens each entry to "name amount", such as "gems 250", so one vector comparison checks
    // names, amounts and order together.
    std::vector<std::string> Entries() const {
        std::vector<std::string> shown;
        for (const auto& entry : view->get_Entries())
            shown.push_back(entry->get_Name() + " " + std::to_string(entry->get_Amount()));
        return shown;
    }

    UserDataStore userData;
    Ref<InboxService> inbox;
    Ref<RewardPreviewView> view;
};

TEST_F(RewardPreviewTest, ANewestMessageWithoutClaimableItemClearsTheEntriesAndKeepsTheList) {
    // An inactive list fills at once.
    const Ref<GameObject> listObject = GameObject::Create("List");
    listObject->SetActive(false);
    view->List = listObject->AddComponent<IconAmountListView>();
    view->List->ItemTemplate = GameObject::Create("Item")->AddComponent<RewardItemView>();
    view->CountText = GameObject::Create("Count")->AddComponent<platform::Text>();
    SetCatalog({Item("fighter", ItemType::Fighter)});
    inbox->get_Messages().push_back(Message("fighter", false));
    // SetCount does two jobs here: it writes the text and fills the entries, as no Refresh has
    // been called yet. The count is separate from the reward, so the entry still reads "fighter 1"
    // and not 3.
    view->SetCount(3);
    EXPECT_EQ(view->CountText->text(), "3");
    ASSERT_EQ(Entries(), (std::vector<std::string>{"fighter 1"}));
    ASSERT_EQ(view->List->get_Count(), 1);

    struct Case {
        const char* name;
        std::shared_ptr<InboxMessageModel> newest;
    };
    for (const Case& c : {Case{"read", Message("fighter", true)}, Case{"no item", Message("", false)},
                          Case{"empty inbox", nullptr}}) {
        SCOPED_TRACE(c.name);
        // Every case first shows a claimable message again. Without this the second and third
        // cases would start with entries already empty, and the check for clearing would pass even
        // if Refresh did nothing.
        inbox->get_Messages().clear();
        inbox->get_Messages().push_back(Message("fighter", false));
        view->Refresh();
        inbox->get_Messages().clear();
        // The null case adds no message at all, so the view is refreshed against an empty inbox.
        if (c.newest) inbox->get_Messages().push_back(c.newest);
        view->Refresh();
        EXPECT_TRUE(view->get_Entries().empty());
        // The entries are gone but the list widget still holds its one row: clearing does not
        // reach the list.
        EXPECT_EQ(view->List->get_Count(), 1);
    }
}

TEST_F(RewardPreviewTest, EntriesFollowTheItemType) {
    struct Case {
        std::shared_ptr<CatalogItemDef> item;
        std::vector<std::string> entries;
        std::size_t warnings;
    };
    // Each row gives an item, its expected entries and its expected warnings. The Chest row has a
    // master row for "fighter" and still yields nothing, so its type is what stops it; the last
    // row has a good type but no master row. The Boost row shows a fixed name in place of its id,
    // and "whatever" needs no master row for that.
    const std::vector<Case> cases = {
        {Item("fighter", ItemType::Fighter), {"fighter 1"}, 0},
        {Item("shard", ItemType::FighterShard), {"shard 1"}, 0},
        {Currency("gems", 250), {"gems 250"}, 0},
        {Item("whatever", ItemType::Boost), {std::string(RewardPreviewView::kFixedEntryName) + " 1"}, 0},
        {Item("fighter", ItemType::Chest), {}, 1},
        {Item("unknown", ItemType::Fighter), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->ItemId + " " + std::to_string(static_cast<int>(c.item->Type)));
        SetCatalog({c.item});
        inbox->get_Messages().assign({Message(c.item->ItemId, false)});
        // Created anew in each pass, so warnings from one row are not counted in the next.
        LogCapture log;
        view->Refresh();
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(log.count(LogType::Warning), c.warnings);
    }
}

TEST_F(RewardPreviewTest, ABundleInABundleListsTheInnerItemsAndCurrencies) {
    // Expansion goes depth first and in place. "outer" gives gems 5, then "inner" is opened and
    // gives fighter 1 and gold 40, and only then comes "nowhere". That last entry is skipped
    // without dropping the ones before it.
    SetCatalog({Item("fighter", ItemType::Fighter),
                Bundle("inner", {std::make_shared<BundleItemEntry>("fighter"),
                                 std::make_shared<BundleCurrencyEntry>("gold", 40)}),
                Bundle("outer", {std::make_shared<BundleCurrencyEntry>("gems", 5),
                                 std::make_shared<BundleItemEntry>("inner"),
                                 std::make_shared<BundleCurrencyEntry>("nowhere", 9)})});
    inbox->get_Messages().assign({Message("outer", false)});
    LogCapture log;
    view->Refresh();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"gems 5", "fighter 1", "gold 40"}));
    // The currency without a master catalog row is left out with a warning.
    EXPECT_EQ(log.count(LogType::Warning), 1u);
}

TEST_F(RewardPreviewTest, ABundleThatContainsItselfEndsWithOneWarning) {
    // The path is loop, other, loop. The first visit lists gold 1, "other" adds nothing of its
    // own, and the second visit to "loop" is refused with the warning. Had it been opened again,
    // gold 1 would appear twice.
    SetCatalog({Bundle("loop", {std::make_shared<BundleCurrencyEntry>("gold", 1),
                                std::make_shared<BundleItemEntry>("other")}),
                Bundle("other", {std::make_shared<BundleItemEntry>("loop")})});
    inbox->get_Messages().assign({Message("loop", false)});
    LogCapture log;
    view->Refresh();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"gold 1"}));
    EXPECT_EQ(log.count(LogType::Warning), 1u);
}

TEST_F(RewardPreviewTest, NestingDeeperThanTheCapStopsWithAWarning) {
    ItemCatalog::Definitions items;
    // Two bundles more than the cap: one to be refused, and one behind it that must never be
    // reached. With a cap of 4 this makes b0 to b5; four entries are listed, b4 brings the warning
    // and b5 stays unopened.
    const int depth = RewardPreviewView::kMaxBundleDepth + 2;
    for (int i = 0; i < depth; ++i) {
        std::vector<std::shared_ptr<BundleEntry>> contents{std::make_shared<BundleCurrencyEntry>("gold", i)};
        // The last bundle has no link, so the chain ends by itself and no id is left dangling to
        // cause a second warning.
        if (i + 1 < depth) contents.push_back(std::make_shared<BundleItemEntry>("b" + std::to_string(i + 1)));
        items.push_back(Bundle("b" + std::to_string(i), std::move(contents)));
    }
    SetCatalog(std::move(items));
    inbox->get_Messages().assign({Message("b0", false)});
    LogCapture log;
    view->Refresh();
    // Each opened bundle adds one gold entry, so the size counts the levels opened. Entries of the
    // same currency are kept apart, not summed.
    EXPECT_EQ(view->get_Entries().size(), static_cast<std::size_t>(RewardPreviewView::kMaxBundleDepth));
    EXPECT_EQ(log.count(LogType::Warning), 1u);
}

}  // namespace
