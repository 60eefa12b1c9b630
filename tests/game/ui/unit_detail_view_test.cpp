// The fighter widget: its handlers on the bound fighter, the drawing of rarity, class, health and the
// knock-out timer, results, the deck selector, and another player's owner and cool-down.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/friend_entry.h"
#include "game/backend/services/server_api_facade.h"
#include "game/data/card_deck.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/data/unix_time.h"
#include "game/framework/service_locator.h"
#include "game/ui/cards/deck_dropdown.h"
#include "game/ui/fighter_widget_names.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_item_data.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
namespace names = FighterWidgetNames;

// The returned reference is to the new component, not its object, so callers reach the object
// through gameObject() or transform(), as the timer's panel does in the fixture.
template <class T>
Ref<T> Child(platform::Transform& parent, const char* name) {
    Ref<GameObject> object = GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    return object->AddComponent<T>();
}

// Answers the friend lists from a table, at once or only when told to (a request still running).
class RecordingFacade : public ServerApiFacade {
public:
    // On failure onError runs before pendingFriends is stored, so a failed call leaves the earlier
    // callback in place. Otherwise the callback is stored first and called from the stored copy,
    // which lets a test answer again later by calling pendingFriends itself.
    void GetFriends(ListCallback onList, ErrorCallback onError) override {
        // Counted before the failure check, so failed requests count as well.
        ++friendCalls;
        if (fail) {
            onError("offline");
            return;
        }
        pendingFriends = std::move(onList);
        if (answerAtOnce) pendingFriends(entries);
    }
    // Unlike GetFriends this keeps no callback: with answerAtOnce off the request gets neither a
    // list nor an error.
    void GetCoolingDownFriends(ListCallback onList, ErrorCallback onError) override {
        ++coolingCalls;
        if (fail) {
            onError("offline");
            return;
        }
        if (answerAtOnce) onList(entries);
    }
    // Both requests answer from this one table, so a single entry serves as a friend and as a
    // friend who is cooling down.
    FriendEntry::List entries;
    ListCallback pendingFriends;
    bool answerAtOnce = true;
    bool fail = false;
    int friendCalls = 0;
    int coolingCalls = 0;
};

// Holds one widget with its references wired by hand to child objects, so that tests can read what
// SetUnit drew without loading a prefab.
class UnitDetailViewTest : public platform::testing::RuntimeTest {
protected:
    UnitDetailViewTest() {
        // The store and the locator are shared by the whole process, so each test clears them
        // before filling in its own data.
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
        // Rows exist for rarities 0 to 3 only. The test of incomplete models relies on rarity 9
        // having none.
        for (int rarity : {0, 1, 2, 3}) {
            RarityRow row;
            row.rarity = rarity;
            row.spriteName = "r" + std::to_string(rarity);
            MasterDataStore::Instance().Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
        }
        // The per-class badges and the one for other classes go into a single load, so the badge
        // test can compare sprites of both kinds.
        std::vector<std::string> sprites(std::begin(names::kClassBadgeSprites), std::end(names::kClassBadgeSprites));
        sprites.push_back(names::kOtherClassBadgeSprite);
        ResourceCache::LoadSprites(sprites);

        Ref<GameObject> object = GameObject::Create("Detail");
        view = object->AddComponent<UnitDetailView>();
        platform::Transform& root = object->transform();
        view->NameLabel = Child<platform::Text>(root, "Name");
        view->LevelLabel = Child<platform::Text>(root, "Level");
        view->HealthLabel = Child<platform::Text>(root, "Health");
        view->ClassBadgeImage = Child<platform::Image>(root, "Badge");
        view->RarityPip1 = Child<platform::Image>(root, "Pip1");
        view->RarityPip2 = Child<platform::Image>(root, "Pip2");
        view->RarityPip3 = Child<platform::Image>(root, "Pip3");
        view->RarityPip4 = Child<platform::Image>(root, "Pip4");
        view->HpGauge = Child<GaugeBar>(root, "Gauge");
        // The gauge test reads the value straight after SetUnit with no tick between, so the gauge
        // must not animate towards it.
        view->HpGauge->Instant = true;
        view->Overlay = Child<platform::Image>(root, "Overlay");
        // The timer text needs a panel of its own because the knock-out test checks whether the
        // text's parent is active. Placed straight under the root, that parent would be the whole
        // widget.
        Ref<platform::Image> timerPanel = Child<platform::Image>(root, "TimerPanel");
        view->KnockoutTimerText = Child<platform::Text>(timerPanel->transform(), "Timer");
        view->ActionButton = Child<platform::Button>(root, "Action");
        view->WinGroup = Child<platform::CanvasGroup>(root, "Win");
        view->LossGroup = Child<platform::CanvasGroup>(root, "Loss");
        view->OwnerNameText = Child<platform::Text>(root, "Owner");
        view->CoolDownText = Child<platform::Text>(root, "CoolDown");
        view->OwnerFoundObject = Child<platform::Image>(root, "OwnerFound");
        view->DeckSelector = Child<DeckDropdown>(root, "Decks");
    }
    // Tests register a facade that lives in their own body, so the locator must drop that pointer
    // before another test starts.
    ~UnitDetailViewTest() override {
        ServiceLocator::Clear();
        ResourceCache::Reset();
        MasterDataStore::ResetInstance();
    }

    // Makes a fighter with 60 of 100 health at level 4. A test that gives only a name gets rarity
    // 1, which has a row, and class 1, which has a badge of its own.
    static std::shared_ptr<OwnedUnitModel> Fighter(const std::string& name, int rarity = 1, int fighterClass = 1) {
        FighterRow row;
        row.id = 7;
        row.name = name;
        row.fighterClass = "Striker";
        auto definition = std::make_shared<FighterDefinition>(row);
        // The number replaces whatever class the row's text gave, so a test can use a value with
        // no badge of its own, such as 7.
        definition->FighterClass = static_cast<FighterClass>(fighterClass);
        auto unit = std::make_shared<OwnedUnitModel>();
        unit->Definition = definition;
        unit->Rarity = rarity;
        unit->set_MaxHp(100);
        unit->set_Hp(60);
        unit->set_Level(4);
        return unit;
    }

    // Adds up the three events that a bound widget listens to: 3 means bound once, 0 means fully
    // detached, and a second set of handlers would give 6.
    static std::size_t Listeners(OwnedUnitModel& unit) {
        return unit.get_DecksChanged().ValueListenerCount() + unit.get_HealthChanged().ValueListenerCount() +
               unit.get_AutoController().ValueListenerCount();
    }

    // Reads the object's own active flag, so a hidden parent makes no difference to the answer.
    static bool Shown(const platform::Component& component) { return component.gameObject().activeSelf(); }

    Ref<UnitDetailView> view;
};

// The fighter is shared and can outlive the widget, so every bind, rebind and destruction must
// leave its events with the right number of handlers.
TEST_F(UnitDetailViewTest, BindingKeepsOneSetOfHandlersOnTheBoundFighterOnly) {
    const auto u = Fighter("u");
    const auto v = Fighter("v");
    view->SetUnit(u);
    // Binding the same fighter again must not add a second set; the counts below would then be 2.
    view->SetUnit(u);
    EXPECT_EQ(u->get_DecksChanged().ValueListenerCount(), 1u);
    EXPECT_EQ(u->get_HealthChanged().ValueListenerCount(), 1u);
    EXPECT_EQ(u->get_AutoController().ValueListenerCount(), 1u);

    // Moving to another fighter has to detach from the old one too, or changes to u would still
    // redraw a widget that shows v.
    view->SetUnit(v);
    EXPECT_EQ(Listeners(*u), 0u);
    EXPECT_EQ(Listeners(*v), 3u);

    // The test still holds v here, so a handler left behind would point into a destroyed widget.
    platform::Object::DestroyImmediate(&view->gameObject());
    EXPECT_EQ(Listeners(*v), 0u);
}

TEST_F(UnitDetailViewTest, BindingThroughTheListTwiceKeepsOneClickSubscription) {
    const auto u = Fighter("u");
    // The data object lives on the stack and is handed over by address, so it has to stay in scope
    // for as long as the widget may use it.
    UnitItemData data(u);
    int actions = 0;
    view->ActionCallback = [&actions](UnitDetailView&) { ++actions; };
    // Both passes hand over the same data and announce it, so a subscription made on each pass
    // would give two listeners and two actions for one click.
    for (int i = 0; i < 2; ++i) {
        view->SetData(Ref<platform::Object>(&data));
        view->OnDataChanged();
    }
    EXPECT_EQ(view->get_UnitModel(), u);
    EXPECT_EQ(view->ActionButton->listenerCount(), 1u);
    // Switched on by hand, so the click does not depend on whether binding left the button
    // showing.
    view->ActionButton->gameObject().SetActive(true);
    view->ActionButton->Click();
    EXPECT_EQ(actions, 1);

    // Data of another kind unbinds.
    view->SetData(Ref<platform::Object>(&data));
    // A null fighter takes all three handlers off the old one and attaches to nothing.
    view->SetUnit(nullptr);
    EXPECT_EQ(Listeners(*u), 0u);
}

TEST_F(UnitDetailViewTest, TheListCellsTextsShowNameLevelAndHealthAndFollowTheHealth) {
    const auto u = Fighter("Kaito");
    view->SetUnit(u);
    // The label shows the name in capitals, while the model keeps it as "Kaito".
    EXPECT_EQ(view->NameLabel->text(), "KAITO");
    EXPECT_EQ(view->LevelLabel->text(), "Lv 4");
    EXPECT_EQ(view->HealthLabel->text(), "60/100");
    // No second SetUnit here: the label can change from 60/100 to 30/100 only through the health
    // handler.
    u->set_Hp(30);
    EXPECT_EQ(view->HealthLabel->text(), "30/100");
}

// Pip 4 comes on together with pip 1, and pips 2 and 3 fill in between. Rarity 2 therefore lights
// pips 1, 2 and 4, and rarity 0 lights none.
TEST_F(UnitDetailViewTest, RarityPipsFollowTheRarity) {
    struct Row {
        int rarity;
        bool pip1, pip2, pip3, pip4;
    };
    // All rows run on one widget. Row 0 must switch off pips that start active, and the later rows
    // must switch them on again.
    for (const Row row : {Row{0, false, false, false, false}, Row{1, true, false, false, true},
                          Row{2, true, true, false, true}, Row{3, true, true, true, true}}) {
        view->SetUnit(Fighter("f", row.rarity));
        EXPECT_EQ(Shown(*view->RarityPip1), row.pip1) << row.rarity;
        EXPECT_EQ(Shown(*view->RarityPip2), row.pip2) << row.rarity;
        EXPECT_EQ(Shown(*view->RarityPip3), row.pip3) << row.rarity;
        EXPECT_EQ(Shown(*view->RarityPip4), row.pip4) << row.rarity;
    }
}

TEST_F(UnitDetailViewTest, ClassesZeroToThreeHaveTheirBadgesAndAnyOtherTheFifth) {
    for (int fighterClass : {0, 1, 2, 3}) {
        view->SetUnit(Fighter("f", 1, fighterClass));
        EXPECT_EQ(view->ClassBadgeImage->sprite(), names::kClassBadgeSprites[fighterClass]);
    }
    // Class 7 lies past the four badges checked above, so it must take the shared one rather than
    // index the table.
    view->SetUnit(Fighter("f", 1, 7));
    EXPECT_EQ(view->ClassBadgeImage->sprite(), names::kOtherClassBadgeSprite);
}

TEST_F(UnitDetailViewTest, NegativeHealthShowsAnEmptyGauge) {
    const auto u = Fighter("f");
    // Minus 5 of 100 must read as 0 on the gauge, while the maximum stays 100.
    u->set_Hp(-5);
    view->SetUnit(u);
    EXPECT_FLOAT_EQ(view->HpGauge->get_Value(), 0.0f);
    EXPECT_FLOAT_EQ(view->HpGauge->get_MaxValue(), 100.0f);
}

TEST_F(UnitDetailViewTest, AKnockedOutFighterShowsTheOverlayAndItsCountdownUnlessLinked) {
    const auto u = Fighter("f");
    u->set_IsKnockedOut(true);
    // The remaining time is in milliseconds: 83000 is 83 seconds, which is 1 minute 23 and prints
    // as "01:23".
    u->KnockOutRemaining = 83000.0f;
    view->SetUnit(u);
    view->RefreshKnockout();
    EXPECT_TRUE(Shown(*view->Overlay));
    EXPECT_TRUE(view->KnockoutTimerText->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(view->KnockoutTimerText->text(), "01:23");

    // A link hides only the countdown's panel. The overlay stays, because the fighter is still
    // knocked out.
    u->SetLink(0, Fighter("original"));
    view->RefreshKnockout();
    EXPECT_TRUE(Shown(*view->Overlay));
    EXPECT_FALSE(view->KnockoutTimerText->transform().parent()->gameObject().activeSelf());
}

TEST_F(UnitDetailViewTest, ResultsSetTheWinAndLossGroupsBySide) {
    view->SetUnit(Fighter("f"));
    // A winner of -1 stands for no result: neither group shows, the overlay is off and the widget
    // can be clicked.
    view->ShowResult(-1, false);
    EXPECT_FLOAT_EQ(view->WinGroup->alpha, 0.0f);
    EXPECT_FLOAT_EQ(view->LossGroup->alpha, 0.0f);
    EXPECT_FALSE(Shown(*view->Overlay));
    EXPECT_TRUE(view->Clickable);

    struct Row {
        bool firstSide;
        int winner;
        float win, loss;
    };
    // Winner 0 is the first side and winner 1 the other. The same winner 0 is thus a win with
    // FirstSide true and a loss with it false.
    for (const Row row : {Row{true, 0, 1.0f, 0.0f}, Row{false, 0, 0.0f, 1.0f}, Row{false, 1, 1.0f, 0.0f}}) {
        view->FirstSide = row.firstSide;
        view->ShowResult(row.winner, true);
        EXPECT_FLOAT_EQ(view->WinGroup->alpha, row.win);
        EXPECT_FLOAT_EQ(view->LossGroup->alpha, row.loss);
        EXPECT_FALSE(view->Clickable);
    }

    // Not instant: only the loss group moves, over a second.
    view->FirstSide = true;
    // Starting from 0.5 shows that the fade reaches 1 from wherever the alpha stood. Winner 1 with
    // FirstSide true is the losing case.
    view->LossGroup->alpha = 0.5f;
    view->ShowResult(1, false);
    tick(5);
    EXPECT_FLOAT_EQ(view->LossGroup->alpha, 1.0f);
}

TEST_F(UnitDetailViewTest, ShowingTheDeckSelectorTwiceLeavesOneStripHandler) {
    const auto u = Fighter("f");
    u->Decks = {std::make_shared<CardDeck>(1, "A", true, "g")};
    view->SetUnit(u);
    view->ShowDeckSelector(true);
    view->ShowDeckSelector(true);
    // The size of DeckChosen is its number of handlers. Two would report each chosen deck twice.
    EXPECT_EQ(view->DeckSelector->DeckChosen.size(), 1u);
    EXPECT_TRUE(Shown(*view->DeckSelector));
}

TEST_F(UnitDetailViewTest, AnotherPlayersFighterShowsTheOwnersNameAndACoolDownOnlyFromTheCache) {
    RecordingFacade facade;
    ServiceLocator::Register<ServerApiFacade>(&facade);
    const auto u = Fighter("f");
    u->SetOwner("player-9", "i1");
    auto entry = std::make_shared<FriendEntry>();
    entry->Name = "Rival";
    entry->Unit = Fighter("theirs");
    // The entry's fighter carries the same owner and instance ids as the bound one, which ties
    // this friend to it.
    entry->Unit->SetOwner("player-9", "i1");
    // The end lies 7530 seconds ahead, which is 2 h 5 min 30 s. The spare 30 seconds keep the text
    // at "2h5m" while the test runs, since seconds are not shown.
    entry->CoolDownEnd = FriendEntry::CoolDownEndOf(UnixTime::NowMilliseconds() + (2 * 3600 + 5 * 60 + 30) * 1000);
    facade.entries = {entry};

    view->SetUnit(u);
    EXPECT_EQ(view->OwnerNameText->text(), "Rival");
    EXPECT_TRUE(Shown(*view->OwnerNameText));
    EXPECT_TRUE(Shown(*view->CoolDownText));
    EXPECT_TRUE(Shown(*view->OwnerFoundObject));
    EXPECT_EQ(view->CoolDownText->text(), "2h5m");

    // A list still being fetched: the owner name arrives later, the cool-down stays hidden.
    facade.answerAtOnce = false;
    // Cleared by hand, because the first bind already wrote "Rival". An empty text after the
    // second bind then proves that nothing was written early.
    view->OwnerNameText->setText("");
    view->SetUnit(u);
    EXPECT_FALSE(Shown(*view->CoolDownText));
    EXPECT_FALSE(Shown(*view->OwnerFoundObject));
    EXPECT_EQ(view->OwnerNameText->text(), "");
    // Plays the late answer to the friend request held back above; the name appears without
    // another SetUnit.
    facade.pendingFriends(facade.entries);
    EXPECT_EQ(view->OwnerNameText->text(), "Rival");

    // The player's own fighter asks nobody.
    const int calls = facade.friendCalls;
    // This fighter has no owner set, so binding it must leave the call count alone and hide the
    // owner label.
    view->SetUnit(Fighter("mine"));
    EXPECT_EQ(facade.friendCalls, calls);
    EXPECT_FALSE(Shown(*view->OwnerNameText));
}

TEST_F(UnitDetailViewTest, IncompleteModelsGiveTheEmptyLookOrALoggedError) {
    platform::testing::LogCapture log;
    RecordingFacade facade;
    facade.fail = true;
    ServiceLocator::Register<ServerApiFacade>(&facade);

    // No definition: empty name, the rest drawn.
    auto bare = std::make_shared<OwnedUnitModel>();
    // The rarity is set to one that has a row, so the missing definition is the only gap in this
    // model.
    bare->Rarity = 1;
    view->SetUnit(bare);
    EXPECT_EQ(view->NameLabel->text(), "");
    EXPECT_EQ(view->LevelLabel->text(), "Lv 1");

    // A failing owner lookup is logged.
    const auto other = Fighter("f");
    other->SetOwner("player-9", "i1");
    view->SetUnit(other);
    EXPECT_TRUE(log.contains(names::kOwnerLookupFailed));

    // A rarity without a row: one error naming it, and the refresh stops before the level.
    view->LevelLabel->setText("kept");
    view->SetUnit(Fighter("f", 9));
    EXPECT_TRUE(log.contains(std::string(names::kNoRarityRow) + "9"));
    EXPECT_EQ(view->LevelLabel->text(), "kept");
    EXPECT_EQ(view->NameLabel->text(), "F");

    // Decks with a null entry.
    const auto decks = Fighter("d");
    // The null deck comes first, so the selector meets it before the real one and has to carry on
    // past it.
    decks->Decks = {nullptr, std::make_shared<CardDeck>(1, "A", true, "g")};
    view->SetUnit(decks);
    view->ShowDeckSelector(true);
    EXPECT_EQ(view->DeckSelector->options().size(), 2u);
}

}  // namespace
