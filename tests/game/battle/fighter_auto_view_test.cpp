// The auto-play inspection panel: the opponent's controller and its replayed clip, the sample texts
// and the sample bars on the clip's time line.
#include "game/battle/fighter_auto_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/data/card_definition.h"
#include "game/data/owned_card_model.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/data/fighter_data_fixture.h"
#include "tests/support/auto_play_match.h"

namespace {

// Builds a sample from frames and derives its times at 60 frames a second: start 30 and length 90
// give 0.5 and 1.5 seconds. The default card of -1 means that no card was played.
AutoSample Sample(int32_t input, int32_t startFrame, int32_t frames, int32_t card = -1) {
    AutoSample sample;
    sample.Input = input;
    sample.StartFrame = startFrame;
    sample.Frames = frames;
    sample.StartTime = static_cast<float>(startFrame) / 60.0f;
    sample.Duration = static_cast<float>(frames) / 60.0f;
    sample.CardId = card;
    return sample;
}

// An input bit mask and the text the sample item shows for it.
struct LabelCase {
    int32_t input;
    std::string label;
};

class AutoSampleLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(AutoSampleLabelTest, TheFirstKindSharingABitNamesTheSample) {
    EXPECT_EQ(AutoSampleItemView::ActionName(GetParam().input), GetParam().label);
}

// 0x1 and 0 share no bit with a named kind, so they fall back to the number itself as text.
INSTANTIATE_TEST_SUITE_P(Inputs, AutoSampleLabelTest,
                         testing::Values(LabelCase{0x20000, "Button"}, LabelCase{8, "Swipe forward"},
                                         LabelCase{0x20, "Attack"}, LabelCase{0x2000, "Guard"},
                                         LabelCase{0x1, "1"}, LabelCase{0, "0"}));

// Wires a panel by hand with only the parts the basic tests read, and a match whose opponent
// replays three clips. The list and detail members stay unset here, so the view has to work
// without them.
class FighterAutoViewTest : public FighterDataTest {
protected:
    FighterAutoViewTest() {
        AddRarity(2);
        definition = AddFighter(1001, 2, 100);
        panel = platform::GameObject::Create("Panel");
        view = panel->AddComponent<FighterAutoView>();
        view->IdlePanel = platform::GameObject::Create("Idle");
        view->ControllerPanel = platform::GameObject::Create("Controller");
        view->FighterIdText = panel->AddComponent<platform::Text>();
        auto clipObject = platform::GameObject::Create("Clip");
        view->CurrentClip = clipObject->AddComponent<AutoClipItemView>();
        view->CurrentClip->Gauge = clipObject->AddComponent<platform::Image>();
        // The index text sits on an object of its own and is reached only through this member.
        view->CurrentClip->IndexText = platform::GameObject::Create("Index")->AddComponent<platform::Text>();

        controller = std::make_shared<FighterAutoController>();
        // The id is that of the definition above, so the controller belongs to the fighter the
        // match is made with.
        controller->set_FighterId(1001);
        // The three clips have equal content; tests tell them apart by pointer and by position.
        for (int i = 0; i < 3; ++i) {
            auto clip = std::make_shared<AutoClip>();
            // An attack on frames 0 to 29, then a sample without input on frames 30 to 59: 60
            // frames, or one second.
            clip->Samples = {Sample(0x20, 0, 30), Sample(0, 30, 30)};
            // A clip without its starting situation is dropped when the battle starts.
            clip->Situation = std::make_shared<AutoSituation>();
            controller->Clips.push_back(clip);
        }
        // Comes last, because the clips must already be complete when the battle is set up.
        match = MatchReplayingOpponent(definition, controller);
    }

    std::shared_ptr<FighterDefinition> definition;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<FighterAutoView> view;
    std::shared_ptr<FighterAutoController> controller;
    std::shared_ptr<BattlePlayerControllers> match;
};

TEST_F(FighterAutoViewTest, TheOpponentsControllerAndItsReplayedClipAreShown) {
    // Without a match there is no controller to show, so the idle panel takes the place of the
    // controller panel.
    view->Refresh(nullptr);
    EXPECT_TRUE(view->IdlePanel->activeSelf());
    EXPECT_FALSE(view->ControllerPanel->activeSelf());

    // The replay position is set by hand, so the test does not depend on how far the match has
    // run.
    controller->CurrentClip = controller->Clips[2];
    // The clip lasts one second, so this time is also the share of the gauge that has to be
    // filled.
    controller->CurrentClip->Time = 0.25f;
    view->Refresh(match);
    EXPECT_EQ(view->get_Controller(), controller);
    EXPECT_EQ(view->FighterIdText->text(), "1001");
    EXPECT_TRUE(view->ControllerPanel->activeSelf());
    EXPECT_EQ(view->CurrentClip->get_Clip(), controller->Clips[2]);
    // The view shows the clip's position in the controller's list, counted from zero.
    EXPECT_EQ(view->CurrentClip->IndexText->text(), "2");
    EXPECT_FLOAT_EQ(view->CurrentClip->Gauge->fillAmount(), 0.25f);

    // A clip past its end fills the gauge, not more.
    controller->CurrentClip->Time = 0.99f;
    view->Refresh(match);
    EXPECT_FLOAT_EQ(view->CurrentClip->Gauge->fillAmount(), 0.99f);
}

TEST_F(FighterAutoViewTest, TheViewerModeKeepsTheIdlePanel) {
    // The mode has to be set before the match is handed over, since that call picks the panel.
    match->set_MatchMode(FighterAutoView::kViewerMode);
    view->SetMatch(match);
    // The match does have a replaying opponent, so it is the mode alone that keeps the idle panel
    // up.
    EXPECT_TRUE(view->IdlePanel->activeSelf());
    // Unlike the idle state, this leaves neither panel visible.
    view->HideAll();
    EXPECT_FALSE(view->IdlePanel->activeSelf());
    EXPECT_FALSE(view->ControllerPanel->activeSelf());
}

// The bar is placed by its anchors, as fractions of the parent's width, so it needs no pixel size.
TEST_F(FighterAutoViewTest, ASampleBarSpansItsFramesOfTheClipsLastFrame) {
    auto barObject = platform::GameObject::Create("Bar");
    auto bar = barObject->AddComponent<AutoSampleBarItemView>();
    bar->Rect = barObject->AddComponent<platform::RectTransform>();
    bar->Bar = barObject->AddComponent<platform::Image>();
    // A clip of frames 0-119: n = 119.
    bar->SetSample(Sample(0x20, 30, 60, 4), 119);
    EXPECT_FLOAT_EQ(bar->Rect->anchorMin().x, 30.0f / 119.0f);
    // The right edge is the sample's last frame, not the one after it: 30 + 60 - 1 = 89.
    EXPECT_FLOAT_EQ(bar->Rect->anchorMax().x, 89.0f / 119.0f);
    // Vertically the bar takes the full height of its parent.
    EXPECT_EQ(bar->Rect->anchorMin().y, 0.0f);
    EXPECT_EQ(bar->Rect->anchorMax().y, 1.0f);
    EXPECT_EQ(bar->Bar->color(), bar->CardColor);
    // In a clip of one frame the last frame is 0, which would make the division 0 / 0. The anchor
    // has to come out as 0, and the exact comparison would also reject a NaN.
    bar->SetSample(Sample(0, 0, 1), 0);
    EXPECT_EQ(bar->Rect->anchorMax().x, 0.0f);
    // This sample was made with the default card of -1, hence the other color.
    EXPECT_EQ(bar->Bar->color(), bar->NoCardColor);
}

TEST_F(FighterAutoViewTest, ASampleShowsItsTimesAndNoneEmptiesTheTexts) {
    auto item = panel->AddComponent<AutoSampleItemView>();
    item->ActionText = platform::GameObject::Create("A")->AddComponent<platform::Text>();
    item->StartText = platform::GameObject::Create("S")->AddComponent<platform::Text>();
    item->EndText = platform::GameObject::Create("E")->AddComponent<platform::Text>();
    const AutoSample sample = Sample(0x20000, 30, 90);
    // The item takes a pointer so that null can stand for no sample.
    item->SetSample(&sample);
    EXPECT_EQ(item->ActionText->text(), "Button");
    EXPECT_EQ(item->StartText->text(), "0.50");
    // The end is start plus duration, 0.5 + 1.5, shown with two decimals.
    EXPECT_EQ(item->EndText->text(), "2.00");
    item->SetSample(nullptr);
    EXPECT_EQ(item->ActionText->text(), "");
    EXPECT_EQ(item->EndText->text(), "");
}

// The clip list lists the controller's clips; a chosen clip goes to the detail item with its cards,
// and a click on one of its sample bars shows that sample.
class FighterAutoViewListsTest : public FighterAutoViewTest {
protected:
    // Creates an object as a child of parent. Anything placed under the inactive object is
    // inactive in the hierarchy too, whatever its own flag says.
    static platform::Ref<platform::GameObject> Under(const char* name,
                                                     const platform::Ref<platform::GameObject>& parent) {
        const auto object = platform::GameObject::Create(name);
        object->transform().SetParent(&parent->transform());
        return object;
    }

    // Runs after the base constructor, so the view, the controller and its three clips already
    // exist and are only extended here.
    FighterAutoViewListsTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        FighterAutoView::RegisterTypes(platform::TypeRegistry::instance());
        // Filled at once: the lists sit under an inactive object.
        const auto lists = platform::GameObject::Create("Lists");
        lists->SetActive(false);
        const auto clipTemplate = Under("ClipItem", lists);
        // The template carries just the view component: Gauge and IndexText are unset, so filling
        // an item has to cope with missing parts.
        clipTemplate->AddComponent<AutoClipItemView>();
        view->ClipList = Under("ClipList", lists)->AddComponent<AutoClipListView>();
        view->ClipList->SetTemplate(clipTemplate->GetComponent<AutoClipItemView>());
        const auto cardTemplate = Under("CardItem", lists);
        view->CardList = Under("CardList", lists)->AddComponent<AutoCardListView>();
        view->CardList->SetTemplate(cardTemplate->AddComponent<CardViewBase>());

        const auto detail = platform::GameObject::Create("Detail");
        view->ClipDetail = detail->AddComponent<AutoClipItemView>();
        const auto bar = Under("Bar", lists);
        // The bar's Button member is not assigned here, yet the bars made from this template are
        // clicked through it, so it has to be found on the bar's own object.
        view->ClipDetail->BarTemplate = bar->AddComponent<AutoSampleBarItemView>();
        bar->AddComponent<platform::Button>();
        view->SampleDetail = detail->AddComponent<AutoSampleItemView>();
        view->SampleDetail->ActionText = platform::GameObject::Create("A")->AddComponent<platform::Text>();

        // Only the middle clip gets cards, so a test can go from a clip with cards to one without.
        for (int id : {7, 8}) {
            CardRow row;
            row.id = id;
            row.cardType = "Attack";
            controller->Clips[1]->Cards.push_back(OwnedCardModel::New(std::make_shared<CardDefinition>(row)));
        }
    }
};

TEST_F(FighterAutoViewListsTest, AChosenClipShowsItsCardsAndABarClickShowsItsSample) {
    // The controller is handed over directly; the lists do not need a match.
    view->SetController(controller);
    const auto items = view->ClipList->Items();
    // An assertion, because the loop indexes three items.
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->get_Clip(), controller->Clips[i]);
        EXPECT_EQ(view->ClipList->get_Entries()[i]->Index, i);
    }

    // The item's own click path reaches the view.
    items[1]->OnClick();
    EXPECT_EQ(view->ClipDetail->get_Clip(), controller->Clips[1]);
    const auto cards = view->CardList->Items();
    ASSERT_EQ(cards.size(), 2u);
    // The cards appear in the order in which the clip holds them.
    EXPECT_EQ(CardViewBase::GetCard(*cards[0])->get_CardId(), 7);
    EXPECT_EQ(CardViewBase::GetCard(*cards[1])->get_CardId(), 8);
    // Choosing a clip does not choose a sample: the detail stays empty until a bar is clicked.
    EXPECT_EQ(view->SampleDetail->ActionText->text(), "");

    // One bar for each of the clip's two samples.
    ASSERT_EQ(view->ClipDetail->get_Bars().size(), 2u);
    // The first bar belongs to the sample with input 0x20, which is named Attack.
    view->ClipDetail->get_Bars()[0]->Button->Click();
    EXPECT_EQ(view->SampleDetail->ActionText->text(), "Attack");

    // A clip without cards empties the card list and the sample detail.
    view->ClipList->OnItemClicked(*items[0]);
    EXPECT_TRUE(view->CardList->Items().empty());
    // The text was Attack a moment ago, so this shows that choosing another clip clears the old
    // sample.
    EXPECT_EQ(view->SampleDetail->ActionText->text(), "");
}

TEST_F(FighterAutoViewListsTest, NoControllerEmptiesTheLists) {
    view->SetController(controller);
    // Choosing the clip with cards first gives the card list and the detail something to lose.
    view->ClipList->OnItemClicked(*view->ClipList->Items()[1]);
    view->SetController(nullptr);
    EXPECT_TRUE(view->ClipList->Items().empty());
    EXPECT_TRUE(view->CardList->Items().empty());
    // The detail must let go of the clip as well, or it would go on showing one from a controller
    // that is no longer set.
    EXPECT_EQ(view->ClipDetail->get_Clip(), nullptr);
}

// The panel's view document: its lists take their templates from the document, and a chosen clip's
// bars select their samples.
TEST_F(FighterAutoViewTest, ThePanelDocumentListsTheClipsAndSelectsASampleByItsBar) {
    // Starts from the current options and changes only the resource root, so that the project's
    // own documents are found.
    platform::RuntimeOptions chosen = options();
    chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
    restart(chosen);
    // Registration is repeated after the restart and comes before the document is loaded.
    RegisterUiTypes(platform::TypeRegistry::instance());
    FighterAutoView::RegisterTypes(platform::TypeRegistry::instance());
    const auto prefab = platform::Resources::Load<platform::GameObject>("UI/FighterAutoView");
    ASSERT_TRUE(prefab);
    // This local hides the fixture's panel, which belongs to the runtime before the restart. The
    // controller is plain shared data and is used again.
    const auto panel = platform::Object::Instantiate(prefab);
    const platform::Ref<FighterAutoView> loaded = panel->GetComponent<FighterAutoView>();
    // Checks every reference the document has to supply before the test follows any of them.
    ASSERT_TRUE(loaded && loaded->ClipList && loaded->ClipDetail && loaded->SampleDetail && loaded->CardList);

    loaded->SetController(controller);
    // Leaves the idle state so the lists are shown; they are then filled over the next frames
    // instead of at once, hence the ticks.
    loaded->ShowIdlePanel(false);
    tick(4);
    const auto items = loaded->ClipList->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->IndexText->text(), "2");
    EXPECT_EQ(loaded->ClipCountText->text(), "3");
    items[2]->OnClick();
    EXPECT_EQ(loaded->ClipDetail->get_Clip(), controller->Clips[2]);
    ASSERT_EQ(loaded->ClipDetail->get_Bars().size(), 2u);
    // Here the button comes from the document, so its presence is checked before the click.
    ASSERT_TRUE(loaded->ClipDetail->get_Bars()[1]->Button);
    loaded->ClipDetail->get_Bars()[1]->Button->Click();
    // The second sample has no input, so its label is the number 0; it starts at frame 30, which
    // is 0.50 seconds.
    EXPECT_EQ(loaded->SampleDetail->ActionText->text(), "0");
    EXPECT_EQ(loaded->SampleDetail->StartText->text(), "0.50");
}

}  // namespace
