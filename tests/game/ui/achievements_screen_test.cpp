// The achievements list and screen: sections by type, the section hook, reward look-ups and claiming.
#include "game/ui/achievements/achievements_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/catalog_item_row.h"
#include "game/data/master_data_store.h"
#include "game/framework/message_hub.h"
#include "game/ui/achievements/achievement_list_view.h"
#include "game/ui/achievements/achievement_type_label_view.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using Records = AchievementListView::Records;

// Stands in for the plain list so that the protected section hook can be observed; it keeps the
// arguments of each call in call order.
class SectionList : public AchievementListView {
public:
    struct Call {
        std::shared_ptr<AchievementProgress> record;
        int position;
    };
    std::vector<Call> calls;

protected:
    void OnSection(GameObject*, const std::shared_ptr<AchievementProgress>& record, int position) override {
        calls.push_back({record, position});
    }
};

// Builds the registry, a one-item catalog and the parts that List() needs. The catalog, the hub
// and the dialog are global, so they are reset both before and after each test to keep one test's
// state from reaching the next.
class AchievementsTest : public platform::testing::RuntimeTest {
protected:
    AchievementsTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        // The test's own list type has to be registered as well, since List() adds it as a
        // component just like the real one.
        registry.add<SectionList>("SectionList").base<BaseBehaviour>();
        MasterDataStore::ResetInstance();
        MessageHub::Cleanup();
        SystemDialog::Reset();
        // The recorder captures this fixture and turns each dialog into its message, which lets a
        // test count the errors shown. The destructor resets the dialog before the fixture's
        // members go away.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { errors.push_back(box.message); });
        CatalogItemRow reward;
        reward.itemId = "gems_10";
        reward.iconName = "icon_gems";
        reward.amount = 10;
        // The any_cast must name exactly the type that ToDefinition stores; another type would
        // throw std::bad_any_cast here, before a test body runs.
        MasterDataStore::Instance().CatalogItems.Set("gems_10",
                                                     std::any_cast<std::shared_ptr<CatalogItemDefinition>>(
                                                         reward.ToDefinition()));
        const Ref<GameObject> prototype = GameObject::Create("Item");
        itemTemplate = prototype->AddComponent<AchievementListItemView>();
        holder = GameObject::Create("Lists");
        holder->SetActive(false);  // inactive lists fill at once
    }
    ~AchievementsTest() override {
        // The handler is installed by the derived fixture but cleared here. Its lambda captures
        // that fixture, so it must not stay behind in the service singleton.
        ApiService::Instance().set_ClaimAchievementRewardHandler(nullptr);
        SystemDialog::Reset();
        MessageHub::Cleanup();
        MasterDataStore::ResetInstance();
    }

    // Each call makes a separate progress object, so tests can compare records by pointer.
    // Completion is not derived from the target count here; tests that need a completed record set
    // the flag themselves.
    static std::shared_ptr<AchievementProgress> Record(const std::string& id, const char* type,
                                                       const std::string& reward = "gems_10") {
        AchievementRow row;
        row.id = id;
        row.type = type;
        row.targetCount = 5;
        row.rewardItemId = reward;
        return std::make_shared<AchievementProgress>(std::make_shared<AchievementDefinition>(row));
    }
    // Makes a ready list of either type. The object serves as its own content parent and hangs
    // under the inactive holder, and Setup runs only after the parent and the template are
    // assigned.
    template <class L>
    Ref<L> List() {
        const Ref<GameObject> object = GameObject::Create("List");
        object->transform().SetParent(&holder->transform());
        const Ref<L> list = object->AddComponent<L>();
        list->ContentParent = &object->transform();
        list->SetTemplate(itemTemplate);
        list->Setup();
        return list;
    }

    Ref<AchievementListItemView> itemTemplate;
    Ref<GameObject> holder;
    std::vector<std::string> errors;
};

TEST_F(AchievementsTest, SectionsStartWhereTheTypeChangesAndTheHookGetsTheRecordAfterEachStart) {
    const Records records = {Record("a1", "Single"), Record("a2", "Single"), Record("b1", "Counter"),
                             Record("a3", "Single")};
    const Ref<SectionList> list = List<SectionList>();
    list->SetAchievements(records, 0);
    // Sections come from comparing neighbours, not from grouping: the types run Single, Single,
    // Counter, Single, so the second run of Single opens its own section at 3.
    EXPECT_EQ(list->get_Sections(), (std::vector<int>{0, 2, 3}));
    ASSERT_EQ(list->get_Count(), 4);

    // The count below is taken after this call, so three is the total for filling and selecting
    // together, one per section start.
    list->EnsureSelection();
    ASSERT_EQ(list->calls.size(), 3u);
    // Last to first; the start on the last item view has no item after it.
    EXPECT_EQ(list->calls[0].position, 3);
    // The hook gets the record at position + 1: start 3 has none and passes null, start 2 passes
    // records[3], and start 0 passes records[1].
    EXPECT_EQ(list->calls[0].record, nullptr);
    EXPECT_EQ(list->calls[1].position, 2);
    EXPECT_EQ(list->calls[1].record, records[3]);
    EXPECT_EQ(list->calls[2].position, 0);
    EXPECT_EQ(list->calls[2].record, records[1]);

    // An empty fill must also drop the old section starts, or they would point at items that are
    // gone.
    list->SetAchievements({}, 0);
    EXPECT_TRUE(list->get_Sections().empty());
}

TEST_F(AchievementsTest, ARewardOutsideTheCatalogHasNoIconAndNoAmount) {
    const Ref<AchievementListView> list = List<AchievementListView>();
    // Both records go through the same fill; only the reward id differs, and a failed look-up must
    // leave the item usable with an empty icon name and amount 0.
    list->SetAchievements({Record("known", "Single"), Record("unknown", "Single", "missing_item")}, 0);
    const Ref<AchievementListItemView> known = list->ItemAt(0);
    const Ref<AchievementListItemView> unknown = list->ItemAt(1);
    EXPECT_EQ(known->GetIconName(), "icon_gems");
    EXPECT_EQ(known->GetRewardAmount(), 10);
    EXPECT_EQ(unknown->GetIconName(), "");
    EXPECT_EQ(unknown->GetRewardAmount(), 0);
}

TEST_F(AchievementsTest, TypeLabelsCoverTypesOneToEight) {
    EXPECT_EQ(AchievementTypeLabelView::GetTypeLabel(0), "");
    // Types count from 1 and the table from 0, so type n reads entry n - 1. Types 0 and 9 lie just
    // outside and give an empty string instead of reading past the table.
    EXPECT_EQ(AchievementTypeLabelView::GetTypeLabel(1), AchievementTypeLabelView::kTypeLabels[0]);
    EXPECT_EQ(AchievementTypeLabelView::GetTypeLabel(8), AchievementTypeLabelView::kTypeLabels[7]);
    EXPECT_EQ(AchievementTypeLabelView::GetTypeLabel(9), "");
}

// Adds a screen over a real list and replaces the claim request with a scripted answer, so a click
// can be followed through to the list without a server.
class AchievementsScreenTest : public AchievementsTest {
protected:
    AchievementsScreenTest() {
        list = List<AchievementListView>();
        const Ref<GameObject> object = GameObject::Create("Achievements");
        // The object stays inactive until ListView is assigned, so whatever runs on activation
        // already finds the list.
        object->SetActive(false);
        screen = object->AddComponent<AchievementsScreen>();
        screen->ListView = list;
        object->SetActive(true);
        screen->get_State()->set_UserData(&userData);
        ApiService::Instance().set_ClaimAchievementRewardHandler(
            [this](const std::string& id, int kind, ApiService::DoneCallback done, ApiService::ErrorCallback error) {
                // The claim is logged before it is answered, so failed claims are counted too. The
                // answer comes inside the call itself, which is why the tests can check the result
                // straight after the click.
                claims.push_back(id + " " + std::to_string(kind));
                if (failWith.empty()) {
                    done();
                } else {
                    error(failWith);
                }
            });
    }
    // Gives the ids in the order of the list's items, so comparisons cover both the filter and the
    // sorting.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const auto& item : list->Items()) ids.push_back(item->Progress()->get_Definition()->Id);
        return ids;
    }

    UserDataStore userData;
    Ref<AchievementListView> list;
    Ref<AchievementsScreen> screen;
    std::vector<std::string> claims;
    // Empty means the claim succeeds; other text is passed to the error callback as the message.
    std::string failWith;
};

TEST_F(AchievementsScreenTest, AClaimedRewardLeavesTheListAfterTheSuccessAnswerAndUnfinishedOnesSendNothing) {
    const auto done = Record("done", "Counter");
    done->set_IsCompleted(true);
    const auto open = Record("open", "Single");
    const auto claimed = Record("claimed", "Single");
    claimed->set_IsCompleted(true);
    claimed->MarkRewardClaimed();
    // Stored as done, open, claimed. The claimed record is dropped and Single comes before
    // Counter, which turns the order into open, done.
    userData.Achievements = {done, open, claimed};
    screen->RefreshList();
    // Claimed rewards are not listed; the rest by type.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"open", "done"}));

    // Item 0 is the unfinished "open" record, so the click must end before a request is made.
    screen->OnItemClicked(*list->ItemAt(0));
    EXPECT_TRUE(claims.empty());
    screen->OnItemClicked(*list->ItemAt(1));
    EXPECT_EQ(claims, (std::vector<std::string>{"done 7"}));
    EXPECT_TRUE(done->get_IsRewardClaimed());
    // RefreshList is not called again here: the success answer itself marks the record as claimed
    // and rebuilds the list.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"open"}));
}

TEST_F(AchievementsScreenTest, AClaimFailureShowsTheErrorAndKeepsTheList) {
    const auto done = Record("done", "Single");
    done->set_IsCompleted(true);
    userData.Achievements = {done};
    screen->RefreshList();
    // The handler reads failWith when the claim arrives, so it has to be set before the click.
    failWith = "server down";
    screen->OnItemClicked(*list->ItemAt(0));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(done->get_IsRewardClaimed());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"done"}));
}

}  // namespace
