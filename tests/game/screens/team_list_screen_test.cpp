// The team dialog and its item half: the selection kept by fighter, the knocked-out notice, the
// opener's list made unclickable, heals capped at the maximum, team heals, refused revives, boosts,
// the offers' order, and the two ways a purchase can end before it is sent. The backend answers
// through the transport the test scripts; item uses go through the inventory backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/inventory_backend.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/bundle_entry.h"
#include "game/data/bundle_item_def.h"
#include "game/data/equipment_definition.h"
#include "game/data/stackable_item.h"
#include "game/data/timed_item_def.h"
#include "game/data/wallet.h"
#include "game/screens/match/match_names.h"
#include "game/screens/match/store_item_list_view.h"
#include "game/screens/match/team_list_screen.h"
#include "game/ui/equipment/equipment_card_data.h"
#include "platform/anim/animation.h"
#include "platform/backend/title_contract.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using Members = ITeamDialog::Members;
namespace use = platform::backend::title_contract::use_on_fighter;

// Runs the team dialog without a scene: the constructor registers the services and wires a bare
// screen to a list, a cell template and a notice. A test makes fighters with Member, shows them
// with Open, then passes cards from Card to UseItem or PurchaseItem. Item uses go from the screen
// through the inventory backend to the scripted transport, whose answers and failures are keyed by
// function name. What came of it is read from the fighter models, the notice and the requests the
// transport recorded.
class TeamListScreenTest : public TeamStoryTest {
protected:
    TeamListScreenTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());  // the list copies its item template
        UnitDetailView::RegisterType(platform::TypeRegistry::instance());
        ServiceLocator::Register(api);
        // The inventory backend sends through the scripted transport, so transport.sent being
        // empty proves that a use was refused before any request.
        inventory.set_Transport(&transport);
        ServiceLocator::Register(inventory);
        ServiceLocator::Register(account);
        const Ref<GameObject> object = GameObject::Create("TeamDialog");
        screen = object->AddComponent<TeamListScreen>();
        screen->TeamList = GameObject::Create("TeamList")->AddComponent<TeamUnitListView>();
        // The list copies this cell for its fighters, and Item reads the copies, not the template.
        const Ref<GameObject> cell = GameObject::Create("Cell");
        screen->TeamList->SetTemplate(cell->AddComponent<UnitDetailView>());
        screen->KnockedOutNotice = GameObject::Create("Notice")->AddComponent<platform::Transform>();
        // The answer used unless a test replaces it. Its time stamp of 1000 is the start from
        // which the boost test counts the end.
        transport.answers[use::kFunction] = R"({"success":true,"remainingUses":0,"timeStamp":1000})";
        tick();
    }
    // Zero health also sets the knocked-out flag here. The two are separate states of the model,
    // so a test that wants an empty fighter who is not knocked out has to clear the flag
    // afterwards.
    std::shared_ptr<OwnedUnitModel> Member(const std::string& id, int hp, int maxHp = 500) {
        auto unit = AddOwned(id);
        unit->SetHealth(hp, maxHp);
        if (hp == 0) unit->set_IsKnockedOut(true);
        return unit;
    }
    // The front of the team goes in as the fighter to show, or null for an empty team. The same
    // screen is set up again on a second call, so a selection made in between is still there to be
    // kept or dropped.
    void Open(const Members& team, UnitListView* opener = nullptr) {
        screen->Setup(team.empty() ? nullptr : team.front(), opener, team);
        tick(4);
    }
    Ref<UnitDetailView> Item(std::size_t index) const { return screen->TeamList->Items().at(index); }
    // A card of `count` items of that category and value, held `held` times.
    Ref<EquipmentCardView> Card(const std::string& category, int value, int count, int held = 5,
                                const std::string& catalogId = "potion") {
        EquipmentRow row;
        // Numbered by the cards made so far, from 1, so that two cards of one test have different
        // equipment ids and stack ids.
        row.id = static_cast<int>(cards.size()) + 1;
        row.category = category;
        row.value = value;
        row.catalogItemId = catalogId;
        auto item = std::make_shared<EquipmentItemModel>(std::make_shared<EquipmentDefinition>(row));
        auto stack = std::make_shared<StackableItem>("item-" + std::to_string(row.id));
        // Held uses and the card's count are independent: held 0 with count 1 gives a card that
        // asks for more than the player has.
        stack->RemainingUses = held;
        item->Data = stack;
        data.push_back(std::make_unique<EquipmentCardData>(item));
        const Ref<EquipmentCardView> card = GameObject::Create("Card")->AddComponent<EquipmentCardView>();
        card->Bind(data.back().get());
        card->set_MaxCount(held);
        card->set_Count(count);
        cards.push_back(card);
        return card;
    }

    InventoryBackend inventory;
    AccountBackend account;
    Ref<TeamListScreen> screen;
    // Bind is given a bare pointer, so the fixture owns the data. Each one sits behind its own
    // unique_ptr, which keeps its address when the vector grows with the next card.
    std::vector<std::unique_ptr<EquipmentCardData>> data;
    std::vector<Ref<EquipmentCardView>> cards;
};

// The first Open selects a, the front of the team, and the click moves the selection to b. The
// later calls show that the selection is matched by fighter and not by position or by the fighter
// passed in.
TEST_F(TeamListScreenTest, SettingTheListAgainKeepsTheSameFighterSelected) {
    const auto a = Member("a", 300);
    const auto b = Member("b", 300);
    Open({a, b});
    ASSERT_TRUE(screen->get_SelectedView());
    EXPECT_EQ(screen->get_SelectedView()->get_UnitModel(), a);
    screen->OnTeamItemClicked(*Item(1));
    // Passes a as the front once more, yet b stays selected: the earlier choice wins over the
    // fighter handed to Setup.
    Open({a, b});
    EXPECT_EQ(screen->get_SelectedView()->get_UnitModel(), b);
    // With b gone from the list the selection becomes null; it does not fall back to a.
    Open({a});
    EXPECT_EQ(screen->get_SelectedView(), nullptr);
}

TEST_F(TeamListScreenTest, TheNoticeFollowsKnockOutsAndTheSameItemAgainDoesNotRefresh) {
    const auto a = Member("a", 300);
    const auto out = Member("out", 0);
    Open({a, out});
    const platform::GameObject& notice = screen->KnockedOutNotice->gameObject();
    EXPECT_TRUE(notice.activeSelf());

    // Healing does not hide the notice; a revive does.
    screen->OnTeamItemClicked(*Item(1));
    screen->UseItem(*Card("Weapon", 50, 1));
    EXPECT_TRUE(transport.sent.empty());  // a knocked-out fighter is not healed
    EXPECT_TRUE(notice.activeSelf());
    // The revive gives the card's value as health points: 100 of the maximum 500, not a full bar.
    screen->UseItem(*Card("Chest", 100, 1));
    EXPECT_FALSE(out->get_IsKnockedOut());
    EXPECT_EQ(out->get_Hp(), 100);
    EXPECT_FALSE(notice.activeSelf());

    // The selected item again: no refresh, so the notice misses the new knock-out.
    a->set_IsKnockedOut(true);
    screen->OnTeamItemClicked(*Item(1));
    EXPECT_FALSE(notice.activeSelf());
    // Choosing another fighter does refresh. The notice comes back although a still has 300
    // health, so it goes by the knocked-out flag.
    screen->OnTeamItemClicked(*Item(0));
    EXPECT_TRUE(notice.activeSelf());
}

// The team holds just a, while the opener's list holds all three fighters. The two that become
// unselectable are therefore found through the opener's own items, not through the dialog's team.
TEST_F(TeamListScreenTest, KnockedOutFightersOfTheOpenersListAreNotClickableAfterARefresh) {
    const auto a = Member("a", 300);
    const auto out = Member("out", 0);
    const auto empty = Member("empty", 0);
    // Undoes the flag Member set for zero health, so this fighter shows that empty health alone is
    // enough to make an item unselectable.
    empty->set_IsKnockedOut(false);
    const Ref<UnitListView> opener = GameObject::Create("Opener")->AddComponent<UnitListView>();
    opener->Fill({a, out, empty}, nullptr);
    Open({a}, opener.get());
    EXPECT_TRUE(opener->Items[0].Selectable);
    EXPECT_FALSE(opener->Items[1].Selectable);
    EXPECT_FALSE(opener->Items[2].Selectable);
}

TEST_F(TeamListScreenTest, AHealIsCappedAtTheMaximumAndATeamHealSkipsTheKnockedOut) {
    const auto a = Member("a", 400);
    const auto b = Member("b", 100);
    const auto out = Member("out", 0);
    Open({a, b, out});
    // Three uses of 50 would take 400 to 550; the health stops at the maximum of 500.
    screen->UseItem(*Card("Weapon", 50, 3));
    EXPECT_EQ(a->get_Hp(), 500);
    ASSERT_EQ(transport.parameters.size(), 1u);
    // The request carries the count of the card, 3, although two uses would have filled the
    // missing 100, and it is one request for all of them.
    EXPECT_EQ(transport.parameters[0][use::kCountParameter], 3);
    EXPECT_EQ(transport.parameters[0][use::kFighterParameter], a->get_InstanceId());
    EXPECT_EQ(transport.parameters[0][use::kOwnerParameter], "");  // no login in this fixture

    // Two uses of 40 add 80 to each standing fighter: b goes from 100 to 180, a is already full,
    // and the knocked-out one stays at 0.
    screen->UseItem(*Card("Armor", 40, 2));
    EXPECT_EQ(a->get_Hp(), 500);
    EXPECT_EQ(b->get_Hp(), 180);
    EXPECT_EQ(out->get_Hp(), 0);
    EXPECT_TRUE(out->get_IsKnockedOut());
}

TEST_F(TeamListScreenTest, RefusedUsesSendNothingAndAFailedUseChangesNothing) {
    const auto a = Member("a", 300);
    Open({a});
    screen->UseItem(*Card("Chest", 100, 1));  // not knocked out
    screen->UseItem(*Card("Accessory", 100, 1));  // only listed
    EXPECT_TRUE(transport.sent.empty());
    screen->UseItem(*Card("Weapon", 50, 1, 0));  // nothing held: refused at once
    EXPECT_TRUE(transport.sent.empty());

    // From here the same function fails at the transport. Health staying at 300 shows that the
    // model changes on a successful answer and not when the request is sent.
    transport.failures[use::kFunction] = "NotEnoughUses";
    screen->UseItem(*Card("Weapon", 50, 1));
    EXPECT_EQ(a->get_Hp(), 300);
}

TEST_F(TeamListScreenTest, ABoostRecordsTheItemAndItsEnd) {
    auto timed = std::make_shared<TimedItemDef>();
    timed->set_ItemId("boost_power");
    timed->DurationMinutes = 30;
    // The boost's length comes from the catalog entry whose id equals the card's catalog id, so
    // the catalog has to be in place before the item is used.
    api.UserData->Catalog = std::make_shared<ItemCatalog>(IItemCatalog::Definitions{timed});
    const auto a = Member("a", 300);
    Open({a});
    screen->UseItem(*Card("Currency", 0, 1, 2, "boost_power"));
    EXPECT_EQ(a->BoostId, "boost_power");
    // Thirty minutes are 1,800,000 ms; on top of the answer's time stamp this gives 1,801,000.
    EXPECT_EQ(a->BoostEndTime, 1000 + 30 * 60000);

    // An answer without a time stamp counts from 0.
    transport.answers[use::kFunction] = R"({"success":true,"remainingUses":1})";
    screen->UseItem(*Card("Currency", 0, 1, 2, "boost_power"));
    // The second use sets the end anew, at 1,800,000, even though that is earlier than the end
    // already recorded; the times are not added up.
    EXPECT_EQ(a->BoostEndTime, 30 * 60000);
}

TEST_F(TeamListScreenTest, APunchScalesTheObjectAndEnds) {
    const Ref<GameObject> target = GameObject::Create("Punch");
    TeamListScreen::PlayPunch(*target);
    const Ref<platform::Animation> animation = target->GetComponent<platform::Animation>();
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->IsPlaying(MatchNames::kPunchClip));
    tick(20, 1.0f / 60.0f);  // a third of a second: near the top of the punch
    EXPECT_GT(target->transform().localScale().x, 1.15f);
    EXPECT_FLOAT_EQ(target->transform().localScale().y, target->transform().localScale().z);
    // Sixty more frames bring the total to 80, or about 1.33 s, by which time the clip has ended
    // and the scale is back at 1.
    tick(60, 1.0f / 60.0f);
    EXPECT_FALSE(animation->IsPlaying(MatchNames::kPunchClip));
    EXPECT_NEAR(target->transform().localScale().x, 1.0f, 1e-3f);
    TeamListScreen::PlayPunch(*target);  // a new clip replaces the old one
    EXPECT_EQ(animation->GetClipCount(), 1);
}

// -- Offers and purchases. --

std::shared_ptr<StoreItem> Bundle(const std::string& id, const std::string& itemId, std::uint32_t price) {
    auto definition = std::make_shared<BundleItemDef>();
    definition->set_ItemId(id);
    definition->set_ItemType(ItemType::Bundle);
    // The bundle has its own id, while its gear is found through the id of the item inside. An
    // offer whose inner id matches no equipment row therefore has nothing to show.
    definition->AddEntry(std::make_shared<BundleItemEntry>(itemId));
    return std::make_shared<StoreItem>(definition, PriceTable({{MatchNames::kPremiumCurrency, price}}));
}

void AddEquipment(int id, const std::string& catalogId, int value) {
    EquipmentRow row;
    row.id = id;
    row.category = "Weapon";
    row.value = value;
    row.catalogItemId = catalogId;
    MasterDataStore::Instance().Equipment.Set(id, std::make_shared<EquipmentDefinition>(row));
}

// Offer o2 drops out because no equipment has the id it holds. Of the rest, o3 and o4 tie at value
// 10 and o1 follows with 30. The tie keeps o3 first, as in the store, although its equipment id 3
// is above the 2 of o4.
TEST_F(TeamListScreenTest, OffersComeByValueTiesInStoreOrderWithoutItemlessOnes) {
    AddEquipment(1, "big", 30);
    AddEquipment(2, "small", 10);
    AddEquipment(3, "other", 10);
    EquipmentCardSource source;
    source.StoreItems = {Bundle("o1", "big", 5), Bundle("o2", "missing", 5), Bundle("o3", "other", 5),
                         Bundle("o4", "small", 5)};
    const StoreItemListView::ItemList offers = StoreItemListView::BuildOffers(source);
    std::vector<std::string> ids;
    for (const auto& offer : offers) ids.push_back(offer->StoreOffer->get_Definition()->get_ItemId());
    EXPECT_EQ(ids, (std::vector<std::string>{"o3", "o4", "o1"}));
}

TEST_F(TeamListScreenTest, APurchaseOfTheLimitAlreadyHeldSendsNothing) {
    const auto a = Member("a", 300);
    Open({a});
    const Ref<EquipmentCardView> card = Card("Weapon", 50, 1, 3);
    // The offer is attached to the item model behind the card just made, which turns a held item
    // into one that can be bought.
    cards.back()->Item()->StoreOffer = Bundle("o1", "potion", 10);
    // Limit and held uses are both 3, so there is room for 0 more: the player gets one message box
    // and the backend gets no request.
    card->set_MaxCount(3);
    screen->PurchaseItem(*card);
    EXPECT_EQ(boxes, (std::vector<std::string>{MatchNames::kLimitTitle}));
    EXPECT_TRUE(transport.sent.empty());
}

}  // namespace
