// The registration step's order: the locator after step 11 lists the scene services in the table's order,
// the analytics pair only online or on the alternate entry, and the online initialisations only online.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/backend/playfab/account_service.h"
#include "game/backend/services/fighter_level_service.h"
#include "game/data/app_settings.h"
#include "game/data/i_account_service.h"
#include "platform/core/behaviour.h"
#include "tests/game/boot/boot_chain_fixture.h"

namespace {

const std::vector<std::string> kStepElevenOrder = {
    "SceneTransitionService", "ResourceCache",    "TypedObjectRegistry", "StoryService",
    "LiveEventService",       "ChallengeService", "MemberListService",   "ServerApiFacade",
    "HomeFooterMenu",         "TeamService",      "BattleDataService",   "AchievementService",
    "GameCenterService",      "MainDataService",  "ApiService",          "FighterPreviewService",
    "ServerKeyValueStore",    "NodeTreeService",  "FighterLevelService", "ItemUseFacade",
    "FighterAutoService",     "InboxService",     "GameManager"};
const std::vector<std::string> kAnalyticsPair = {"AnalyticsBootstrap", "AttributionStarter"};

struct RegistrationCase {
    const char* name;
    bool offline;
    bool alternateEntry;
    bool analytics;    // 11.24 and 11.25 registered
    bool initialised;  // the online initialisations ran
};

class ServiceRegistrationTest : public BootChainTest, public ::testing::WithParamInterface<RegistrationCase> {
protected:
    // The registered names of the table, in registration order, from step 11's first on.
    std::vector<std::string> TableNames() const {
        const std::vector<std::string> all = ServiceLocator::TypeNames();
        std::set<std::string> wanted(kStepElevenOrder.begin(), kStepElevenOrder.end());
        wanted.insert(kAnalyticsPair.begin(), kAnalyticsPair.end());
        std::vector<std::string> names;
        for (const std::string& name : all)
            if (wanted.count(name)) names.push_back(name);
        return names;
    }
};

TEST_P(ServiceRegistrationTest, TheLocatorAfterStepElevenFollowsTheTable) {
    StartBoot(GetParam().offline, GetParam().alternateEntry);
    Run([this] { return Reached(12); });
    ASSERT_TRUE(Reached(12));
    std::vector<std::string> expected = kStepElevenOrder;
    if (GetParam().analytics) expected.insert(expected.end(), kAnalyticsPair.begin(), kAnalyticsPair.end());
    EXPECT_EQ(TableNames(), expected);
    // 11.19 and 11.20 next to each other: one level service, the item facade added after it.
    const std::vector<std::string> all = ServiceLocator::TypeNames();
    const auto level = std::find(all.begin(), all.end(), "FighterLevelService");
    ASSERT_NE(level, all.end());
    EXPECT_EQ(*(level + 1), "ItemUseFacade");
    EXPECT_EQ(std::count(all.begin(), all.end(), "FighterLevelService"), 1);
    // Its Init (item 8) keeps the transport.
    EXPECT_EQ(FighterLevelService::Instance().Transport != nullptr, GetParam().initialised);
}

INSTANTIATE_TEST_SUITE_P(Runs, ServiceRegistrationTest,
                         ::testing::Values(RegistrationCase{"online", false, false, true, true},
                                           RegistrationCase{"offline", true, false, false, false},
                                           RegistrationCase{"offline_alternate_entry", true, true, true,
                                                            false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lookup through a base class or an interface answers the earliest registered object that fits.
TEST_F(BootChainTest, ALookupByBaseOrInterfaceAnswersTheEarliestImplementer) {
    StartBoot(false);
    Run([this] { return Reached(12); });
    ASSERT_TRUE(Reached(12));
    EXPECT_EQ(ServiceLocator::Find<platform::Behaviour>(), ServiceLocator::Find<AppSettings>());
    EXPECT_EQ(ServiceLocator::TypeNames().front(), "AppSettings");
    EXPECT_EQ(dynamic_cast<AccountService*>(ServiceLocator::Find<IAccountService>()),
              ServiceLocator::Find<AccountService>());
}

}  // namespace
