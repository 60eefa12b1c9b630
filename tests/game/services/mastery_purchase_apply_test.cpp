// Applying the mastery purchase answer to a fighter: read every id first, skip what is no number, then
// replace the fighter's masteries whole; and a purchase through the local backend on an SQLite file that
// a second login still finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/services/mastery_purchase_answer.h"
#include "game/services/node_tree_service.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/platform/core/log_capture.h"
#include "tests/game/data/mastery_rows.h"

namespace {

using Ranks = std::vector<std::pair<int, int>>;

// The last argument lists the ids of the masteries this one depends on.
std::shared_ptr<MasteryDefinition> Mastery(int id, const char* target, std::vector<int> prerequisites) {
    return mastery_rows::Make(id, target, std::move(prerequisites));
}

// Master data of the backend world's masteries: groups 1 and 2 with options 3, 5, 7 and 9.
class MasteryApplyTest : public BackendTest {
protected:
    // Options 3, 5 and 7 depend on group 1 and option 9 on group 2, which itself depends on 1. Ids
    // such as 42 are left undefined on purpose for the apply test.
    MasteryApplyTest() {
        definitions = {Mastery(1, "Main", {}),    Mastery(2, "Main", {1}),   Mastery(3, "Option", {1}),
                       Mastery(5, "Option", {1}), Mastery(7, "Option", {1}), Mastery(9, "Option", {2})};
        // The same objects stay in the member list, from which the purchase test builds its node
        // tree.
        for (const auto& d : definitions) MasterDataStore::Instance().Masteries.Set(d->Id, d);
        fighter = std::make_shared<OwnedUnitModel>();
    }
    ~MasteryApplyTest() override { MasterDataStore::ResetInstance(); }

    // Returns pairs of id and rank in the order they are held, so a comparison checks the order as
    // well.
    static Ranks RanksOf(const OwnedUnitModel& unit) {
        Ranks ranks;
        for (const auto& held : unit.HeldMasteries())
            ranks.emplace_back(held->get_Definition()->Id, held->get_Count());
        return ranks;
    }

    std::vector<std::shared_ptr<MasteryDefinition>> definitions;
    std::shared_ptr<OwnedUnitModel> fighter;
};

// The applied number counts ids that read as numbers, not masteries gained: "42" is counted but
// has no definition and gives no rank, and an empty text reads as 0 with the same result. Spaces
// around a number are accepted. "5.0", "1e3" and a number too large for an int are skipped with a
// warning each.
TEST_F(MasteryApplyTest, TheAnswerReplacesTheMasteriesWholeSkippingWhatDoesNotRead) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        Ranks ranks;
        std::size_t applied;
        std::size_t warnings;
    };
    const std::vector<Case> cases{
        {"RepeatsAreRanks", {"5", "5", "7"}, {{5, 2}, {7, 1}}, 3, 0},
        {"UnknownIdIsDropped", {"5", "42", "7"}, {{5, 1}, {7, 1}}, 3, 0},
        {"NotANumberIsSkipped", {"x", "5", " 7 "}, {{5, 1}, {7, 1}}, 2, 1},
        {"AbsentTextIsZero", {"", "9"}, {{9, 1}}, 2, 0},
        {"EmptyListHoldsNothing", {}, {}, 0, 0},
        {"NothingReads", {"x", "5.0", "1e3", "99999999999"}, {}, 0, 4},
    };
    for (const Case& c : cases) {
        // Every case starts from two ranks of mastery 3. None of the answers contains 3, so any
        // rank left over would show, even where nothing could be read.
        fighter->SetMasteries({"3", "3"}, "g-1");
        // Created anew for each case, so the warnings of one case do not count in the next.
        platform::testing::LogCapture logs;
        EXPECT_EQ(MasteryPurchaseAnswer::ApplyTo(*fighter, c.ids), c.applied) << c.name;
        EXPECT_EQ(RanksOf(*fighter), c.ranks) << c.name;
        EXPECT_EQ(logs.count(platform::LogType::Warning), c.warnings) << c.name;
        // The record's guid stays the fighter's.
        EXPECT_EQ(fighter->get_MasterySource(), "g-1") << c.name;
    }
}

// The local backend on a file: bought through the node-tree service, applied, then read back after the
// backend is opened again and the player logs in a second time.
class MasteryPurchaseLoginTest : public MasteryApplyTest {
protected:
    MasteryPurchaseLoginTest() {
        // The test's name is part of the path, which keeps tests from sharing a database. Files
        // left by an earlier run are deleted first, since a purchase already stored there would
        // change the result.
        directory =
            std::filesystem::temp_directory_path() /
            ("mastery_login_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(directory);
        Open();
    }
    ~MasteryPurchaseLoginTest() override {
        service = {};
        std::filesystem::remove_all(directory);
    }
    // Opens the database file, or opens it again, and logs in. The client is pointed at the new
    // backend before the assignment destroys the old one, so it never refers to a backend that is
    // gone.
    void Open() {
        auto opened =
            std::make_unique<platform::backend::LocalBackend>(platform::backend::LocalBackendOptions{
                directory / "players.sqlite",
                std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "backend_world", 3, nullptr});
        platform::backend::BackendClient::SetCurrent(opened.get());
        backend = std::move(opened);
        LogIn();
    }
    // The tests know the fighter only by item id, so the instance id is looked up in the player's
    // rows. If there is none, the failure is recorded but the test goes on with an empty id.
    std::string Kaito() {
        for (const auto& item : backend->Database().items(backend->PlayerId()))
            if (item.ItemId == "fighter_kaito") return item.ItemInstanceId;
        ADD_FAILURE() << "no fighter_kaito";
        return {};
    }

    std::filesystem::path directory;
    CloudScriptCaller caller;
    platform::Ref<NodeTreeService> service;
};

// The fighter starts with 3 and 5 and buys option 9 of group 2 for one of its three skill points.
TEST_F(MasteryPurchaseLoginTest, ABoughtMasteryIsStillHeldAfterASecondLogin) {
    service = managerObject->AddComponent<NodeTreeService>();
    service->Build(definitions, &caller);
    const std::string instance = Kaito();
    fighter->set_Data(std::make_shared<InventoryItem>(instance));
    fighter->SetMasteries({"3", "5"}, "masteries-" + instance);
    fighter->set_SkillPoints(3);
    std::vector<std::string> errors;
    // The answer's ids replace the fighter's masteries whole, so the 3 and 5 checked below come
    // from the backend and not from the values set above.
    service->BuyMastery(
        2, 9, fighter,
        [this](const std::vector<std::string>& ids) { MasteryPurchaseAnswer::ApplyTo(*fighter, ids); },
        [&errors](const std::string& e) { errors.push_back(e); });
    tick(4);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(RanksOf(*fighter), (Ranks{{3, 1}, {5, 1}, {9, 1}}));
    EXPECT_EQ(fighter->get_SkillPoints(), 2);

    const std::string player = backend->PlayerId();
    Open();
    // A different player would make the comparison below meaningless, so the test stops here in
    // that case.
    ASSERT_EQ(backend->PlayerId(), player);
    namespace items = platform::backend::title_contract::fighter_items;
    nlohmann::ordered_json parameter;
    parameter[items::kMasteriesFighter] = instance;
    std::vector<std::string> held;
    caller.Send(
        ApiMessage(items::kMasteriesFunction, std::move(parameter)),
        [&held](const nlohmann::ordered_json& record) {
            for (const auto& id : record["masteryIds"]) held.push_back(id.get<std::string>());
        },
        nullptr, nullptr);
    // The callback fills the list during these ticks, so it must not be read earlier.
    tick(4);
    // A fresh model holds nothing from the purchase, so its ranks show only what the reopened file
    // returned.
    auto again = std::make_shared<OwnedUnitModel>();
    again->SetMasteries(held, "masteries-" + instance);
    EXPECT_EQ(RanksOf(*again), (Ranks{{3, 1}, {5, 1}, {9, 1}}));
}

}  // namespace
