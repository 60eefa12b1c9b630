// The focus steps over the team's fighter items (damaged and rarity picks, which block nothing and
// start no delay) and the two conditions: a damaged or knocked-out team fighter, the selected tab.
#include "game/screens/tutorial/tutorial_fighter_focus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/screens/tutorial/tutorial_pointer_popup.h"
#include "game/ui/service_screen.h"
#include "game/ui/tab_selector.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_controller_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Runs the focus steps and conditions on real item objects, found by name, instead of a full team
// screen. A test builds its items first, then Run takes a step through its start, its popup and
// one update, after which the picked target can be read. The conditions need no popup: they are
// enabled once and checked again as the scene changes. The master data store is shared by all
// tests, so the fixture resets it on both sides.
class TutorialFighterFocusTest : public platform::testing::RuntimeTest {
protected:
    TutorialFighterFocusTest() {
        MasterDataStore::ResetInstance();
        // Must follow the reset, which would otherwise drop the rarities just added.
        match_fighters::AddRarities(5);
        popupObject = GameObject::Create("Pointer");
        popup = popupObject->AddComponent<TutorialPointerPopup>();
        for (const char* part : {"Box", "Arrow"}) {
            const Ref<platform::RectTransform> rect = GameObject::Create(part)->AddComponent<platform::RectTransform>();
            rect->SetParent(&popupObject->transform());
            (std::string(part) == "Box" ? popup->Box : popup->Arrow) = rect;
        }
        popup->PrimaryText = GameObject::Create("First")->AddComponent<platform::Text>();
        popup->SecondaryText = GameObject::Create("Second")->AddComponent<platform::Text>();
    }
    ~TutorialFighterFocusTest() override { MasterDataStore::ResetInstance(); }

    // Item i holds the fighter (none for null); each item has a button.
    void Items(const std::vector<std::shared_ptr<OwnedUnitModel>>& units) {
        // The index goes into the object's name and is also its place in buttons, so UnitItem1 is
        // buttons[1] as long as Items is called once per test.
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Ref<GameObject> object = GameObject::Create(platform::Format(UnitListView::kItemNameFormat, {i}));
            object->AddComponent<platform::RectTransform>();
            buttons.push_back(object->AddComponent<platform::Button>());
            const Ref<UnitDetailView> view = object->AddComponent<UnitDetailView>();
            if (units[i]) view->SetUnit(units[i]);
        }
    }
    // With the default maximum of 500, a fighter given 500 health is unhurt and any lower number
    // is damage.
    static std::shared_ptr<OwnedUnitModel> Fighter(int id, int rarity, int hp, int maxHp = 500) {
        auto unit = match_fighters::Member(id, rarity, "Striker");
        unit->SetHealth(hp, maxHp);
        return unit;
    }
    // The popup is handed over by the test, so it must come after Execute and before the update
    // that uses it.
    void Run(TutorialActionBase& task) {
        task.Execute();
        task.OnPopupCreated(popupObject.get());
        tick();
        task.Update();
    }

    Ref<GameObject> popupObject;
    Ref<TutorialPointerPopup> popup;
    std::vector<Ref<platform::Button>> buttons;
};

TEST_F(TutorialFighterFocusTest, TheDamagedStepPicksTheFirstHurtFighterWithoutBlockingIt) {
    // Fighter 1 is full at 500 of 500, so the pick is fighter 2 at 300. Fighter 3 is hurt worse at
    // 200 but comes later: list order decides, not the lowest health.
    Items({Fighter(1, 1, 500), Fighter(2, 1, 300), Fighter(3, 1, 200)});
    TutorialDamagedFighterAction task;
    Run(task);
    EXPECT_EQ(task.TargetName, "UnitItem1");
    EXPECT_EQ(task.Target, &buttons[1]->gameObject());
    EXPECT_FALSE(task.get_DelayRunning());
    EXPECT_TRUE(task.get_PopupShown());
    EXPECT_TRUE(buttons[1]->interactable());
    ASSERT_TRUE(buttons[1]->Click());
    // Leaves enough frames after the click for the step to end by itself.
    tick(60);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
}

TEST_F(TutorialFighterFocusTest, AnItemWithoutAFighterIsSkipped) {
    // The empty item still takes index 0, so the hurt fighter is found under UnitItem1.
    Items({nullptr, Fighter(2, 1, 100)});
    TutorialDamagedFighterAction task;
    Run(task);
    EXPECT_EQ(task.TargetName, "UnitItem1");
}

TEST_F(TutorialFighterFocusTest, TheRarityStepPicksTheFirstFighterOfThatRarity) {
    Items({Fighter(1, 2, 500), Fighter(2, 3, 500), Fighter(3, 3, 500)});
    TutorialRarityFighterAction task;
    task.Rarity = 3;
    Run(task);
    EXPECT_EQ(task.TargetName, "UnitItem1");
    TutorialRarityFighterAction none;
    // No item has rarity 5, so the step finds no target and keeps running instead of failing.
    none.Rarity = 5;
    Run(none);
    EXPECT_FALSE(none.Target);
    EXPECT_TRUE(none.isRunning());
    // Both steps are still running here, so they are stopped before the fixture and its popup go
    // away.
    task.Stop();
    none.Stop();
}

TEST_F(TutorialFighterFocusTest, TheTeamDamagedConditionLooksForHurtOrKnockedOutFighters) {
    TutorialTeamDamagedCondition damaged;
    damaged.Enable();
    EXPECT_FALSE(damaged.Check());  // no fighter items
    auto knockedOut = Fighter(2, 1, 0);
    // Health 0 of 500 also counts as damaged, so the knocked-out fighter alone makes the first
    // condition hold.
    Items({Fighter(1, 1, 500), knockedOut});
    EXPECT_TRUE(damaged.Check());
    TutorialTeamDamagedCondition down;
    down.CheckKnockedOut = true;
    down.Enable();
    // Compared with the model's own answer, so the condition and the fighter must agree on what
    // knocked out means.
    EXPECT_EQ(down.Check(), knockedOut->get_IsKnockedOut());
}

TEST_F(TutorialFighterFocusTest, TheTabConditionFollowsTheServiceScreensSelectedTab) {
    TutorialTabSelectedCondition condition;
    condition.TabIndex = 2;
    condition.Enable();
    // With no service screen registered the condition is false.
    EXPECT_FALSE(condition.Check());
    const Ref<GameObject> object = GameObject::Create("Service");
    const Ref<ServiceScreen> screen = object->AddComponent<ServiceScreen>();
    // The screen is registered after Enable, so the condition has to look it up when it is
    // checked.
    ViewControllerRegistry::Instance()->Register(*object);
    auto tabs = std::make_shared<TabSelector>();
    screen->set_Argument(tabs);
    tabs->SetSelectedIndex(1);
    EXPECT_FALSE(condition.Check());
    tabs->SetSelectedIndex(2);
    EXPECT_TRUE(condition.Check());
}

}  // namespace
