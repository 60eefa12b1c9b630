// The online match screen's real pages, shared popup widgets, player card and dialogs over the
// recording fake engine, on a simulated clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/peer_text.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_fighter_page.h"
#include "game/battle/versus/online_invitation_page.h"
#include "game/battle/versus/online_leave_dialog.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_opener.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/battle/versus/online_match_types.h"
#include "game/battle/versus/online_match_view.h"
#include "game/battle/versus/online_peer_list_page.h"
#include "game/battle/versus/online_player_card.h"
#include "game/battle/versus/online_post_battle_dialog.h"
#include "game/battle/versus/online_start_page.h"
#include "game/battle/versus/online_versus_page.h"
#include "game/battle/versus/online_wait_page.h"
#include "game/battle/versus/deck_select_popup.h"
#include "game/ui/dialog_base.h"
#include "game/battle/versus/unit_pick_list.h"
#include "game/ui/popup_animator.h"
#include "game/ui/match_wait_dialog.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/anim/anim_types.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/fake_battle_core.h"

namespace {

using platform::GameObject;
using platform::Ref;
namespace names = OnlineMatchNames;

// Page numbers are positions in PagePrefabs, so these constants have to match the order of the
// AddPage calls in the fixture's constructor. The start page is 0 and the waiting page is 2; the
// tests write those two as plain numbers.
constexpr int kPeerListPage = 1;
constexpr int kFighterPage = 4;
constexpr int kDeckPage = 5;
constexpr int kVersusPage = 6;
constexpr int kInvitationPage = 7;

// Gives a Text on an object of its own, so a test can read what a widget or card wrote without
// loading a view document.
Ref<platform::Text> AddText(const std::string& name) {
    return GameObject::Create(name)->AddComponent<platform::Text>();
}

// Reads the open state through PopupAnimator, so the tests need not know which animator parameter
// stands for it.
bool IsOpen(const Ref<platform::Animator>& animator) {
    return PopupAnimator::IsOpen(animator.get());
}

// Builds the screen, its shared widgets and eight pages by hand, so a test can reach every part
// directly. The widgets belong to the screen and not to a page, which is why a test can switch
// pages and read the next page's texts off the same objects.
class OnlineMatchPagesTest : public platform::testing::RuntimeTest {
protected:
    OnlineMatchPagesTest() {
        RegisterOnlineMatchTypes(platform::TypeRegistry::instance());
        // Session state 1 lets the lobby start searching. With 0 the screen would stay on the
        // start page, so the button clicks that expect page 2 depend on this answer.
        fake.on(&BattleCoreNetworkGetSessionState, [] { return 1; });
        // The count is read at the time of the call, so a test may fill or shrink peerNames after
        // construction and the next entry of the peer list sees the change.
        fake.on(&BattleCoreNetworkGetPathState, [this] { return static_cast<int>(peerNames.size()); });
        // Hands out a pointer into peerNames with the length beside it. The pointer holds until
        // that vector or string changes, and an index past the end throws from at() instead of
        // reading stray memory.
        fake.on(&BattleCoreNetworkGetPathData, [this](int index, int* size) -> const void* {
            const std::string& name = peerNames.at(static_cast<std::size_t>(index));
            *size = static_cast<int>(name.size());
            return name.data();
        });
        // The link is down by default, so a test that reaches the waiting page stays there instead
        // of moving on.
        fake.on(&BattleCoreNetworkIsConnected, [](int) { return 0; });

        screen = GameObject::Create("OnlineMatchScreen")->AddComponent<OnlineMatchScreen>();
        screen->MatchState = std::make_shared<ProfileState>();
        OnlineMatchScreen::Panels& panels = screen->MatchPanels;
        panels.MessageBox = GameObject::Create("MessageBox")->AddComponent<PopupMessageBox>();
        panels.MessageBox->TitleText = AddText("Title");
        panels.MessageBox->CountdownText = AddText("Countdown");
        panels.MessageBox->CountdownRoot = GameObject::Create("CountdownRoot");
        panels.MessageBox->Animator = panels.MessageBox->gameObject().AddComponent<platform::Animator>();
        panels.ActionButton = GameObject::Create("ActionButton")->AddComponent<PopupActionButton>();
        panels.ActionButton->ActionButton = GameObject::Create("Button")->AddComponent<platform::Button>();
        // Stands in for the button while it is disabled; the peer list test checks that it is
        // active when no peer is selected.
        panels.ActionButton->Placeholder = GameObject::Create("Placeholder");
        panels.ActionButton->LabelText = AddText("Label");
        panels.ActionButton->Animator = panels.ActionButton->gameObject().AddComponent<platform::Animator>();
        panels.Message = GameObject::Create("Status")->AddComponent<MatchMessagePanel>();
        panels.Message->Label = AddText("StatusLabel");
        panels.Message->Animator = panels.Message->gameObject().AddComponent<platform::Animator>();

        // The fighter page gets this list by reference further down, so tests select and count
        // fighters here instead of going through the page.
        fighters = GameObject::Create("Fighters")->AddComponent<UnitPickList>();
        // The template for the peer rows. Its marker and the two row looks are children of the
        // item, so that a row made from it brings its own set; the row test reads different
        // EvenRow and OddRow states per row, which a shared object could not give.
        item = GameObject::Create("PeerItem")->AddComponent<OnlinePeerListItem>();
        item->SelectedMarker = GameObject::Create("Marker");
        item->SelectedMarker->transform().SetParent(&item->transform(), false);
        item->EvenRow = GameObject::Create("Even");
        item->EvenRow->transform().SetParent(&item->transform(), false);
        item->OddRow = GameObject::Create("Odd");
        item->OddRow->transform().SetParent(&item->transform(), false);
        item->NameText = item->gameObject().AddComponent<platform::Text>();
        // The template is inactive, so a row has to be switched on after it is made. The row test
        // checks that this happens.
        item->gameObject().SetActive(false);
        content = GameObject::Create("Content")->AddComponent<platform::RectTransform>();

        // The calls below define the page numbers: the first page added is 0, the next 1, and so
        // on. Adding, dropping or moving one shifts those after it, which is why unused places are
        // filled with a start page.
        pages = screen->gameObject().AddComponent<OnlineMatchPanels>();
        AddPage<OnlineStartPage>();
        AddPage<OnlinePeerListPage>()->ItemPrefab = item;
        AddPage<OnlineWaitPage>();
        AddPage<OnlineStartPage>();  // page 3 is not used
        AddPage<OnlineFighterPage>()->FighterList = fighters;
        AddPage<OnlineStartPage>();  // the deck page has tests of its own
        AddPage<OnlineVersusPage>();
        AddPage<OnlineInvitationPage>();
        // Set on the prefab before Initialize. The row tests later measure this same content
        // object, so the page that is shown has to keep the reference.
        pages->PagePrefabs[kPeerListPage].as<OnlinePeerListPage>()->ListContent = content;
        pages->Initialize(*screen);
    }
    // The client is reached through static calls and would outlive the test. The destructor body
    // runs before the members are destroyed, so the fake engine and the peer names are still there
    // while the client closes. Several tests never start a client, so Close has to cope with that
    // too.
    ~OnlineMatchPagesTest() override { NetworkMatchClient::Close(); }

    // Appends a page of type T and returns it for further wiring. The object is named after the
    // size of the list before the append, which is the number the page gets: the first is "Page0".
    // The animator is what IsOpen inspects later, and the prefab starts hidden so that showing it
    // is left to the page set.
    template <typename T>
    Ref<T> AddPage() {
        const Ref<GameObject> prefab = GameObject::Create("Page" + std::to_string(pages->PagePrefabs.size()));
        const Ref<T> page = prefab->AddComponent<T>();
        page->OwnAnimator = prefab->AddComponent<platform::Animator>();
        prefab->SetActive(false);
        pages->PagePrefabs.push_back(page);
        return page;
    }
    // Gives page n as its real type. T has to match the type added at that place, because the
    // callers use the result without checking it.
    template <typename T>
    Ref<T> Page(int n) const {
        return pages->get_Page(n).as<T>();
    }
    // Turns seconds into whole frames, dropping any rest. A frame is a quarter of a second, so 60
    // seconds are 240 ticks and 1 second is 4.
    void Seconds(float seconds) { tick(static_cast<int>(seconds / kFrame)); }
    // A fighter nobody owns, of that rarity.
    static std::shared_ptr<OwnedUnitModel> Fighter(int rarity) {
        // The arguments are character, HP, grade and variant. The grade is one above the rarity,
        // so Fighter(3) is character 103 with 400 HP, grade 4 and rarity 3.
        return BattleSceneController::CreateUnitModel(100 + rarity, 400, rarity + 1, 0);
    }

    FakeBattleCore fake;
    // What the fake engine reports as found peers, in row order.
    std::vector<std::string> peerNames;
    Ref<OnlineMatchScreen> screen;
    Ref<OnlineMatchPanels> pages;
    Ref<UnitPickList> fighters;
    Ref<OnlinePeerListItem> item;
    Ref<platform::RectTransform> content;
};

// The content height is the number of rows times 108: three peers give 324, and two give 216 after
// the list is entered again. Rows 0 and 2 take the even look and row 1 the odd one.
TEST_F(OnlineMatchPagesTest, ThreePeersMakeRowsOf108UnitsWithTheEvenLookOnRowsZeroAndTwo) {
    peerNames = {"Ann", "Bob\x07<b>", "Zo\xC3\xAB"};
    pages->ShowPage(kPeerListPage, 0);
    const std::vector<Ref<OnlinePeerListItem>>& items = Page<OnlinePeerListPage>(kPeerListPage)->get_Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(content->sizeDelta().y, 324.0f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i]->gameObject().activeSelf()) << "rows show, the template stays hidden";
        EXPECT_EQ(items[i]->EvenRow->activeSelf(), i % 2 == 0) << i;
        EXPECT_EQ(items[i]->OddRow->activeSelf(), i % 2 != 0) << i;
        EXPECT_FALSE(items[i]->get_Selected()) << i;
        EXPECT_EQ(items[i]->get_Index(), static_cast<int32_t>(i));
    }
    // The second name carries a control character and a tag, so the row has to show the result of
    // ForDisplay and not the raw bytes the peer sent.
    EXPECT_EQ(items[1]->NameText->text(), PeerText::ForDisplay("Bob\x07<b>", PeerText::kRowLength));
    // A letter encoded in two UTF-8 bytes comes through unchanged, so the text cleaning must not
    // treat bytes above 127 as control characters.
    EXPECT_EQ(items[2]->NameText->text(), "Zo\xC3\xAB");

    // Entering again rebuilds the rows from the peers found now.
    peerNames.pop_back();
    pages->ShowPage(kPeerListPage, 0);
    EXPECT_EQ(Page<OnlinePeerListPage>(kPeerListPage)->get_Items().size(), 2u);
    EXPECT_EQ(content->sizeDelta().y, 216.0f);
}

// Follows the selection from none to one, to another, and back to none. The action button is
// checked after a tick each time, because the page brings it into line with the selection as
// frames run and not necessarily within the click.
TEST_F(OnlineMatchPagesTest, SelectingAPeerDeselectsTheOtherAndClickingItAgainDisablesTheButton) {
    peerNames = {"Ann", "Bob", "Cid"};
    pages->ShowPage(kPeerListPage, 0);
    const std::vector<Ref<OnlinePeerListItem>>& items = Page<OnlinePeerListPage>(kPeerListPage)->get_Items();
    const Ref<PopupActionButton>& button = screen->MatchPanels.ActionButton;
    tick();
    EXPECT_FALSE(button->get_Enabled());
    EXPECT_TRUE(button->Placeholder->activeSelf());

    // Two clicks without a frame between them: the second has to clear the first at once, marker
    // included, so that two rows are never selected together.
    items[0]->OnClick();
    items[2]->OnClick();
    EXPECT_FALSE(items[0]->get_Selected());
    EXPECT_FALSE(items[0]->SelectedMarker->activeSelf());
    EXPECT_TRUE(items[2]->get_Selected());
    EXPECT_TRUE(items[2]->SelectedMarker->activeSelf());
    tick();
    EXPECT_TRUE(button->get_Enabled());
    EXPECT_TRUE(button->ActionButton->gameObject().activeSelf());

    // Drops the calls recorded so far, so the count below covers what the button click does.
    // Joining the chosen peer begins one operation and moves to the waiting page.
    fake.clear();
    button->ActionButton->Click();
    EXPECT_EQ(fake.count("NetworkBeginOperation"), 1);
    EXPECT_EQ(pages->get_CurrentPage(), 2);

    // The rows are rebuilt on this entry, so items[1] has to be a new row here. That is why items
    // is bound as a reference to the page's list and not copied.
    pages->ShowPage(kPeerListPage, 0);
    items[1]->OnClick();
    tick();
    // The second click on the same row works as a toggle and leaves nothing selected, so the
    // button goes back to disabled on the next frame.
    items[1]->OnClick();
    EXPECT_FALSE(items[1]->get_Selected());
    tick();
    EXPECT_FALSE(button->get_Enabled());
}

// Zero is shown for a full second before the page acts: the text reads 60 on entry and 0 after 60
// seconds, and the confirmation comes at 61. Preset data keeps the backend out of it, so the page
// can move on without waiting for an answer.
TEST_F(OnlineMatchPagesTest, TheFighterCountdownShowsSixtyThenZeroAndConfirmsTheSelectionAfter61Seconds) {
    screen->MatchState->set_UsesPresetData(true);
    screen->MatchState->PresetRecords = {{{{101, 400, 1, 0}, {102, 400, 2, 1}, {103, 400, 3, 2}}}};
    pages->ShowPage(kFighterPage, 0);
    ASSERT_EQ(fighters->get_Fighters().size(), 3u);
    // Picks the second fighter on purpose. With the first, the final check could not tell a kept
    // selection from the fallback to the head of the list.
    fighters->Select(1);
    // The text belongs to the shared message box, so this reference remains valid when the page
    // changes.
    const Ref<platform::Text>& countdown = screen->MatchPanels.MessageBox->CountdownText;
    EXPECT_EQ(countdown->text(), "60");
    EXPECT_TRUE(screen->MatchPanels.MessageBox->CountdownRoot->activeSelf());
    Seconds(60.0f);
    EXPECT_EQ(countdown->text(), "0");
    EXPECT_EQ(pages->get_CurrentPage(), kFighterPage);
    Seconds(1.0f);
    EXPECT_EQ(pages->get_CurrentPage(), kDeckPage);
    EXPECT_EQ(screen->Unit, fighters->get_Fighters()[1]);
    EXPECT_FALSE(screen->MatchPanels.MessageBox->CountdownRoot->activeSelf()) << "the next page has none";
}

// Without preset data the list holds the player's own units, and confirming goes through the
// backend's activation. The handler keeps the callback instead of calling it, which lets the test
// look at the page between request and answer.
TEST_F(OnlineMatchPagesTest, WithoutASelectionTheFighterPageTakesTheFirstFighterThroughTheBackend) {
    ApiService::Instance().UserData = std::make_unique<UserDataStore>();
    ApiService::Instance().UserData->Units.Add(Fighter(1));
    ApiService::Instance().UserData->Units.Add(Fighter(2));
    std::shared_ptr<OwnedUnitModel> activated;
    ApiService::UnitCallback done;
    // The handler captures locals of this test by reference, so it must be taken out of the
    // singleton before the test returns.
    ApiService::Instance().set_ActivateUnitItemHandler([&](const std::shared_ptr<OwnedUnitModel>& unit,
                                                           ApiService::UnitCallback onDone,
                                                           ApiService::ErrorCallback) {
        activated = unit;
        done = std::move(onDone);
    });
    pages->ShowPage(kFighterPage, 0);
    tick();
    EXPECT_FALSE(screen->MatchPanels.ActionButton->get_Enabled());
    // Confirm is called directly because the button is disabled while nothing is selected. It
    // falls back to the first fighter instead of doing nothing.
    Page<OnlineFighterPage>(kFighterPage)->Confirm();
    EXPECT_EQ(activated, fighters->get_Fighters()[0]);
    EXPECT_EQ(pages->get_CurrentPage(), kFighterPage) << "the page waits for the backend";
    // Plays the backend's answer. The page changes inside this call, with no tick needed.
    done(activated);
    EXPECT_EQ(pages->get_CurrentPage(), kDeckPage);
    EXPECT_EQ(activated, ApiService::Instance().UserData->Units[0]) << "the player's own fighters";
    // ApiService is a singleton and keeps its state between tests, so both the handler and the
    // user data are cleared here.
    ApiService::Instance().set_ActivateUnitItemHandler(nullptr);
    ApiService::Instance().UserData.reset();
}

// In preset mode the fighter page lists one fighter per entry of the first preset record, built as
// the battle scene builds a placeholder (character, HP, grade, variant in the entry's order), playable,
// of the entry's class and named after its key and rarity; entering again builds them afresh.
TEST_F(OnlineMatchPagesTest, PresetFightersComeFromTheFirstPresetRecord) {
    screen->MatchState->set_UsesPresetData(true);
    // Two records, the first with two entries and the second with one. A list of two fighters
    // shows that the second record is left alone; merging them would give three.
    screen->MatchState->PresetRecords = {{{{204, 403, 2, 3}, {205, 500, 1, 1}}}, {{{206, 600, 1, 1}}}};
    pages->ShowPage(kFighterPage, 0);
    // Copied by value so the old fighters stay alive through the second entry. Otherwise a new
    // fighter could be placed at a freed address and the pointer comparison at the end would mean
    // nothing.
    const std::vector<std::shared_ptr<OwnedUnitModel>> first = fighters->get_Fighters();
    ASSERT_EQ(first.size(), 2u);
    const OwnedUnitModel& unit = *first[0];
    EXPECT_EQ(unit.CharacterId, 204);
    EXPECT_EQ(unit.get_MaxHp(), 403);
    // Rarity is the entry's grade less one, so grade 2 of the first entry gives 1.
    EXPECT_EQ(unit.Rarity, 1);
    EXPECT_EQ(unit.Kind, OwnedUnitModel::Preview);
    ASSERT_TRUE(unit.get_Definition());
    EXPECT_TRUE(unit.get_Definition()->IsPlayable);
    EXPECT_EQ(unit.get_Definition()->FighterClass, FighterClass::Defender);
    EXPECT_EQ(unit.get_Definition()->Name, unit.FormatKeyAndRarity());
    EXPECT_TRUE(unit.get_Data()) << "an empty data object";
    EXPECT_EQ(first[1]->CharacterId, 205);

    pages->ShowPage(kFighterPage, 0);
    ASSERT_EQ(fighters->get_Fighters().size(), 2u);
    EXPECT_NE(fighters->get_Fighters()[0], first[0]);
}

// A countdown left running would act at 61 seconds, so 62 seconds on the start page is long enough
// to notice it.
TEST_F(OnlineMatchPagesTest, LeavingTheFighterPageStopsItsCountdown) {
    pages->ShowPage(kFighterPage, 0);
    pages->ShowPage(0, 0);
    Seconds(62.0f);
    EXPECT_EQ(pages->get_CurrentPage(), 0);
}

// Goes through three pages that use different sets of the shared widgets. Besides opening what it
// needs, a page must leave the widgets it does not use closed, or the last page's title would
// remain on screen.
TEST_F(OnlineMatchPagesTest, ShowOpensThePageAndTheWidgetsItUsesAndHideClosesThem) {
    pages->ShowPage(kInvitationPage, 0);
    const OnlineMatchScreen::Panels& panels = screen->MatchPanels;
    EXPECT_TRUE(IsOpen(Page<OnlineInvitationPage>(kInvitationPage)->OwnAnimator));
    EXPECT_TRUE(IsOpen(panels.ActionButton->Animator));
    EXPECT_FALSE(panels.MessageBox->gameObject().activeSelf()) << "the invitation page has no message";
    EXPECT_FALSE(IsOpen(panels.Message->Animator));

    // The waiting page uses the title box and the status line that the invitation page left out,
    // so both have to come back here, while the countdown stays hidden.
    pages->ShowPage(2, OnlineWaitPage::kConnecting);
    EXPECT_FALSE(IsOpen(Page<OnlineInvitationPage>(kInvitationPage)->OwnAnimator));
    EXPECT_TRUE(
        Page<OnlineInvitationPage>(kInvitationPage)->OwnAnimator->GetBool(PopupAnimator::kClosedParameter));
    EXPECT_TRUE(panels.MessageBox->gameObject().activeSelf());
    EXPECT_TRUE(IsOpen(panels.MessageBox->Animator));
    EXPECT_TRUE(IsOpen(panels.Message->Animator));
    EXPECT_EQ(panels.MessageBox->TitleText->text(), names::kWaitTitle);
    EXPECT_FALSE(panels.MessageBox->CountdownRoot->activeSelf());
    EXPECT_EQ(panels.ActionButton->LabelText->text(), names::kWaitButton);

    // The waiting page's button leads back to the start page. The start texts then appear in the
    // same widgets, so a page has to rewrite them on every entry and cannot rely on what was
    // there.
    panels.ActionButton->ActionButton->Click();
    EXPECT_EQ(pages->get_CurrentPage(), 0);
    EXPECT_EQ(panels.Message->GetText(), names::kStartNotice);
    EXPECT_EQ(panels.MessageBox->TitleText->text(), names::kStartTitle);
}

TEST_F(OnlineMatchPagesTest, TheInvitationPageShowsThePeerTextCleanAndGoesOnConnecting) {
    // A terminal escape sequence, a markup tag and 300 further letters, since a peer may send any
    // text as its invitation.
    screen->PeerInvitation = "\x1b[31mMallory<color=red>" + std::string(300, 'm');
    pages->ShowPage(kInvitationPage, 0);
    // The fixture wires no InvitationText. If the page has none, the check runs on
    // InvitationMessage, the screen's own formatter, with the same peer text.
    const std::string shown = Page<OnlineInvitationPage>(kInvitationPage)->InvitationText
                                  ? Page<OnlineInvitationPage>(kInvitationPage)->InvitationText->text()
                                  : OnlineMatchScreen::InvitationMessage(screen->PeerInvitation);
    EXPECT_EQ(shown.find('\x1b'), std::string::npos);
    EXPECT_EQ(shown.find('<'), std::string::npos);
    screen->MatchPanels.ActionButton->ActionButton->Click();
    EXPECT_EQ(pages->get_CurrentPage(), 2);
}

// Entering the versus page normally leads to a battle start. CancelStart holds that back once and
// is used up by it, so the next entry is not affected; the player's own card is filled all the
// same.
TEST_F(OnlineMatchPagesTest, EnteringTheVersusPageWithTheStartSuppressedStartsNoBattleAndClearsTheFlag) {
    const Ref<OnlinePlayerCard> card = GameObject::Create("OwnCard")->AddComponent<OnlinePlayerCard>();
    // Five star objects and a fighter of rarity 3: stars 0 to 2 must be active and stars 3 and 4
    // inactive.
    for (int i = 0; i < 5; ++i) card->Stars.push_back(GameObject::Create("Star"));
    card->LevelText = AddText("Level");
    card->LabelText = AddText("CardLabel");
    card->DeckNameText = AddText("Deck");
    // Set on the page itself, after Initialize, since this test alone needs a card.
    Page<OnlineVersusPage>(kVersusPage)->OwnCard = card;
    screen->Unit = Fighter(3);
    screen->ChosenDeck = std::make_shared<CardDeck>();
    screen->ChosenDeck->set_Name("Main");
    screen->CancelStart = true;
    pages->ShowPage(kVersusPage, 0);
    tick(2);
    EXPECT_FALSE(screen->CancelStart);
    EXPECT_FALSE(screen->Controllers);
    EXPECT_FALSE(Page<OnlineVersusPage>(kVersusPage)->get_OpponentFilled()) << "no battle scene yet";
    for (std::size_t i = 0; i < card->Stars.size(); ++i) EXPECT_EQ(card->Stars[i]->activeSelf(), i < 3) << i;
    EXPECT_EQ(card->DeckNameText->text(), "Main");
    EXPECT_EQ(card->LabelText->text(), names::kCardLabel);
    // A search from position 0 that returns 0 means the text starts with the prefix. The level
    // itself is left open.
    EXPECT_EQ(card->LevelText->text().rfind(names::kLevelPrefix, 0), 0u);
}

// The dialog is not handed the screen and has to find it on its own. What it leaves in PageOnEnter
// is the page the screen opens with the next time it is entered.
TEST_F(OnlineMatchPagesTest, ThePostBattleButtonsSetThePageOnEnterAndAskForARematch) {
    // A row names the button's method and what must follow. Both rematch choices send one request
    // and differ in the page; leaving sends none and sets the fallback flag instead.
    struct Case {
        void (OnlinePostBattleDialog::*press)();
        int pageOnEnter;
        int rematches;
        bool fallback;
    };
    for (const Case& c : {Case{&OnlinePostBattleDialog::RematchSame, kVersusPage, 1, false},
                          Case{&OnlinePostBattleDialog::RematchNewChoice, kFighterPage, 1, false},
                          Case{&OnlinePostBattleDialog::Leave, 0, 0, true}}) {
        SCOPED_TRACE(c.pageOnEnter);
        // The screen is shared by the three rows, so its fields go back to their defaults before
        // each press.
        screen->PageOnEnter = 0;
        screen->RematchFallback = false;
        fake.clear();
        const Ref<OnlinePostBattleDialog> dialog =
            GameObject::Create("PostBattle")->AddComponent<OnlinePostBattleDialog>();
        ((*dialog).*c.press)();
        // The dialog is destroyed as frames run, not within the button call, so its reference
        // turns empty after this tick.
        tick();
        EXPECT_EQ(screen->PageOnEnter, c.pageOnEnter);
        EXPECT_EQ(fake.count("NetworkSendRematch"), c.rematches);
        EXPECT_EQ(screen->RematchFallback, c.fallback);
        EXPECT_FALSE(dialog) << "the dialog goes";
    }
}

// The recorded names are compared as a whole list: the link is dropped first, then the manager is
// destroyed, and any further engine call would fail the test.
TEST_F(OnlineMatchPagesTest, TheLeaveDialogDropsTheLinkAndTheClient) {
    NetworkMatchClient::Start(nullptr, nullptr, nullptr);
    fake.clear();
    const Ref<OnlineLeaveDialog> dialog = GameObject::Create("Leave")->AddComponent<OnlineLeaveDialog>();
    dialog->Leave();
    tick();
    EXPECT_EQ(fake.names(), (std::vector<std::string>{"NetworkDisconnect", "NetworkDestroyManager"}));
    EXPECT_FALSE(dialog);
}

// Whichever opener comes first holds the instance. The later one destroys itself, which shows
// after a tick, and destroying the first empties the instance so that a new opener could take its
// place.
TEST_F(OnlineMatchPagesTest, ASecondOpenerRemovesItselfAndTheFirstStays) {
    const Ref<OnlineMatchOpener> first = GameObject::Create("Opener")->AddComponent<OnlineMatchOpener>();
    const Ref<OnlineMatchOpener> second = GameObject::Create("Opener")->AddComponent<OnlineMatchOpener>();
    tick();
    EXPECT_EQ(OnlineMatchOpener::get_Instance(), first);
    EXPECT_FALSE(second);
    platform::Object::Destroy(&first->gameObject());
    tick();
    EXPECT_FALSE(OnlineMatchOpener::get_Instance());
}

}  // namespace

namespace {

// The view documents of the screen and its dialogs load whole, and the screen's page set comes up
// wired: its widgets are the screen's, and the search button reaches the lobby.
class OnlineMatchDocumentsTest : public platform::testing::RuntimeTest {
protected:
    // The runtime is restarted with the project's real resource folder, because the default
    // options do not point there. The types are registered before the first Load, which has to
    // build the documents' components from them.
    OnlineMatchDocumentsTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
        restart(chosen);
        RegisterUiTypes(platform::TypeRegistry::instance());
        platform::RegisterAnimTypes(platform::TypeRegistry::instance());
        RegisterOnlineMatchTypes(platform::TypeRegistry::instance());
    }
    // The fakes in these tests are locals of the test bodies, so they are already gone when this
    // runs.
    ~OnlineMatchDocumentsTest() override { NetworkMatchClient::Close(); }
};

// Loads the real view document, so this covers the wiring that the other fixture does by hand:
// which page sits at which number, and that the page set and the screen hold the same widgets.
TEST_F(OnlineMatchDocumentsTest, TheScreenDocumentBringsUpItsPagesOnSharedWidgets) {
    FakeBattleCore fake;
    fake.on(&BattleCoreNetworkGetSessionState, [] { return 1; });
    const Ref<GameObject> prefab = platform::Resources::Load<GameObject>("UI/OnlineMatchPanel");
    ASSERT_TRUE(prefab);
    const Ref<GameObject> view = platform::Object::Instantiate(prefab);
    tick();
    const Ref<OnlineMatchScreen> screen = view->GetComponent<OnlineMatchScreen>();
    const Ref<OnlineMatchPanels> pages = view->GetComponent<OnlineMatchPanels>();
    ASSERT_TRUE(screen && pages);
    ASSERT_TRUE(view->GetComponent<OnlineMatchView>());
    screen->MatchState = std::make_shared<ProfileState>();
    pages->Initialize(*screen);
    ASSERT_EQ(pages->get_Pages().size(), 8u);
    // Place 3 is empty but still counts, which keeps the fighter page at 4 and those after it at
    // their numbers.
    EXPECT_FALSE(pages->get_Page(3));
    EXPECT_TRUE(pages->get_Page(kDeckPage).as<DeckSelectPopup>());
    const OnlineMatchScreen::Panels& panels = screen->get_Panels();
    ASSERT_TRUE(panels.MessageBox && panels.ActionButton && panels.Message);
    // Compares identity, not content: a second copy of the button would look right but would not
    // react to the pages.
    EXPECT_EQ(panels.ActionButton, pages->ActionButton);

    pages->ShowPage(0, 0);
    EXPECT_EQ(panels.MessageBox->TitleText->text(), names::kStartTitle);
    EXPECT_EQ(panels.Message->GetText(), names::kStartNotice);
    EXPECT_EQ(panels.ActionButton->LabelText->text(), names::kStartButton);
    panels.ActionButton->ActionButton->Click();
    EXPECT_EQ(pages->get_CurrentPage(), 2);
    EXPECT_EQ(panels.MessageBox->TitleText->text(), names::kWaitTitle);

    // The deck page: its slots are buttons, its cards come from the template, and it counts down on
    // the shared message box.
    screen->MatchState->set_UsesPresetData(true);
    screen->Unit = BattleSceneController::CreateUnitModel(204, 403, 1, 0);
    // Adds one deck of the unit's own. The page lists two decks in all, so slots 0 and 1 are
    // filled, slot 2 is hidden and the indicator for several decks is on.
    screen->Unit->Decks.push_back(std::make_shared<CardDeck>("Own"));
    pages->ShowPage(kDeckPage, 0);
    const Ref<DeckSelectPopup> deck = pages->get_Page(kDeckPage).as<DeckSelectPopup>();
    ASSERT_EQ(deck->SlotViews.size(), 3u);
    EXPECT_TRUE(deck->SlotViews[1]->gameObject().activeSelf());
    EXPECT_FALSE(deck->SlotViews[2]->gameObject().activeSelf()) << "two decks, three slots";
    EXPECT_TRUE(deck->ManyDecksIndicator->activeSelf());
    EXPECT_EQ(panels.MessageBox->TitleText->text(), names::kDeckTitle);
    EXPECT_EQ(panels.MessageBox->CountdownText->text(), "60");
    ASSERT_TRUE(deck->SlotViews[1]->ClickButton);
    // Clicks the button and not the slot's method, so a slot whose button is not connected in the
    // document would fail here.
    deck->SlotViews[1]->ClickButton->Click();
    EXPECT_EQ(deck->selectedSlot(), deck->SlotViews[1]);
}

// The three dialogs are left standing after the loop, so the second half can find two of them by
// name and press their buttons. The test makes no match screen, so the buttons have to work
// without one.
TEST_F(OnlineMatchDocumentsTest, TheDialogDocumentsLoadWithTheirButtonsWired) {
    FakeBattleCore fake;
    for (const char* path : {"UI/OnlinePostBattleDialog", "UI/OnlineLeaveDialog", "UI/OnlineWaitingDialog"}) {
        SCOPED_TRACE(path);
        const Ref<GameObject> prefab = platform::Resources::Load<GameObject>(path);
        ASSERT_TRUE(prefab);
        const Ref<GameObject> dialog = platform::Object::Instantiate(prefab);
        tick();
        ASSERT_TRUE(dialog->GetComponent<DialogBase>());
        EXPECT_EQ(dialog->GetComponent<DialogBase>()->Priority, 5);
    }
    fake.clear();
    // Instantiate adds "(Clone)" to the prefab's name, which is what Find has to be given.
    const Ref<GameObject> postBattle = platform::GameObject::Find("OnlinePostBattleDialog(Clone)");
    ASSERT_TRUE(postBattle);
    postBattle->GetComponent<OnlinePostBattleDialog>()->SameButton->Click();
    EXPECT_EQ(fake.count("NetworkSendRematch"), 1);
    const Ref<GameObject> leave = platform::GameObject::Find("OnlineLeaveDialog(Clone)");
    ASSERT_TRUE(leave);
    leave->GetComponent<OnlineLeaveDialog>()->LeaveButton->Click();
    EXPECT_EQ(fake.count("NetworkDisconnect"), 1);
}

// Runs the way from the battle's end to the dialog through the real view stack. The anchor is
// created before InstantiateRoot, and ticks follow each step because views are brought up over
// several frames.
TEST_F(OnlineMatchDocumentsTest, TheBattleEndOpensThePostBattleDialogThroughTheViewStack) {
    FakeBattleCore fake;
    GameObject::Create(UiNames::kRootAnchorName);
    ASSERT_TRUE(ViewStackManager::InstantiateRoot("UI/", UiNames::kUiRootName));
    tick(2);
    const Ref<OnlineMatchScreen> screen = GameObject::Create("Screen")->AddComponent<OnlineMatchScreen>();
    screen->OnBattleFinished();
    tick(3);
    DialogBase* const dialog = ViewStackManager::Instance()->FindDialog(names::kPostBattleDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    // The mode tells the waiting dialog which side of the battle it is on, so it must already be
    // switched when the post-battle dialog is up.
    EXPECT_EQ(MatchWaitDialog::get_Mode(), MatchWaitDialog::kAfterBattle);
    // The waiting dialog stays while the link is up.
    fake.on(&BattleCoreNetworkIsConnected, [](int) { return 1; });
    fake.clear();
    // FindDialog returns the base type. The cast is unchecked and relies on the name asked for
    // above. The dialog removes itself after this call, so the pointer must not be used once
    // frames have run.
    static_cast<OnlinePostBattleDialog*>(dialog)->RematchSame();
    tick(3);
    EXPECT_EQ(fake.count("NetworkSendRematch"), 1);
    EXPECT_NE(ViewStackManager::Instance()->FindDialog(names::kWaitingDialog), nullptr);
}

}  // namespace
