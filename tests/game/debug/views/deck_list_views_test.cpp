/*
 * Tests the debug views for decks, pages, cards, delayed activation, list selection, languages and
 * leaderboard rows. The fixture fills the shared master data store with four cards and one
 * fighter, and the views under test look their names up there by id. Decks are built from card
 * type numbers, and a chart is built with named bars and gauges whose order and fill are read
 * back. The views are mostly driven by direct calls; only the delayed activator needs ticks to
 * move time on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/rarity_definition.h"
#include "game/debug/views/card_icon_view.h"
#include "game/debug/views/deck_card_list_view.h"
#include "game/debug/views/delayed_activator.h"
#include "game/debug/views/id_record_list.h"
#include "game/debug/views/leaderboard_row_data.h"
#include "game/debug/views/debug_view_types.h"
#include "game/debug/views/model_holder_view.h"
#include "game/debug/views/notifying_list_view.h"
#include "game/framework/localization_languages.h"
#include "game/ui/cards/deck_card_type_chart.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class DeckListViewsTest : public platform::testing::RuntimeTest {
protected:
    DeckListViewsTest() {
        // The store is a singleton that outlives a test, so it is emptied before the rows go in.
        MasterDataStore::ResetInstance();
        RegisterDebugViewTypes(platform::TypeRegistry::instance());
        const char* types[] = {"Attack", "Defense", "Special", "Support"};
        // Card ids are 10 plus the type number, a rule that Deck and the card view test depend on:
        // type 2 is card 12, named "CardSpecial".
        for (int t = 0; t < 4; ++t) {
            CardRow row;
            row.id = 10 + t;
            row.name = std::string("Card") + types[t];
            row.cardType = types[t];
            MasterDataStore::Instance().Cards.Set(row.id, std::make_shared<CardDefinition>(row));
        }
        // Fighter 7 is the one that the leaderboard row's metadataId has to resolve to.
        FighterRow fighter;
        fighter.id = 7;
        fighter.key = "striker";
        fighter.name = "Striker";
        MasterDataStore::Instance().Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    }

    // The deck's cards by card type number.
    static std::shared_ptr<CardDeck> Deck(const std::vector<int>& types) {
        auto deck = std::make_shared<CardDeck>("Deck");
        // Straight into the list: the deck size parameter is not loaded here.
        for (int type : types) deck->get_Cards().push_back(OwnedCardModel::Create(10 + type));
        return deck;
    }

    // Bars named after the five types (type 4 has no enumerator: its number), and `gauges` gauges.
    Ref<DeckCardTypeChart> Chart(std::size_t gauges) {
        const Ref<GameObject> root = GameObject::Create("Chart");
        const Ref<DeckCardTypeChart> chart = root->AddComponent<DeckCardTypeChart>();
        for (const char* name : {"Attack", "Defense", "Special", "Support", "4"}) {
            const Ref<GameObject> bar = GameObject::Create(name);
            // The bars need a common parent because the chart's order is read back from their
            // sibling indices.
            bar->transform().SetParent(&root->transform(), false);
            chart->Bars.push_back(bar->AddComponent<platform::Image>());
        }
        // The gauges get no parent, so they take no sibling index away from the bars.
        for (std::size_t i = 0; i < gauges; ++i)
            chart->Gauges.push_back(GameObject::Create("Gauge")->AddComponent<platform::Image>());
        return chart;
    }

    // Puts a bar's name in the slot of its sibling index. This holds only while the listed bars
    // are the chart's only children; another child could push an index past the end of the vector.
    static std::vector<std::string> BarOrder(const DeckCardTypeChart& chart) {
        std::vector<std::string> names(chart.Bars.size());
        for (const auto& bar : chart.Bars)
            names[static_cast<std::size_t>(bar->transform().GetSiblingIndex())] = bar->gameObject().name();
        return names;
    }
    // Reads the gauges by array position, which is the rank in the chart and not the card type.
    static std::vector<float> Fills(const DeckCardTypeChart& chart) {
        std::vector<float> fills;
        for (const auto& gauge : chart.Gauges) fills.push_back(gauge->fillAmount());
        return fills;
    }
};

// With types 2, 0, 2, 2 there are three special cards and one attack card, so the gauges read 3/3
// and 1/3. With 3, 1, 1, 3 both types have two cards, and support leads because its card comes
// first in the deck. Types without cards follow in number order with empty gauges, and an empty
// deck must not divide by its zero maximum.
TEST_F(DeckListViewsTest, TheChartStandsItsBarsLargestFirstRelativeToTheLargest) {
    struct Case {
        const char* name;
        std::vector<int> cards;
        std::vector<std::string> order;
        std::vector<float> fills;
    };
    const std::vector<Case> cases = {
        {"three special, one attack", {2, 0, 2, 2}, {"Special", "Attack", "Defense", "Support", "4"},
         {1.0f, 1.0f / 3.0f, 0.0f, 0.0f, 0.0f}},
        {"equal counts keep first-card order", {3, 1, 1, 3}, {"Support", "Defense", "Attack", "Special", "4"},
         {1.0f, 1.0f, 0.0f, 0.0f, 0.0f}},
        {"no cards", {}, {"Attack", "Defense", "Special", "Support", "4"}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<DeckCardTypeChart> chart = Chart(5);
        chart->Show(Deck(c.cards));
        EXPECT_EQ(BarOrder(*chart), c.order);
        const std::vector<float> fills = Fills(*chart);
        for (std::size_t i = 0; i < fills.size(); ++i) EXPECT_FLOAT_EQ(fills[i], c.fills[i]) << i;
    }
}

TEST_F(DeckListViewsTest, TheChartHidesSurplusBarsAndSkipsMissingOnesWithAnError) {
    // More gauges than entries: the surplus bar by array position hides.
    const Ref<DeckCardTypeChart> wide = Chart(6);
    const Ref<GameObject> extra = GameObject::Create("Extra");
    // The extra bar lands at index 5, while there are just five entries, 0 to 4, to show.
    wide->Bars.push_back(extra->AddComponent<platform::Image>());
    wide->Show(Deck({0}));
    EXPECT_FALSE(extra->activeSelf());

    platform::testing::LogCapture log;
    const Ref<DeckCardTypeChart> missing = Chart(5);
    // Bars are matched by name, so removing one from the list leaves the others matched to their
    // own types.
    missing->Bars.erase(missing->Bars.begin() + 2);  // no "Special" bar
    // Special ranks first with two cards but has no bar, so it is logged once and skipped. Attack
    // stays at rank 1, and its one card is measured against itself: 1/1, not 1/2.
    missing->Show(Deck({2, 2, 0}));
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains(DeckCardTypeChart::kNoBar));
    // The skipped entry sets no largest share: the attack gauge is the first shown, so full.
    EXPECT_FLOAT_EQ(missing->Gauges[1]->fillAmount(), 1.0f);

    log.clear();
    const Ref<DeckCardTypeChart> none = Chart(5);
    // A null deck is reported in the log and leaves the counts at zero.
    none->Show(nullptr);
    EXPECT_TRUE(log.contains(DeckCardTypeChart::kNoDeck));
    EXPECT_EQ(none->get_Counts()[0], 0);
}

TEST_F(DeckListViewsTest, SelectingAnIdShowsExactlyThePagesWithIt) {
    const Ref<IdRecordList> view = GameObject::Create("Pages")->AddComponent<IdRecordList>();
    // Id 1 appears twice, to show that a selection opens all matching pages and that a lookup
    // returns the first of them.
    for (int id : {0, 1, 1, 2}) {
        const Ref<ItemPageList> page = GameObject::Create("Page")->AddComponent<ItemPageList>();
        page->Id = id;
        page->Visibility = GameObject::Create("Vis")->AddComponent<platform::Image>();
        view->Lists.push_back(page);
    }
    // Besides collecting the flags, this checks on every call that a page's active state and its
    // Visibility image agree.
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& page : view->Lists) {
            EXPECT_EQ(page->gameObject().activeSelf(), page->Visibility->enabled());
            flags.push_back(page->gameObject().activeSelf());
        }
        return flags;
    };
    view->Select(1);
    EXPECT_EQ(view->get_SelectedId(), 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
    // No page has id 9, so the selection hides everything rather than keeping the earlier pages
    // open.
    view->Select(9);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(view->FindById(9), nullptr);
    EXPECT_EQ(view->FindById(1), view->Lists[1].get());

    int done = 0;
    // The callback runs once per page, four times in all, even though the last selection left all
    // four hidden.
    view->BindAll(std::make_shared<ScreenModel>(), [&done] { ++done; });
    EXPECT_EQ(done, 4);
    // Nothing is compared afterwards; the call only has to get through the bound pages.
    view->RefreshAll();
}

TEST_F(DeckListViewsTest, TheCardViewsShowTheirCardsAndTheListLaysThemOut) {
    const Ref<GameObject> container = GameObject::Create("Container");
    const Ref<DeckCardListView> list = GameObject::Create("Deck")->AddComponent<DeckCardListView>();
    list->Container = &container->transform();
    auto model = std::make_shared<DeckScreenModel>();
    for (int type : {2, 0}) {
        const Ref<CardIconView> icon = GameObject::Create("Icon")->AddComponent<CardIconView>();
        icon->Icon = GameObject::Create("Image")->AddComponent<platform::Image>();
        icon->Label = GameObject::Create("Label")->AddComponent<platform::Text>();
        // The card is set after the icon and label are in place, since the label text is checked
        // without a tick in between.
        icon->set_Card(OwnedCardModel::Create(10 + type));
        model->Items.push_back(icon);
    }
    EXPECT_EQ(model->Items[0]->Label->text(), "CardSpecial");
    EXPECT_EQ(model->Items[1]->Label->text(), "CardAttack");
    list->set_Model(model);
    // The items are moved under the container in model order. Comparing addresses shows that they
    // are the same objects and not copies.
    list->ReparentItems();
    ASSERT_EQ(container->transform().childCount(), 2);
    EXPECT_EQ(&container->transform().GetChild(0).gameObject(), &model->Items[0]->gameObject());

    platform::testing::LogCapture log;
    const Ref<ModelHolderView> holder = GameObject::Create("Holder")->AddComponent<ModelHolderView>();
    holder->Bind(model);
    EXPECT_EQ(holder->get_Model(), model);
    EXPECT_TRUE(log.contains("DeckScreenModel"));
}

TEST_F(DeckListViewsTest, TheActivatorShowsAfterItsDelayUnlessCancelled) {
    const Ref<DelayedActivator> activator = GameObject::Create("Activator")->AddComponent<DelayedActivator>();
    activator->Target = GameObject::Create("Target");
    activator->Target->SetActive(false);
    activator->ShowDelayed();
    // Two steps of 0.25 add up to 0.5 seconds: the target is still hidden after the first and
    // visible after the second.
    tick(1, 0.25f);
    EXPECT_FALSE(activator->Target->activeSelf());
    tick(1, 0.25f);
    EXPECT_TRUE(activator->Target->activeSelf());
    // The target is still visible from the first run, so the cancel has to hide it as well as stop
    // the pending show. The later ticks make sure that it does not come back.
    activator->ShowDelayed();
    activator->CancelAndHide();
    tick(4);
    EXPECT_FALSE(activator->Target->activeSelf());
}

TEST_F(DeckListViewsTest, TheNotifyingListReportsEachSelectionCheck) {
    const Ref<NotifyingListView> list = GameObject::Create("List")->AddComponent<NotifyingListView>();
    list->EnsureSelection();  // without a callback: nothing to call
    std::vector<bool> reports;
    // The earlier call is not reported late: the list holds one entry, from the call made after
    // this assignment.
    list->OnSelectionEnsured = [&reports](bool value) { reports.push_back(value); };
    list->EnsureSelection();
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(DeckListViewsTest, LanguageEntriesCompareByOrder) {
    // The result is the difference of the orders, 5 - 2 = 3, so its sign gives the sorting. The
    // texts run the other way, "a" before "b", and have no influence.
    EXPECT_EQ((LanguageEntry{"a", "a", 5}).CompareTo(LanguageEntry{"b", "b", 2}), 3);
    EXPECT_EQ((LanguageEntry{"a", "a", 2}).CompareTo(LanguageEntry{"b", "b", 5}), -3);
}

TEST_F(DeckListViewsTest, LeaderboardRowsNameTheirBestFighterOrFallBack) {
    // CustomData is a JSON text inside a JSON string, so it has to be parsed a second time. Its
    // metadataId is also text, "7", and must become the number 7 before the fighter can be found.
    const std::string striker =
        R"({"ItemId":"fighter.striker","ItemClass":"Fighter","CustomData":"{\"metadataId\":\"7\"}"})";
    const LeaderboardRowData known(striker, 3, "Ann", 1200);
    EXPECT_EQ(known.Position, 3);
    EXPECT_EQ(known.StatValue, 1200);
    EXPECT_EQ(known.PlayerName, "Ann");
    EXPECT_EQ(known.FighterName, "Striker");

    struct Case {
        const char* name;
        std::optional<std::string> text;
    };
    // The cases fail at different stages: no text, text that does not parse, an id of 99 that the
    // store lacks, custom data that parses to an array instead of an object, and an ItemId that is
    // a number. None may throw, and all end in the same fallback name.
    const std::vector<Case> fallbacks = {
        {"no fighter", std::nullopt},
        {"not JSON", std::string("{nope")},
        {"unknown fighter", std::string(R"({"ItemId":"x","CustomData":"{\"metadataId\":\"99\"}"})")},
        {"bad custom data", std::string(R"({"ItemId":"x","CustomData":"[1]"})")},
        {"wrong kind of field", std::string(R"({"ItemId":5})")},
    };
    for (const Case& c : fallbacks) {
        SCOPED_TRACE(c.name);
        const LeaderboardRowData row(c.text, 1, "", 0);
        EXPECT_EQ(row.FighterName, LeaderboardRowData::kUnknownFighter);
        EXPECT_FALSE(row.Portrait);
        // An empty player name is replaced by a generated one: six characters and a four-digit
        // number from 1000 to 9998. The length is asserted first because substr(6) throws on a
        // shorter name.
        ASSERT_EQ(row.PlayerName.size(), 10u);
        const int number = std::stoi(row.PlayerName.substr(6));
        EXPECT_GE(number, 1000);
        EXPECT_LE(number, 9998);
    }
}

}  // namespace
