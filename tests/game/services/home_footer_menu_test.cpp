// The home footer's badges: what each counts, and how a missing service or menu is met.
#include "game/ui/home/home_footer_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/counted_items.h"
#include "game/data/catalog_item_def.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/service_locator.h"
#include "game/services/inbox_service.h"
#include "game/ui/home/footer_tab_attachment.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/game/fighter_items.h"
#include "tests/platform/core/log_capture.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::GameObject;
using platform::Ref;

// Only 1001 is ever added to the player's units; 1002 stays unowned, so the two ids pick the two
// counting rules for fighter items.
constexpr int kOwnedFighter = 1001;
constexpr int kLockedFighter = 1002;

// Builds a menu on its own game object, with player data and master data made by hand, so a test
// only has to register a tab and look at the badge it passed in.
class HomeFooterMenuTest : public BackendTest {
protected:
    HomeFooterMenuTest() {
        // The store is shared by the whole process, so rows from an earlier test would still be in
        // it; the destructor resets it again for the next one.
        MasterDataStore::ResetInstance();
        MasterDataStore& store = MasterDataStore::Instance();
        // Both fighter rows name rarity 1, so that rarity goes in first and is there whenever it
        // is looked up.
        RarityRow rarity;
        rarity.rarity = 1;
        store.Rarities.Set(1, std::make_shared<RarityDefinition>(rarity));
        for (const int id : {kOwnedFighter, kLockedFighter}) {
            FighterRow row;
            row.id = id;
            row.rarity = 1;
            row.baseHp = 100;
            store.Fighters.Set(id, std::make_shared<FighterDefinition>(row));
        }
        // The inbox records used below name "note" as their metadata. An inbox message whose
        // definition is unknown is not loaded, so without this row the unread count could not
        // reach 3.
        InboxMessageRow note;
        note.id = "note";
        note.kind = "Reward";
        store.InboxMessages.Set("note", std::make_shared<InboxMessageDefinition>(note));
        // The openers are static too: a dialog asked for during a test opens nothing, and the
        // destructor puts null back.
        ModelDialogs::SetOpeners([](const std::string&, std::function<void()>) {}, nullptr);
        userData = std::make_unique<UserDataStore>();
        menu = GameObject::Create("Footer")->AddComponent<HomeFooterMenu>();
        // The menu gets a plain pointer while the fixture keeps ownership. It is set before any
        // tab is registered, because the fighter item badge counts from this data.
        menu->UserData = userData.get();
        ServiceLocator::Register(menu);
    }
    ~HomeFooterMenuTest() override {
        ModelDialogs::SetOpeners(nullptr, nullptr);
        MasterDataStore::ResetInstance();
    }

    // The text sits on a child object, not on the badge itself. The starting text doubles as a
    // marker: if "2", "4" or "7" is still there afterwards, the menu did not write to the badge.
    static Ref<GameObject> Badge(const std::string& text) {
        const Ref<GameObject> badge = GameObject::Create("Badge");
        const Ref<GameObject> label = GameObject::Create("Count");
        label->transform().SetParent(&badge->transform());
        label->AddComponent<platform::Text>()->setText(text);
        return badge;
    }
    // The component found is used at once, so the badge must have a Text at or below it, as those
    // from Badge() do.
    static std::string TextOf(const Ref<GameObject>& badge) {
        return badge->GetComponentInChildren<platform::Text>(true)->text();
    }
    static std::shared_ptr<FighterItemModel> Shards(int fighterId, int amount, int required) {
        return fighter_items::Shards(fighterId, amount, required);
    }

    std::unique_ptr<UserDataStore> userData;
    Ref<HomeFooterMenu> menu;
};

// Covers both moments at which the badge has to be right: straight after registration, and after
// the messages change.
TEST_F(HomeFooterMenuTest, TheInboxBadgeShowsTheUnreadCountAndHidesAtZero) {
    const Json record = {{"metadataId", "note"}, {"creationDate", 1000}, {"isRead", false}, {"payload", nullptr}};
    Json answer;
    // One record is copied three times and only the instance id differs, which gives three
    // separate unread messages.
    for (const char* id : {"1", "2", "3"}) {
        answer[id] = record;
        answer[id]["instanceId"] = id;
    }
    backend->Functions().Add(InboxService::kFetchFunction, [answer](auto&, const Json&) { return answer; });
    CloudScriptCaller caller;
    const Ref<InboxService> inbox = managerObject->AddComponent<InboxService>();
    ServiceLocator::Register(inbox);
    inbox->Init(caller);
    // The fetch started by Init is answered over the following ticks. The assertion then stops the
    // test if the list did not load, so a later failure points at the badge and not at the inbox.
    tick(4);
    ASSERT_EQ(inbox->GetUnreadCount(), 3);

    // The badge starts with empty text, so the "3" can only come from the registration.
    const Ref<GameObject> badge = Badge("");
    menu->RegisterTab(HomeFooterMenu::kInboxTab, *badge);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(TextOf(badge), "3");

    // All three messages become read, then the test raises the change signal itself. The count is
    // now 0, and the badge must be hidden rather than show "0".
    for (const auto& message : inbox->get_Messages()) message->MarkRead();
    inbox->get_MessagesChanged().set_Value(true);
    EXPECT_FALSE(badge->activeSelf());
}

// One stack of shards and the number the badge should show for it; a counted value of 0 means the
// badge is hidden.
struct FighterItemCase {
    const char* name;
    int fighterId;
    int amount;
    int required;
    int counted;
};

class FighterItemCount : public HomeFooterMenuTest, public ::testing::WithParamInterface<FighterItemCase> {};

// The owned fighter counts every shard, so 5 of 10 shows 5. The other counts as a single item once
// the amount reaches the requirement: 3 of 10 gives 0, and 10 of 10 gives 1, not 10.
TEST_P(FighterItemCount, OwnedFightersCountTheirAmountOthersOnceTheyCanUnlock) {
    userData->Units.Add(std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(kOwnedFighter),
                                                         OwnedUnitModel::Own));
    const FighterItemCase& c = GetParam();
    const Ref<GameObject> badge = Badge("");
    menu->RegisterTab(HomeFooterMenu::kFighterItemsTab, *badge);
    // The shards arrive after the tab was registered, so the badge has to follow changes to the
    // collection and not just read it once.
    userData->FighterItems.Add(Shards(c.fighterId, c.amount, c.required));
    EXPECT_EQ(badge->activeSelf(), c.counted != 0);
    // The text is compared only when the badge is shown; what a hidden badge says is left open.
    if (c.counted != 0) {
        EXPECT_EQ(TextOf(badge), std::to_string(c.counted));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Footer, FighterItemCount,
    ::testing::Values(FighterItemCase{"owned", kOwnedFighter, 5, 10, 5},
                      FighterItemCase{"short_of_the_unlock", kLockedFighter, 3, 10, 0},
                      FighterItemCase{"enough_to_unlock", kLockedFighter, 10, 10, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Tab 3 is accepted and listed, but nothing counts for it, so the badge stays visible with the
// text it came with.
TEST_F(HomeFooterMenuTest, TabThreeKeepsItsBadgeUnboundAndATabGoesInOnce) {
    const Ref<GameObject> badge = Badge("7");
    menu->RegisterTab(3, *badge);
    EXPECT_EQ(menu->get_Tabs().count(3), 1u);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(TextOf(badge), "7");
    // A second badge for an index already taken is refused, even though the badge itself is new.
    // The next line uses the free index 4, so there the lack of a Text is what throws.
    EXPECT_THROW(menu->RegisterTab(3, *Badge("")), std::invalid_argument);
    EXPECT_THROW(menu->RegisterTab(4, *GameObject::Create("NoText")), std::invalid_argument);
}

TEST_F(HomeFooterMenuTest, AMissingServiceIsLoggedAndTheBadgeLeftAsItWas) {
    platform::testing::LogCapture log;
    // No achievement service is registered, and the inbox was never initialised.
    const Ref<GameObject> achievements = Badge("2");
    menu->RegisterTab(HomeFooterMenu::kAchievementsTab, *achievements);
    // This service is registered but Init is never called, a different case from the achievement
    // service, which the locator does not hold at all.
    const Ref<InboxService> inbox = managerObject->AddComponent<InboxService>();
    ServiceLocator::Register(inbox);
    const Ref<GameObject> messages = Badge("4");
    menu->RegisterTab(HomeFooterMenu::kInboxTab, *messages);

    // Exactly one error per tab: registering goes on without an exception, and each badge keeps
    // its own text.
    EXPECT_EQ(log.count(platform::LogType::Error), 2u);
    EXPECT_TRUE(log.contains("achievement service"));
    EXPECT_TRUE(log.contains("inbox service"));
    EXPECT_TRUE(achievements->activeSelf());
    EXPECT_EQ(TextOf(achievements), "2");
    EXPECT_EQ(TextOf(messages), "4");
}

TEST_F(HomeFooterMenuTest, AnAttachmentWithoutAMenuLogsAndAddsNoBadge) {
    platform::testing::LogCapture log;
    // The fixture registered a menu, so it has to leave the locator and be destroyed before the
    // button is made.
    ServiceLocator::Clear();
    platform::Object::DestroyImmediate(menu);
    const Ref<GameObject> button = GameObject::Create("Tab5");
    button->AddComponent<FooterTabAttachment>()->Tab = 5;
    // The tick lets the component's frame callbacks run before the checks. A child count of 0 then
    // shows that no badge was built under the button.
    tick();
    EXPECT_TRUE(log.contains(FooterTabAttachment::kNoMenu));
    EXPECT_EQ(button->transform().childCount(), 0);
}

}  // namespace
