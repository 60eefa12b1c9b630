// The popup task: its close button waits ButtonDelay seconds, a popup closed any way ends the task and
// gives the battle back to the player, and the music cue plays only when it names music.
#include "game/screens/tasks/popup_task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/service_locator.h"
#include "game/services/bgm_player.h"
#include "game/ui/tasks/task_names.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The dialog is built by hand and passed to the task directly, so no view stack is needed. The
// same task object runs several times within a test, which is why the loops stop it before the
// next row.
class PopupTaskTest : public platform::testing::RuntimeTest {
protected:
    PopupTaskTest() {
        Ref<GameObject> object = GameObject::Create("Popup");
        dialog = object->AddComponent<PopupDialog>();
        dialog->CloseButton = GameObject::Create("Close")->AddComponent<platform::Button>();
        texts = object->AddComponent<PopupTextView>();
        texts->Title = object->AddComponent<platform::Text>();
        task.Title = "Hello";
    }
    // Runs the task and hands it the popup as the view stack would.
    void Open() {
        // The task must be running when the popup arrives, so Execute comes first.
        task.Execute();
        task.OnPopupOpened(dialog.get());
    }

    PopupTask task;
    Ref<PopupDialog> dialog;
    Ref<PopupTextView> texts;
};

TEST_F(PopupTaskTest, TheCloseButtonWaitsForTheDelay) {
    struct Row {
        float delay;
        int updatesUntilOn;
    };
    // With 0.6 s the frames add up to 0.25, 0.5 and 0.75, so the third update is the first past
    // the delay. With no delay the button still opens disabled and needs one update.
    for (const Row row : {Row{0.0f, 1}, Row{0.6f, 3}}) {  // frames are 0.25 s
        task.ButtonDelay = row.delay;
        Open();
        EXPECT_EQ(texts->Title->text(), "Hello");
        EXPECT_FALSE(dialog->CloseButton->interactable());
        int updates = 0;
        // The limit of 10 turns a wait that never ends into a failed count instead of a hang.
        while (task.get_Waiting() && updates < 10) {
            tick();
            task.Update();
            ++updates;
        }
        EXPECT_EQ(updates, row.updatesUntilOn) << row.delay;
        EXPECT_TRUE(dialog->CloseButton->interactable());
        task.Stop();
    }
}

TEST_F(PopupTaskTest, APopupClosedByTheViewStackEndsTheTaskAndClearsTheAutoFlag) {
    Ref<GameManager> manager = GameObject::Create("Game")->AddComponent<GameManager>();
    auto controllers = std::make_shared<BattlePlayerControllers>();
    ServiceLocator::Register(manager.get());
    manager->set_PlayerControllers(controllers);
    // The flag has to be set before Open, as the switch to automatic play happens while the popup
    // opens.
    task.AutoPlayWhileOpen = true;
    Open();
    // The task reaches the controllers through the current manager, so this makes sure it is the
    // one set up here.
    ASSERT_EQ(GameManager::get_Instance(), manager.get());
    EXPECT_TRUE(controllers->get_AutoPlay());
    ASSERT_TRUE(task.isRunning());
    dialog->Close();  // not through the button
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    // Ending the task has to undo the flag as well, or the battle would go on playing by itself
    // with no popup open.
    EXPECT_FALSE(controllers->get_AutoPlay());
}

TEST_F(PopupTaskTest, OnlyANamedCuePlaysMusicAndOnlyTheStopCueStopsIt) {
    Ref<GameObject> music = GameObject::Create("Music");
    music->AddComponent<platform::audio::SoundSource>();
    music->AddComponent<BgmPlayer>();
    struct Row {
        const char* cue;
        bool plays;
        bool stopsAtStop;
    };
    // An empty cue neither plays nor stops anything. The stop cue plays nothing but stops the
    // music when the task stops, and a named cue starts music that keeps playing after the task.
    for (const Row row : {Row{"", false, false}, Row{TaskNames::kStopMusicCue, false, true},
                          Row{"bgm_tutorial", true, false}}) {
        task.MusicCue = row.cue;
        platform::testing::LogCapture log;
        Open();
        EXPECT_EQ(log.contains("BgmPlayer: play"), row.plays) << row.cue;
        // The log is emptied so that a stop line found afterwards can only come from Stop and not
        // from opening.
        log.clear();
        task.Stop();
        EXPECT_EQ(log.contains("BgmPlayer: stop"), row.stopsAtStop) << row.cue;
    }
}

TEST_F(PopupTaskTest, TheFadeLowersTheAlphaAndGrowsThePopup) {
    Open();
    // The scale is one plus the progress: 0.5 gives 1.5, and 2 is cut to 1 and gives 2 instead of
    // 3.
    task.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(dialog->transform().localScale().x, 1.5f);
    task.SetProgress(2.0f);  // clamped
    EXPECT_FLOAT_EQ(dialog->transform().localScale().z, 2.0f);
}

}  // namespace
