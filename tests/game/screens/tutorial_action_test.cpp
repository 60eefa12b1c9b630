// The tutorial steps: the press-this-control step finds its target late, blocks it for the delay, fades
// its pointer out before it succeeds and lets go of the control when it stops; the battle-tutorial
// steps hold back and give back the local player's actions around a card.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/action_kind_table.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/owned_card_model.h"
#include "game/framework/service_locator.h"
#include "game/screens/tutorial/tutorial_action_base.h"
#include "game/screens/tutorial/tutorial_card_step_action.h"
#include "game/screens/tutorial/tutorial_dialog_opener.h"
#include "game/screens/tutorial/tutorial_focus_action.h"
#include "game/screens/tutorial/tutorial_focus_card_action.h"
#include "game/screens/tutorial/tutorial_list_helper.h"
#include "game/screens/tutorial/tutorial_pointer_popup.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Holds one popup built by hand and one step that looks for an object named "Target". The step
// never opens the popup itself here: a test calls Start, which hands it over, then moves time on
// with Frame. The popup's box and arrow hang under popupObject, so a test can tell from the box's
// parent whether the pointer sits at the target or has come home.
class TutorialActionTest : public platform::testing::RuntimeTest {
protected:
    TutorialActionTest() {
        popupObject = GameObject::Create("Pointer");
        popup = popupObject->AddComponent<TutorialPointerPopup>();
        popup->Box = Part("Box");
        popup->Arrow = Part("Arrow");
        // The main text sits on the box's own object, so hiding the box hides that text with it.
        // The second text gets a separate object with no parent.
        popup->PrimaryText = popup->Box->gameObject().AddComponent<platform::Text>();
        popup->SecondaryText = GameObject::Create("Second")->AddComponent<platform::Text>();
        step.TargetName = "Target";
        step.PrimaryText = "Press it";
        step.SecondaryText = "now";
    }
    Ref<platform::RectTransform> Part(const std::string& name) const {
        const Ref<GameObject> part = GameObject::Create(name);
        const Ref<platform::RectTransform> rect = part->AddComponent<platform::RectTransform>();
        rect->SetParent(&popupObject->transform());
        return rect;
    }
    // Starts the step as the tree does and hands it the popup as the view stack would.
    void Start(TutorialActionBase& task) {
        // Execute has to come first: the popup is handed to a step that is already running, and
        // tests that skip the popup call Execute alone.
        task.Execute();
        task.OnPopupCreated(popupObject.get());
    }
    // One frame of the tree: the runtime's tick (tweens, time), then the step.
    void Frame(TutorialActionBase& task, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            tick();
            // The tick can end the step, for instance when a fade finishes, and a finished step
            // must not be updated again.
            if (task.isRunning()) task.Update();
        }
    }
    // The name is what the steps search for, so the moment of this call decides whether a test has
    // an early or a late target. It carries no control; tests add a button, a toggle or a list
    // view as needed.
    Ref<GameObject> MakeTarget() const { return GameObject::Create("Target"); }

    // A Ref tests false once its object is destroyed, which is how the tests see that the pointer
    // has gone.
    Ref<GameObject> popupObject;
    Ref<TutorialPointerPopup> popup;
    TutorialActionBase step;
};

TEST_F(TutorialActionTest, ATargetThatComesLateIsFoundOnItsFirstFrameAndThePointerShowsOnce) {
    // Both rounds share the fixture's popup but use a new step, so the second round also shows
    // that a popup used once can serve again with its arrow hidden.
    for (const bool showArrow : {true, false}) {
        TutorialActionBase task;
        task.TargetName = "Target";
        task.ShowArrow = showArrow;
        task.PrimaryText = "Press it";
        Start(task);
        EXPECT_FALSE(popup->Box->gameObject().activeSelf());  // hidden until a target is there
        // Two frames without a target leave the step running and waiting; a missing target is not
        // a failure.
        Frame(task, 2);
        EXPECT_FALSE(task.get_PopupShown());
        const Ref<GameObject> target = MakeTarget();
        const Ref<platform::Button> button = target->AddComponent<platform::Button>();
        Frame(task);
        EXPECT_EQ(task.Target, target);
        EXPECT_TRUE(task.get_PopupShown());
        EXPECT_TRUE(popup->Box->gameObject().activeSelf());
        EXPECT_EQ(popup->Arrow->gameObject().activeSelf(), showArrow);
        EXPECT_EQ(popup->PrimaryText->text(), "Press it");
        // Raised above the overlay, the pointer placed under the target.
        const Ref<platform::Canvas> canvas = target->GetComponent<platform::Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->sortingOrder(), TutorialActionBase::kRaisedSortingOrder);
        EXPECT_EQ(popup->Box->parent(), &target->transform());
        task.Stop();
        // The box was placed under the target, so it is brought back to the popup's own object
        // before the target is destroyed and the next round needs it.
        popup->Attach(popupObject->transform(), true);
        platform::Object::Destroy(target);
        // Gives the destroyed target a tick to disappear, since the next round starts by expecting
        // that nothing named "Target" can be found.
        tick();
    }
}

TEST_F(TutorialActionTest, TheControlStaysBlockedForTheDelayAndThePressFadesThePointerBeforeSuccess) {
    const Ref<GameObject> target = MakeTarget();
    const Ref<platform::Button> button = target->AddComponent<platform::Button>();
    Start(step);
    // A tick is 0.25 s, so the four frames take the countdown from 0.75 to 0.5, 0.25, 0 and -0.25.
    // At exactly 0 the control is still blocked; only the fourth frame, below 0, frees it.
    Frame(step);  // found, and the frame counts: blocked until 0.75 s have passed
    EXPECT_FALSE(button->Click());
    Frame(step, 2);
    EXPECT_FALSE(button->interactable());
    Frame(step);  // the countdown drops below 0
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(step.get_DelayRunning());

    ASSERT_TRUE(button->Click());
    // The target gets its own drawing order back and loses the pointer at the press itself, before
    // the fade has run, so the fade touches the popup alone.
    EXPECT_FALSE(target->GetComponent<platform::Canvas>());  // sorting reset at the press
    EXPECT_EQ(popup->Box->parent(), &popupObject->transform());
    const Ref<platform::CanvasGroup> group = popupObject->GetComponent<platform::CanvasGroup>();
    ASSERT_TRUE(group);
    button->Click();  // a second press during the fade changes nothing
    tick();           // 0.25 s of 0.75 s
    EXPECT_TRUE(step.isRunning());
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(popupObject->transform().localScale().x, 1.0f);
    // These two ticks complete the 0.75 s of the fade. Success comes from the end of the fade, not
    // from the press, and no Update is needed for it.
    tick(2);
    EXPECT_EQ(step.status(), platform::bt::TaskStatus::Success);
    // The popup outlives the success by a moment and is gone after one more tick.
    tick();
    EXPECT_FALSE(popupObject);
}

// With neither button nor toggle on the target, the step falls back to the button named by the
// popup's TutorialPopupButton. The same block applies to it: not pressable after the first frame,
// pressable after the delay.
TEST_F(TutorialActionTest, ATargetWithoutItsOwnControlIsEndedByThePopupsButton) {
    const Ref<platform::Button> own = GameObject::Create("PopupButton")->AddComponent<platform::Button>();
    popupObject->AddComponent<TutorialPopupButton>()->Button = own;
    // Counts calls to a listener that was on the button before the step took it over; it has to
    // stay at 0 when the button is pressed.
    int stale = 0;
    own->AddListener([&stale] { ++stale; });
    const Ref<GameObject> target = MakeTarget();
    Start(step);
    Frame(step);
    EXPECT_FALSE(own->interactable());
    Frame(step, 4);
    ASSERT_TRUE(own->Click());
    EXPECT_EQ(stale, 0);  // the popup's own listeners were taken off
    tick(3);
    EXPECT_EQ(step.status(), platform::bt::TaskStatus::Success);
}

TEST_F(TutorialActionTest, AStoppedStepLetsGoOfEveryControlItHooked) {
    const Ref<GameObject> target = MakeTarget();
    const Ref<platform::Button> button = target->AddComponent<platform::Button>();
    const Ref<platform::Toggle> toggle = target->AddComponent<platform::Toggle>();
    Start(step);
    // One frame more than the delay needs, so both controls are free and hooked when the step
    // stops.
    Frame(step, 5);
    ASSERT_TRUE(toggle->interactable());
    step.Stop();
    EXPECT_FALSE(step.get_PopupShown());
    button->Click();
    toggle->Click();
    // One second is longer than the 0.75 s fade, so a press that still reached the step would have
    // destroyed the popup by now.
    tick(4);
    // Nothing faded: the pointer is still there and the step did not end a second time.
    EXPECT_TRUE(popupObject);
    EXPECT_EQ(step.status(), platform::bt::TaskStatus::Resting);
}

// Only Execute runs, with no popup and no frame, so the lookup and the block must both happen
// there. Otherwise the control could be pressed between the start and the first update.
TEST_F(TutorialActionTest, TheFocusStepHooksATargetThatIsThereWhenItStarts) {
    const Ref<GameObject> target = MakeTarget();
    const Ref<platform::Toggle> toggle = target->AddComponent<platform::Toggle>();
    TutorialFocusAction focus;
    focus.TargetName = "Target";
    focus.Execute();
    EXPECT_EQ(focus.Target, target);
    EXPECT_FALSE(toggle->interactable());  // blocked before the first update
}

// Adds a match with a single entry, the local player's, reached by the steps through the
// registered GameManager. The card steps are never given the deck, yet an event raised on it
// reaches them.
class BattleTutorialTest : public TutorialActionTest {
protected:
    BattleTutorialTest() {
        // The locator is shared by the whole process, so it is emptied before this manager goes in
        // and again in the destructor, whose body runs while the members still exist.
        ServiceLocator::Clear();
        manager = GameObject::Create("Game")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        controllers = std::make_shared<BattlePlayerControllers>();
        controllers->Entries.push_back(std::make_shared<BattlePlayerEntry>());
        manager->set_PlayerControllers(controllers);
        CardRow row;
        row.id = 7;
        row.name = "Uppercut";
        row.cardType = "Attack";
        card = OwnedCardModel::New(std::make_shared<CardDefinition>(row));
        deck.get_Cards().push_back(card);
        cardStep.TargetName = "Target";
    }
    ~BattleTutorialTest() override { ServiceLocator::Clear(); }
    BattlePlayerEntry& entry() const { return *controllers->Entries.front(); }
    // Raises the event only. The card a step works with is the entry's last card, so a test must
    // set that first; without it the step ends at once.
    void UseCard() { deck.RaiseCardUsed(card->get_Definition()->BattleCardId); }

    Ref<GameManager> manager;
    std::shared_ptr<BattlePlayerControllers> controllers;
    Ref<OwnedCardModel> card;
    CardDeck deck;
    TutorialCardStepAction cardStep;
};

TEST_F(BattleTutorialTest, ACardHoldsBackEveryActionThenAllowsTheCardsKindOnceTheBlockRunsOut) {
    const Ref<GameObject> target = MakeTarget();
    target->AddComponent<platform::Button>();
    entry().set_LastCard(card);
    // A mask that is not 0 to begin with, so that the 0 read after the card shows the step cleared
    // it.
    entry().set_ActionMask(0x7FFF);
    Start(cardStep);
    Frame(cardStep, 2);
    EXPECT_FALSE(cardStep.get_PopupShown());  // nothing to point at before a card
    UseCard();
    EXPECT_EQ(cardStep.get_Card(), card);
    EXPECT_TRUE(entry().get_ActionMaskEnabled());
    EXPECT_EQ(entry().get_ActionMask(), 0);
    EXPECT_TRUE(cardStep.get_PopupShown());
    // The step's own text was never set, so this line is made from the card's name.
    EXPECT_EQ(popup->PrimaryText->text(), "Use Uppercut!");
    Frame(cardStep, 4);
    EXPECT_EQ(entry().get_ActionMask(), ActionKindTable::GetMask(TutorialCardStepAction::kCardActionKind));
}

TEST_F(BattleTutorialTest, TheCardStepEndsAtOnceWithoutACardAndFailsWithoutAMatch) {
    Start(cardStep);
    UseCard();  // the entry holds no card
    EXPECT_EQ(cardStep.status(), platform::bt::TaskStatus::Success);

    // Without controllers there is no player whose actions could be held back, so a new step fails
    // inside Execute and logs the reason.
    manager->set_PlayerControllers(nullptr);
    platform::testing::LogCapture log;
    TutorialCardStepAction orphan;
    orphan.Execute();
    EXPECT_EQ(orphan.status(), platform::bt::TaskStatus::Failure);
    EXPECT_TRUE(log.contains(TutorialCardStepAction::kNoMatch));
}

TEST_F(BattleTutorialTest, AStepThatIsGoneNoLongerHearsTheCards) {
    {
        // Destroyed while running and without Stop, so its destructor must take the listener off;
        // otherwise the event below would call into a dead object. The second step covers the
        // other way out, through Stop.
        TutorialCardStepAction gone;
        gone.Execute();
    }
    cardStep.Execute();
    cardStep.Stop();
    // Gives a step that still listened a card to act on; it would then enable the mask, which the
    // check below would catch.
    entry().set_LastCard(card);
    UseCard();  // neither step is listening: nothing changes
    EXPECT_FALSE(entry().get_ActionMaskEnabled());
    EXPECT_FALSE(cardStep.get_Card());
}

TEST_F(BattleTutorialTest, TheFocusCardStepGivesEveryActionBack) {
    entry().set_ActionMaskEnabled(true);
    entry().set_ActionMask(0x10000);
    TutorialFocusCardAction focus;
    focus.TargetName = "Target";
    // The mask is lifted and zeroed in Execute, before any target or popup exists.
    focus.Execute();
    EXPECT_FALSE(entry().get_ActionMaskEnabled());
    EXPECT_EQ(entry().get_ActionMask(), 0);
}

TEST_F(BattleTutorialTest, TheDialogStepFailsWhenTheDialogCannotBeOpened) {
    platform::testing::LogCapture log;
    TutorialDialogOpener opener;
    opener.Execute();
    tick(2);
    EXPECT_EQ(opener.status(), platform::bt::TaskStatus::Failure);
    EXPECT_FALSE(opener.get_Dialog());
}

// The list step over the player's fighters: its target's list view shows a copy of them; choosing one
// runs the shared callback with it, then the step succeeds. A target without a list view fails it.
class TutorialListTest : public TutorialActionTest {
protected:
    TutorialListTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        // The registry outlives each test while this constructor runs for every one of them, so
        // the type is added only the first time.
        if (!registry.find<UnitItemViewBase>())
            registry.add<UnitItemViewBase>("UnitItemViewBase").base<ListItemView>();
        ApiService::Instance().UserData = std::make_unique<UserDataStore>();
        for (int i = 0; i < 3; ++i) {
            fighters.push_back(std::make_shared<OwnedUnitModel>());
            ApiService::Instance().UserData->Units.Add(fighters.back());
        }
        task.TargetName = "Target";
        // The callback is static and captures this fixture, so the destructor has to clear it
        // before the fixture goes away.
        TutorialListHelper::SetItemCallback(
            [this](const TutorialListHelper::Fighter& f) { chosen.push_back(f); });
    }
    ~TutorialListTest() override {
        TutorialListHelper::SetItemCallback(nullptr);
        ApiService::Instance().UserData.reset();
    }
    // Builds the least a list needs to show items: a parent for them and a template to copy. The
    // three fighters come from the user data store, not from here.
    Ref<TutorialListView> MakeList() const {
        const Ref<GameObject> target = MakeTarget();
        const Ref<TutorialListView> list = target->AddComponent<TutorialListView>();
        const Ref<GameObject> content = GameObject::Create("Content");
        content->transform().SetParent(&target->transform(), false);
        list->ContentParent = &content->transform();
        const Ref<GameObject> prototype = GameObject::Create("Item");
        prototype->AddComponent<platform::CanvasGroup>();
        list->SetTemplate(prototype->AddComponent<UnitItemViewBase>());
        return list;
    }
    std::vector<std::shared_ptr<OwnedUnitModel>> fighters;
    std::vector<std::shared_ptr<OwnedUnitModel>> chosen;
    TutorialListHelper task;
};

TEST_F(TutorialListTest, ChoosingAFighterRunsTheSharedCallbackWithItThenSucceeds) {
    const Ref<TutorialListView> list = MakeList();
    Start(task);
    Frame(task, 4);
    EXPECT_EQ(task.get_ListView(), list.get());
    const std::vector<Ref<UnitItemViewBase>> items = list->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(task.isRunning());
    // Items keep the store's order, so the second item stands for fighters[1]. Unlike a pressed
    // button, a choice ends the step at once, with no fade to wait for.
    items[1]->OnClick();
    EXPECT_EQ(chosen, (std::vector<std::shared_ptr<OwnedUnitModel>>{fighters[1]}));
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    items[2]->OnClick();  // the ended step no longer listens
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(TutorialListTest, WithoutASharedCallbackAChoiceOnlyEndsTheStep) {
    // Replaces the fixture's callback with none; the choice must then skip the call and still end
    // the step.
    TutorialListHelper::SetItemCallback(nullptr);
    const Ref<TutorialListView> list = MakeList();
    Start(task);
    Frame(task, 4);
    ASSERT_EQ(list->Items().size(), 3u);
    list->Items()[0]->OnClick();
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(TutorialListTest, ATargetWithoutAListViewFailsTheStepWithOneError) {
    const Ref<GameObject> target = MakeTarget();
    Start(task);
    // Capturing begins after Start, so the single error counted belongs to the frame that looks
    // for the list view, and the pointer is never shown for such a target.
    const platform::testing::LogCapture log;
    Frame(task);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Failure);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains(TutorialListHelper::kNoListView));
    EXPECT_FALSE(task.get_PopupShown());
}

}  // namespace
