// The opponent page over the friend front and a transport the test answers, tapped through the event
// system: own rows first with only their remove button, candidates after them with add; the refusals
// that send nothing.
#include "game/screens/menu/opponent_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/services/server_api_facade.h"
#include "game/screens/menu/menu_page_names.h"
#include "game/screens/menu/menu_page_types.h"
#include "game/ui/ui_types.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/backend/team_story_fixture.h"
#include "tests/platform/ui/pointer_scene.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::GameObject;
using platform::Ref;

// The page's data comes from the transport, which holds one answer per server function. A test
// changes an answer, lets the page load again and then reads the rows or the requests that were
// sent.
class OpponentPageTest : public TeamStoryTest {
protected:
    // The order matters: types, services, slot uses and both list answers have to be in place
    // before BuildPage, which opens the page and so makes it load.
    OpponentPageTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterMenuPageTypes(platform::TypeRegistry::instance());
        ServiceLocator::Register(api);
        ServiceLocator::Register(facade);
        facade.Init(api);
        facade.Transport = &transport;
        // Three uses against two own opponents leave room for one more add, which the successful
        // add relies on.
        SetSlotUses(3);
        SetList(ServerApiFacade::kFriendsFunction, "own", 2);
        SetList(ServerApiFacade::kSuggestionsFunction, "other", 2);
        BuildPage();
    }

    // Everything in a record follows from its id: own-1 becomes the name "Name of own-1" with the
    // fighter instance own-1-fighter. The level is 7 throughout.
    static Json Record(const std::string& id) {
        return {{"playerId", id}, {"name", "Name of " + id}, {"level", 7}, {"coolDownEnd", 0},
                {"fighter", {{"productid", kFighterItem}, {"instanceid", id + "-fighter"}}}};
    }
    // Replaces the whole answer for one function with ids numbered from 0, so a count of 2 gives
    // own-0 and own-1. The page sees it with its next request, not at once.
    void SetList(const char* function, const std::string& prefix, int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back(Record(prefix + "-" + std::to_string(i)));
        transport.answers[function] = list.dump();
    }
    // FreeSlots is overwritten together with the uses, so a count worked out from the earlier uses
    // does not stay in the facade.
    void SetSlotUses(int uses) {
        SetFriendSlotUses(*api.UserData, uses);
        facade.FreeSlots = -1;
    }
    // The parent is set first, because an anchored position is measured against the parent's
    // rectangle.
    static Ref<platform::RectTransform> Rect(const std::string& name, platform::Transform& parent,
                                            platform::Vector2 at, platform::Vector2 size) {
        const Ref<platform::RectTransform> rect = GameObject::Create(name)->AddComponent<platform::RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
        return rect;
    }
    // The image gives the pointer a graphic to hit. Without one, a tap through the event system
    // would find nothing at the button's place.
    static Ref<platform::Button> MakeButton(const std::string& name, platform::Transform& parent, float x) {
        const Ref<platform::RectTransform> rect = Rect(name, parent, {x, 0.0f}, {100.0f, 40.0f});
        rect->gameObject().AddComponent<platform::Image>();
        return rect->gameObject().AddComponent<platform::Button>();
    }

    void BuildPage() {
        const Ref<platform::RectTransform> canvas = platform::testing::PointerScene();
        const Ref<platform::RectTransform> pageRect = Rect("Opponents", *canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
        const Ref<GameObject> templates = GameObject::Create("Templates");
        // The templates hang under an inactive object, so the originals are neither shown nor
        // tappable. What the page shows are its own copies.
        templates->SetActive(false);
        const Ref<platform::RectTransform> rowRect = Rect("Row", templates->transform(), {0.0f, 0.0f}, {600.0f, 60.0f});
        const Ref<OpponentItemView> row = rowRect->gameObject().AddComponent<OpponentItemView>();
        // The buttons are 100 wide and centred at 200 and -200, so they cover 150 to 250 and -250
        // to -150. They overlap neither each other nor the texts in the middle.
        row->AddButton = MakeButton("AddButton", *rowRect, 200.0f);
        row->RemoveButton = MakeButton("RemoveButton", *rowRect, -200.0f);
        row->NameText = Rect("Name", *rowRect, {0.0f, 0.0f}, {100.0f, 40.0f})->gameObject().AddComponent<platform::Text>();
        row->LevelText = Rect("Level", *rowRect, {0.0f, 0.0f}, {100.0f, 40.0f})->gameObject().AddComponent<platform::Text>();
        const Ref<platform::RectTransform> listRect = Rect("List", templates->transform(), {0.0f, 0.0f}, {600.0f, 700.0f});
        const Ref<OpponentListView> list = listRect->gameObject().AddComponent<OpponentListView>();
        list->ContentParent = listRect.get();
        list->ItemTemplate = row;
        page = pageRect->gameObject().AddComponent<OpponentPage>();
        page->Parent = pageRect.get();
        page->ListPrefab = list;
        page->Setup();
        // The page must know its own tab number before the change is announced, since OnTabChanged
        // only passes the number of the tab now chosen.
        page->TabIndex = 1;
        page->OnTabChanged(1);
        Settle();
    }
    // Ticks long enough for the answers to arrive and the rows to be built, then places the rows
    // by hand. Rows are 60 high and set 70 apart, so none covers another and a tap hits the
    // intended one. Eight rows, the longest list used here, run from 300 down to -190 and stay
    // inside the 720 high page. It has to run again after each reload.
    void Settle() {
        for (int i = 0; i < 12; ++i) tick();
        float y = 300.0f;
        for (const Ref<OpponentItemView>& item : page->List->Items()) {
            if (auto* rect = dynamic_cast<platform::RectTransform*>(&item->transform())) rect->setAnchoredPosition({0.0f, y});
            y -= 70.0f;
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : page->List->Items()) names.push_back(item->NameText->text());
        return names;
    }
    // Taps by path, so an inactive or covered button is reported instead of being clicked
    // directly. The result is taken before Settle, after which the list may have been rebuilt and
    // the same index may mean another row.
    platform::UiDriverResult TapRow(int index, const char* button) {
        const std::string path = platform::UiDriver::PathOf(page->List->ItemAt(index)->gameObject()) + "/" + button;
        const platform::UiDriverResult result = driver.Tap(path);
        Settle();
        return result;
    }

    ServerApiFacade facade;
    Ref<OpponentPage> page;
    // The driver advances the runtime through this callback while it carries out a tap.
    platform::UiDriver driver{[this] { tick(); }};
};

TEST_F(OpponentPageTest, OwnOpponentsComeFirstWithOnlyRemoveAndCandidatesFollowWithAdd) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"Name of own-0", "Name of own-1", "Name of other-0", "Name of other-1"}));
    const auto item = [&](int i) { return page->List->ItemAt(i); };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool own = i < 2;
        EXPECT_EQ(item(i)->RemoveButton->gameObject().activeSelf(), own);
        EXPECT_EQ(item(i)->AddButton->gameObject().activeSelf(), !own);
        EXPECT_EQ(item(i)->LevelText->text(), "7");
    }
    // Row 1 is an own opponent, so its add button is hidden, and the driver must refuse the tap as
    // well.
    EXPECT_EQ(TapRow(1, "AddButton").kind, platform::UiDriverResult::Kind::Inactive);
}

TEST_F(OpponentPageTest, TappingRemoveOnAnOwnRowSendsItsPlayerIdOnce) {
    // Opening the page has already sent requests. Both lists are emptied together because they run
    // in parallel: parameters[i] belongs to sent[i], as the loop below assumes.
    transport.sent.clear();
    transport.parameters.clear();
    ASSERT_EQ(TapRow(1, "RemoveButton").ToString(), "done");
    ASSERT_EQ(transport.Count(ServerApiFacade::kRemoveFunction), 1);
    for (std::size_t i = 0; i < transport.sent.size(); ++i) {
        if (transport.sent[i] == ServerApiFacade::kRemoveFunction) {
            EXPECT_NE(transport.parameters[i].dump().find("own-1"), std::string::npos) << transport.parameters[i];
        }
    }
}

TEST_F(OpponentPageTest, AnAddToAFullListOrWithoutAFreeSlotSendsNothingAndShowsTheDialog) {
    struct Case {
        const char* name;
        int own;
        int slotUses;
    };
    // The first case fills the list with six own opponents, the second keeps two but grants a
    // single slot use, so each refusal is reached by a different route.
    for (const Case& c : {Case{"six own", 6, 3}, Case{"no free slot", 2, 1}}) {
        SCOPED_TRACE(c.name);
        SetList(ServerApiFacade::kFriendsFunction, "own", c.own);
        SetSlotUses(c.slotUses);
        // The friends the facade already holds must be dropped before the refresh, or the page
        // could be built from the earlier list.
        facade.InvalidateFriends();
        page->Refresh();
        Settle();
        transport.sent.clear();
        boxes.clear();
        // Own rows come first, so index c.own is the first candidate: row 6 in the first case and
        // row 2 in the second.
        ASSERT_EQ(TapRow(c.own, "AddButton").ToString(), "done");
        EXPECT_EQ(transport.Count(ServerApiFacade::kAddFunction), 0);
        // Both refusals show the same title, and exactly one box.
        EXPECT_EQ(boxes, (std::vector<std::string>{MenuPageNames::kOpponentFullTitle}));
    }
}

TEST_F(OpponentPageTest, AnAddWithAFreeSlotSendsAndReloads) {
    transport.sent.clear();
    // Row 2 is the first candidate after own-0 and own-1.
    ASSERT_EQ(TapRow(2, "AddButton").ToString(), "done");
    EXPECT_EQ(transport.Count(ServerApiFacade::kAddFunction), 1);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
