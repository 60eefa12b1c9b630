// The battle, team and currency reports: what each queues, read back from the tracker's queue.
#include "game/backend/analytics_reports.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/analytics/currency_gained_event1.h"
#include "game/backend/analytics/currency_gained_event2.h"
#include "game/backend/analytics/currency_spent_event1.h"
#include "game/backend/analytics/currency_spent_event2.h"
#include "game/backend/analytics/load_times_event.h"
#include "game/backend/analytics/player_info_entry_event.h"
#include "game/backend/analytics/special_currency_gained_event.h"
#include "game/backend/playfab/i_segment_info_source.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/playfab/segment_info_record.h"
#include "game/backend/playfab/store_item.h"
#include "game/backend/services/team_service.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/battle_result.h"
#include "game/data/bundle_entry.h"
#include "game/data/bundle_item_def.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/chapter_definition.h"
#include "game/data/currency_item_def.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/reward_record.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/data/story_node_definition.h"
#include "game/data/wallet.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Refresh calls neither callback, so the balances in a test are the ones it put in the wallet
// itself, and no answer comes in to change them.
class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

// Builds a unit together with its own definition. The id goes into both the definition row and the
// unit, and the subtitle comes from the key, so "striker" gives the "striker subtitle" that the
// deck test expects.
std::shared_ptr<OwnedUnitModel> Fighter(int id, const std::string& key, int hp, int maxHp) {
    FighterRow row;
    row.id = id;
    row.key = key;
    row.subtitle = key + " subtitle";
    row.fighterClass = "Striker";
    auto fighter = std::make_shared<OwnedUnitModel>();
    fighter->Definition = std::make_shared<FighterDefinition>(row);
    fighter->FighterId = id;
    fighter->set_MaxHp(maxHp);
    fighter->set_Hp(hp);
    return fighter;
}

// Sets up the services the reports read and gives the tests their input (Match) and output
// (Queued, Names). The reports are static calls that find their services through the locator, so a
// test only has to change the team slot, the wallet or the catalogue before it calls one.
class AnalyticsReportsTest : public platform::testing::RuntimeTest {
protected:
    AnalyticsReportsTest() {
        ServiceLocator::Register(balances);
        teams = ServiceLocator::Register(std::make_shared<TeamService>());
        // Built here and not as a plain member, so that the balance source and the team service
        // are registered before it and the destructor can end it at a chosen moment.
        services.emplace();
        // The result is dereferenced without a check. That relies on the line above, which
        // registers a MainDataService when there is none.
        auto& data = *ServiceLocator::Find<MainDataService>();
        data.Wallet = std::make_unique<Wallet>();
        // The data service owns the wallet. This pointer holds as long as no test replaces
        // data.Wallet.
        wallet = data.Wallet.get();
        // The kept battle start is static and outlives a test. Without this reset, a result
        // reported without a start could carry the battle id of an earlier test instead of the
        // placeholder.
        AnalyticsReports::KeptBattleStart() = BattleStartEvent();
    }
    ~AnalyticsReportsTest() override {
        // The test services go first, then the locator and the hub are emptied, so that the next
        // test's fixture finds nothing registered and builds its own tracker with an empty queue.
        services.reset();
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }

    // Reads the queued payloads back in queue order, either those of one event name or, with an
    // empty name, all of them. The result is a copy, so events queued later need a new call.
    std::vector<Json> Queued(const std::string& name = "") const {
        std::vector<Json> events;
        for (const auto& record : services->tracker->Queue)
            if (name.empty() || record->EventName == name) events.push_back(Json::parse(record->Payload));
        return events;
    }
    // Lists every queued record, so comparing it with an expected list also shows that no other
    // event was sent and that the order is right.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& record : services->tracker->Queue) names.push_back(record->EventName);
        return names;
    }

    // A match of the mode with the player's fighter (team slot of that mode holding `teamId`) and an
    // opponent.
    std::shared_ptr<BattlePlayerControllers> Match(int mode, std::optional<std::string> teamId, int hp = 50,
                                                   int maxHp = 100) {
        // Each call makes new entries and fighters, and the hit points here are what the battle
        // tests calculate with: the player has 50 of 100 by default, the opponent 30 of 100.
        auto match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchType(mode);
        // The fraction is there on purpose: the result event must give 42, which shows that the
        // time is cut off and not rounded to 43.
        match->set_RoundTime(42.7f);
        auto player = std::make_shared<BattlePlayerEntry>();
        player->set_Unit(Fighter(1001, "striker", hp, maxHp));
        player->set_Deck(std::make_shared<CardDeck>(1, "deck", true, "deck-guid"));
        // Damage is the start value less what is left. With the defaults, the player has taken 100
        // - 50 = 50 and has dealt the opponent 100 - 30 = 70.
        player->set_StartHp(maxHp);
        auto opponent = std::make_shared<BattlePlayerEntry>();
        opponent->set_Unit(Fighter(2002, "brawler", 30, 100));
        opponent->set_StartHp(100);
        // The order matters: the player is entry 0 and the opponent entry 1, so a winner of 0 is
        // reported as "Win".
        match->Entries = {player, opponent};
        // Mode 0 gets a story node with its chapter, mode 1 a dojo opponent. A match of another
        // mode has neither, which is how the tests reach the reports' fallback values.
        if (mode == 0) {
            ChapterRow chapterRow;
            chapterRow.id = 101;
            chapterRow.name = "Harbour";
            chapterRow.tier = 3;
            // The fixture keeps the chapter because the node below takes only a raw pointer to it.
            // A second story match replaces this chapter, so an earlier story match must not be
            // used after that.
            chapter = std::make_shared<StoryChapter>(std::make_shared<ChapterDefinition>(chapterRow));
            StoryNodeRow nodeRow;
            nodeRow.nodeId = 7;
            auto node = std::make_shared<StoryNode>(std::make_shared<StoryNodeDefinition>(nodeRow));
            node->Chapter = chapter.get();
            // Deliberately another fighter than the match's second entry, so that a test can tell
            // which of the two a report has named.
            node->Opponent = Fighter(3003, "boss", 100, 100);
            match->set_StoryNode(node);
        } else if (mode == 1) {
            auto dojo = std::make_shared<DojoOpponentModel>();
            dojo->Guid = "dojo-9";
            dojo->DisplayName = "Rival";
            match->set_DojoOpponent(dojo);
        }
        // A mode outside the range, such as -1, has no slot and leaves the team service untouched.
        // For the others, an empty optional leaves the slot without a team id.
        if (mode >= 0 && mode < TeamService::kModeCount) teams->GetSlot(mode).set_TeamId(std::move(teamId));
        return match;
    }

    std::shared_ptr<NoBalances> balances = std::make_shared<NoBalances>();
    std::shared_ptr<TeamService> teams;
    // Optional only to control when it is built and destroyed; it is set for the whole of a test.
    std::optional<AnalyticsTestServices> services;
    // Not owned: it points into the MainDataService that the constructor looked up.
    Wallet* wallet = nullptr;
    std::shared_ptr<StoryChapter> chapter;
};

// -- Battles. --

TEST_F(AnalyticsReportsTest, EachResultCarriesTheIdOfTheStartBeforeIt) {
    // Two battles run one after the other, because a single one could not show whether the second
    // result takes the new start's id or keeps the first.
    std::vector<std::string> startIds;
    for (int battle = 0; battle < 2; ++battle) {
        const auto match = Match(1, "team-1");
        AnalyticsReports::ReportBattleStart(*match);
        AnalyticsReports::ReportBattleResult(BattleResult(match, BattleResult::Settings{}));
        const std::vector<Json> starts = Queued(AnalyticsReports::kBattleStartEvent);
        const std::vector<Json> results = Queued(AnalyticsReports::kBattleResultEvent);
        // Equal counts mean that the last start and the last result belong to the same battle: one
        // of each after the first turn, two of each after the second.
        ASSERT_EQ(starts.size(), results.size());
        startIds.push_back(starts.back()["BattleId"]);
        EXPECT_EQ(results.back()["BattleId"], startIds.back());
        // Only the length of the id is fixed here, not the characters it is made of.
        EXPECT_EQ(startIds.back().size(), 32u);
    }
    EXPECT_NE(startIds[0], startIds[1]);
}

// One match and the fields its result must have. The expected team id differs from the given one
// only when the slot has none; then the placeholder is expected.
struct ResultCase {
    const char* name;
    int mode;
    std::optional<std::string> teamId;
    const char* expectedTeamId;
    const char* opponentId;
    // The tier plus one for a story match, so the tier 3 that Match sets gives 4, and -1 for a
    // match without a chapter.
    int chapterTierPlusOne;
};

class BattleResultReportTest : public AnalyticsReportsTest,
                               public ::testing::WithParamInterface<ResultCase> {};

// Runs one result report per mode. The fields checked first depend on the mode; the rest come from
// the two entries and must be the same in every case.
TEST_P(BattleResultReportTest, TheModeDecidesTheOpponentAndTheChapterTier) {
    const ResultCase& c = GetParam();
    const auto match = Match(c.mode, c.teamId);
    BattleResult result(match, BattleResult::Settings{});
    // The winner is an index into the match's entries, so 0 is the player.
    result.set_Winner(0);
    AnalyticsReports::ReportBattleResult(result);
    const std::vector<Json> results = Queued(AnalyticsReports::kBattleResultEvent);
    ASSERT_EQ(results.size(), 1u);
    const Json& event = results[0];
    EXPECT_EQ(event["TeamId"], c.expectedTeamId);
    EXPECT_EQ(event["OpponentId"], c.opponentId);
    EXPECT_EQ(event["ChapterTierPlusOne"], c.chapterTierPlusOne);
    // No start was reported: the battle id and the empty mastery source are the placeholder.
    EXPECT_EQ(event["BattleId"], BattleResultEvent::kPlaceholder);
    EXPECT_EQ(event["MasterySource"], BattleResultEvent::kPlaceholder);
    EXPECT_EQ(event["DeckGuid"], "deck-guid");
    EXPECT_EQ(event["FighterId"], "1001");
    EXPECT_EQ(event["FighterKey"], "striker");
    // 50 of 100 hit points.
    EXPECT_FLOAT_EQ(event["HpRatio"].get<float>(), 0.5f);
    EXPECT_EQ(event["Result"], "Win");
    // The opponent began with 100 and has 30 left, so 70 was dealt. The player fell from 100 to
    // 50, hence the 50 taken.
    EXPECT_EQ(event["DamageDealt"], 70);
    EXPECT_EQ(event["DamageTaken"], 50);
    EXPECT_EQ(event["OpponentHp"], 30);
    EXPECT_EQ(event["MatchValue"], 42);
    EXPECT_EQ(event["IsOwnedByOther"], false);
}

// A story result leaves the opponent id empty although the match has an opponent; only the dojo
// case fills it, with the dojo opponent's Guid. The mode -1 case shows that a result is still
// queued where a start is refused.
INSTANTIATE_TEST_SUITE_P(Modes, BattleResultReportTest,
                         ::testing::Values(ResultCase{"Story", 0, "story-team", "story-team", "", 4},
                                           ResultCase{"Challenge", 1, "dojo-team", "dojo-team", "dojo-9", -1},
                                           ResultCase{"StorySlotWithoutId", 0, std::nullopt,
                                                      BattleResultEvent::kPlaceholder, "", 4},
                                           ResultCase{"Debug", -1, std::nullopt,
                                                      BattleResultEvent::kPlaceholder, "", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mode -1 has no team slot. The start must then be refused with a log entry and without an
// exception, since a report must not stop the battle that is starting.
TEST_F(AnalyticsReportsTest, AStartOutsideTheThreeModesLogsOneErrorAndQueuesNothing) {
    const auto match = Match(-1, std::nullopt);
    platform::testing::LogCapture logs;
    EXPECT_NO_THROW(AnalyticsReports::ReportBattleStart(*match));
    EXPECT_TRUE(services->tracker->Queue.empty());
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(logs.contains(AnalyticsReports::kNoBattleMode));
}

// Dividing 0 by 0 in floating point gives NaN, for which JSON has no number. The ratio must
// therefore be set to 0 before the event is written, in the start as well as in the result.
TEST_F(AnalyticsReportsTest, AZeroMaximumOfHitPointsGivesARatioOfZero) {
    const auto match = Match(0, "team", 0, 0);
    AnalyticsReports::ReportBattleStart(*match);
    AnalyticsReports::ReportBattleResult(BattleResult(match, BattleResult::Settings{}));
    // Both events must be there first; with an empty queue the loop below would check nothing and
    // pass.
    ASSERT_EQ(services->tracker->Queue.size(), 2u);
    for (const Json& event : Queued()) EXPECT_EQ(event["HpRatio"], 0.0) << event.dump();
}

// In story mode the start event describes the opponent through the node and not through the
// match's second entry: the name is the node's "boss", not "brawler".
TEST_F(AnalyticsReportsTest, AStoryStartNamesTheNodeTheOpponentAndTheChapter) {
    AnalyticsReports::ReportBattleStart(*Match(0, "story-team"));
    const std::vector<Json> starts = Queued(AnalyticsReports::kBattleStartEvent);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["TeamId"], "story-team");
    // The node's id as text, not the id of the opponent's fighter, which is 3003.
    EXPECT_EQ(starts[0]["OpponentRef"], "7");
    EXPECT_EQ(starts[0]["OpponentName"], "boss");
    EXPECT_EQ(starts[0]["ModeDetail"], "Harbour");
    EXPECT_EQ(starts[0]["DeckGuid"], "deck-guid");
    EXPECT_FLOAT_EQ(starts[0]["HpRatio"].get<float>(), 0.5f);
}

// -- Teams and decks. --

TEST_F(AnalyticsReportsTest, ATeamOfThreeQueuesThreeMembersThenTheSummary) {
    // The fighters differ in id and key, so the first event can be matched to the first member.
    // Only the third gets an owner id, which is what marks it as owned by another player.
    auto members = std::make_shared<TeamService::Members>(
        TeamService::Members{Fighter(1, "a", 1, 1), Fighter(2, "b", 1, 1), Fighter(3, "c", 1, 1)});
    (*members)[2]->OwnerId = "friend-7";
    teams->GetSlot(1).set_Members(members);
    teams->GetSlot(1).set_TeamId("dojo-team");
    AnalyticsReports::ReportTeamForMode(1);
    // The summary comes after its members, and the full list shows that there is exactly one event
    // for each fighter.
    EXPECT_EQ(Names(), (std::vector<std::string>{
                           AnalyticsReports::kTeamMemberEvent, AnalyticsReports::kTeamMemberEvent,
                           AnalyticsReports::kTeamMemberEvent, AnalyticsReports::kTeamForModeEvent}));
    const std::vector<Json> events = Queued();
    EXPECT_EQ(events[0]["FighterKey"], "a");
    EXPECT_EQ(events[2]["IsOwnedByOther"], true);
    EXPECT_EQ(events[0]["IsOwnedByOther"], false);
    EXPECT_EQ(events[3]["TeamId"], "dojo-team");
    EXPECT_EQ(events[3]["Mode"], 1);
}

// Makes an owned card from the three values the deck report uses. The type is given as a word; the
// report turns it into the number found in the field names.
platform::Ref<OwnedCard> Card(int id, const char* type, int rarity) {
    CardRow row;
    row.id = id;
    row.rarity = rarity;
    row.cardType = type;
    return OwnedCardModel::New(std::make_shared<CardDefinition>(row));
}

// The cards are put in out of id order and leave some types unused, so that the sorting and the
// zero fields can be checked along with the sums.
TEST_F(AnalyticsReportsTest, ADeckCountsAndWeighsItsCardsPerType) {
    CardDeck deck(1, "deck", true, "g-1");
    // Defense is type 1, Support type 3.
    deck.get_Cards() = {Card(12, "Defense", 2), Card(3, "Defense", 3), Card(40, "Support", 0)};
    AnalyticsReports::ReportMemberList(*Fighter(1001, "striker", 1, 1), deck);
    const std::vector<Json> events = Queued(AnalyticsReports::kMemberListEvent);
    ASSERT_EQ(events.size(), 1u);
    const Json& event = events[0];
    EXPECT_EQ(event["Type1Count"], 2);
    // The weights fit rarity plus one for each card: the two Defense cards of rarity 2 and 3 give
    // 3 + 4 = 7, and the Support card of rarity 0 still counts as 1.
    EXPECT_EQ(event["Type1Weight"], 7);
    EXPECT_EQ(event["Type3Count"], 1);
    EXPECT_EQ(event["Type3Weight"], 1);
    // The event is const, and reading a missing key from a const Json is not allowed, so a type
    // without cards must still be written, with a value of 0.
    for (const char* absent : {"Type0Count", "Type0Weight", "Type2Count", "Type4Weight"})
        EXPECT_EQ(event[absent], 0) << absent;
    // Ids are padded to four digits and listed in ascending order, although the deck holds them as
    // 12, 3, 40.
    EXPECT_EQ(event["CardIds"], "0003,0012,0040");
    EXPECT_EQ(event["FighterSubtitle"], "striker subtitle");
    EXPECT_EQ(event["DeckGuid"], "g-1");
}

// -- Start-up. --

TEST_F(AnalyticsReportsTest, LoadTimesNeedTheBootBlockAndRefuseADuplicateName) {
    LoadTimeProfiler::Reset();
    // Without the boot block nothing is sent, whatever other timings there are.
    AnalyticsReports::ReportLoadTimes({{"login", 10}});
    EXPECT_TRUE(services->tracker->Queue.empty());
    {
        platform::testing::LogCapture logs;
        // The report adds the total under this name itself. A block that already uses it would
        // clash with the sum, so the whole report is refused and one error is logged.
        AnalyticsReports::ReportLoadTimes(
            {{AnalyticsReports::kBootBlock, 300}, {AnalyticsReports::kLoadTimesTotal, 1}});
        EXPECT_TRUE(services->tracker->Queue.empty());
        EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    }
    // The timings of the refused calls are not carried over: the total is 300 + 20 = 320, without
    // the 10 from the first call.
    AnalyticsReports::ReportLoadTimes({{AnalyticsReports::kBootBlock, 300}, {"login", 20}});
    const std::vector<Json> events = Queued(LoadTimesEvent::kEventName);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["BootTime"], 300);
    EXPECT_EQ(events[0]["Label"], AnalyticsReports::kLoadTimesLabel);
    // The timings are a JSON text inside a string field, so they have to be parsed a second time.
    EXPECT_EQ(Json::parse(events[0]["TimingsJson"].get<std::string>())[AnalyticsReports::kLoadTimesTotal],
              320);
}

// Hands out a pointer to its own record, so a test can fill the lists directly and the object must
// outlive whatever reads that pointer.
class Segments : public ISegmentInfoSource {
public:
    SegmentInfoRecord record;
    const SegmentInfoRecord* SegmentInfo() const override { return &record; }
};

// Three entries make three events: the one segment first, then the two traits in the order they
// were listed. Event 2 is therefore "device", although it sorts before "region".
TEST_F(AnalyticsReportsTest, PlayerInfoEntriesComeFirstListFirst) {
    Segments info;
    info.record.segments = {{"spender", "high"}};
    info.record.traits = {{"region", "eu"}, {"device", "tablet"}};
    AnalyticsReports::ReportPlayerInfoEntries(info);
    const std::vector<Json> events = Queued(PlayerInfoEntryEvent::kEventName);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["EntryKey"], "spender");
    EXPECT_EQ(events[0]["ListName"], AnalyticsReports::kSegmentsList);
    EXPECT_EQ(events[2]["EntryValue"], "tablet");
    EXPECT_EQ(events[2]["ListName"], AnalyticsReports::kTraitsList);
}

// -- Currencies. --

TEST_F(AnalyticsReportsTest, SpendingOfTheSecondCodeCarriesTheBalanceAfter) {
    // The wallet is set to what is left after paying. The report reads it as it stands, so the
    // event says 70 and not 70 - 30 = 40.
    wallet->get_Balances().set_Item(Wallet::kCode2, 70);
    AnalyticsReports::ReportCurrencySpent("sword", "Sword", Wallet::kCode2, 30, "shop");
    ASSERT_EQ(Names(), std::vector<std::string>{CurrencySpentEvent2::kEventName});
    const Json event = Queued()[0];
    EXPECT_EQ(event["Amount"], 30);
    EXPECT_EQ(event["Quantity"], 1);
    EXPECT_EQ(event["Balance"], 70);
    EXPECT_EQ(event["Context3"], "shop");
    // A spend is queued with type 7, above the 5 that Track uses when no type is given, so a long
    // queue gives up ordinary events before this one.
    EXPECT_EQ(services->tracker->Queue[0]->Type, 7);
}

// Three items at 10 each make one event with an amount of 30 and a quantity of 3. The second code
// has a price of 0 and must not produce an event of its own.
TEST_F(AnalyticsReportsTest, AStoreItemBoughtThreeTimesSpendsOnlyItsPricedCodes) {
    auto definition = std::make_shared<CatalogItemDef>();
    definition->set_ItemId("potion");
    const StoreItem item(definition, PriceTable({{Wallet::kCode1, 10}, {Wallet::kCode3, 0}}));
    AnalyticsReports::ReportStoreSpendQuantity(item, 3, "store");
    ASSERT_EQ(Names(), std::vector<std::string>{CurrencySpentEvent1::kEventName});
    EXPECT_EQ(Queued()[0]["Amount"], 30);
    EXPECT_EQ(Queued()[0]["Quantity"], 3);
    EXPECT_EQ(Queued()[0]["ItemId"], "potion");
}

// The special codes share one event, which carries a balance summed over them instead of that of
// the gained code alone.
TEST_F(AnalyticsReportsTest, ASpecialGainAddsTheFourSpecialBalances) {
    int balance = 1;
    // The balances run 1, 2, 3 and so on, none of them zero, so leaving any code out of the sum
    // would change the result.
    for (const char* code : AnalyticsReports::kSpecialCodes) wallet->get_Balances().set_Item(code, balance++);
    AnalyticsReports::ReportCurrencyGained("chest", "Chest", Wallet::kCode5, 5, "reward");
    ASSERT_EQ(Names(), std::vector<std::string>{SpecialCurrencyGainedEvent::kEventName});
    const Json event = Queued()[0];
    EXPECT_EQ(event["Balance"], 15);
    // This event keeps its reason in Context2 and sends Context as null, unlike the ordinary
    // currency events, where the tests find it in Context3.
    EXPECT_TRUE(event["Context"].is_null());
    EXPECT_EQ(event["Context2"], "reward");
}

// "ZZ" belongs to no currency event, so both directions must return without queuing a record.
TEST_F(AnalyticsReportsTest, AnUnknownCodeSendsNothing) {
    AnalyticsReports::ReportCurrencyGained("x", "X", "ZZ", 5, "reward");
    AnalyticsReports::ReportCurrencySpent("x", "X", "ZZ", 5, "reward");
    EXPECT_TRUE(services->tracker->Queue.empty());
}

// Adds a catalogue to the base fixture, because a reward record names only an item and the amounts
// must be looked up. It holds a pack of 100 of the first code and a bundle with two currencies and
// an item.
class GrantReportsTest : public AnalyticsReportsTest {
protected:
    GrantReportsTest() {
        auto gems = std::make_shared<CurrencyItemDef>();
        gems->Init("gems_100", nullptr, "Gems", {}, "", Wallet::kCode1, 100);
        gems->set_ItemType(ItemType::CurrencyPack);
        auto bundle =
            std::make_shared<BundleItemDef>("starter", nullptr, "Starter", std::vector<std::string>{}, "");
        bundle->set_ItemType(ItemType::Bundle);
        // The item sits between the two currencies, so the bundle test shows that it is passed
        // over and that the entry after it is still reported.
        bundle->AddEntry(std::make_shared<BundleCurrencyEntry>(Wallet::kCode1, 20));
        bundle->AddEntry(std::make_shared<BundleItemEntry>("sword"));
        bundle->AddEntry(std::make_shared<BundleCurrencyEntry>(Wallet::kCode2, 500));
        // services->api is set here because the base fixture registers no ApiService, which makes
        // the test services create one.
        services->api->UserData->Catalog =
            std::make_shared<ItemCatalog>(ItemCatalog::Definitions{gems, bundle});
    }
    // The item id is the part that must match the catalogue; the instance id is derived from it
    // only to give each record one.
    static RewardRecord Record(const std::string& itemId, const std::string& itemClass) {
        return RewardRecord("inst-" + itemId, itemId, itemClass);
    }
};

// The entries of the first and second code become one event each, in bundle order, both with the
// bundle's id as ItemId. The sword entry adds nothing.
TEST_F(GrantReportsTest, ABundleReportsEachCurrencyEntryUnderItsOwnId) {
    AnalyticsReports::ReportGrantedRewards({Record("starter", "Bundle")}, "chest");
    ASSERT_EQ(Names(),
              (std::vector<std::string>{CurrencyGainedEvent1::kEventName, CurrencyGainedEvent2::kEventName}));
    for (const Json& event : Queued()) EXPECT_EQ(event["ItemId"], "starter");
    EXPECT_EQ(Queued()[1]["Amount"], 500);
}

// The grant says 150 and the record's pack explains 100 of it, so the remaining 50 is reported as
// a second event after the first, with a fixed id and context in place of the caller's "fight".
TEST_F(GrantReportsTest, WhatTheGrantExceedsTheRecordByComesLastUnderTheFixedId) {
    AnalyticsReports::ReportGrantedRewardsWithExtra({Record("gems_100", "CurrencyPack")},
                                                    {{Wallet::kCode1, 150}}, "fight");
    const std::vector<Json> events = Queued(CurrencyGainedEvent1::kEventName);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["Amount"], 100);
    EXPECT_EQ(events[0]["ItemId"], "gems_100");
    EXPECT_EQ(events[0]["Context3"], "fight");
    EXPECT_EQ(events[1]["Amount"], 50);
    EXPECT_EQ(events[1]["ItemId"], AnalyticsReports::kExtraItemId);
    EXPECT_EQ(events[1]["Context3"], AnalyticsReports::kExtraContext);
}

// The same records and items do queue events in the tests above, so the empty context is the only
// thing that can stop them here. It is checked on each of the four calls that take one.
TEST_F(GrantReportsTest, AnEmptyContextSendsNothing) {
    const std::vector<RewardRecord> records = {Record("gems_100", "CurrencyPack"),
                                               Record("starter", "Bundle")};
    AnalyticsReports::ReportGrantedRewards(records, "");
    AnalyticsReports::ReportGrantedRewardsWithExtra(records, {{Wallet::kCode1, 150}}, "");
    AnalyticsReports::ReportItemGrant(*services->api->UserData->Catalog->FindById("starter"), "");
    AnalyticsReports::ReportCurrencyGainedIfContext("gems_100", "Gems", Wallet::kCode1, 5, "");
    EXPECT_TRUE(services->tracker->Queue.empty());
}

// The total takes in the fourth and seventh code, 2 + 3 = 5. The first code has a field of its own
// and is left out; with it the total would be 10.
TEST_F(AnalyticsReportsTest, AWalletSnapshotAddsTheSpecialBalances) {
    wallet->get_Balances().set_Item(Wallet::kCode1, 5);
    wallet->get_Balances().set_Item(Wallet::kCode4, 2);
    wallet->get_Balances().set_Item(Wallet::kCode7, 3);
    AnalyticsReports::ReportWalletSnapshot("settings");
    // at(0) throws if nothing was queued, so a missing event fails the test cleanly.
    const Json event = Queued().at(0);
    EXPECT_EQ(event["Balance1"], 5);
    EXPECT_EQ(event["SpecialTotal"], 5);
    EXPECT_EQ(event["ChestCount"], 0);
    EXPECT_EQ(event["SettingsText"], "settings");
}

}  // namespace
