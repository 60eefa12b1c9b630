/*
 * Runs the system dialog from request to answer on a real view stack. A test queues a request,
 * ticks the runtime so that the box opens, takes the single open MessageDialog from the stack and
 * clicks its buttons, then checks callbacks, labels or the quit request. SystemDialog and
 * QuitRequest hold static state that outlives a test, so the fixture resets both before and after
 * each one.
 */
#include "game/ui/system_dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/i_system_dialog.h"
#include "game/framework/localization.h"
#include "game/ui/localized_dialog_request.h"
#include "game/ui/message_dialog.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/quit_request.h"
#include "platform/core/type_registry.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The sample system dialog prefab, on a UI root made in code.
class SystemDialogTest : public platform::testing::RuntimeTest {
protected:
    SystemDialogTest() {
        // The restart comes first because the UI root, the stack and the dialogs made below all
        // belong to the runtime it starts, and the dialog prefab is loaded from its sample
        // resources.
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        SystemDialog::Reset();
        platform::QuitRequest::reset();
        testing_ui::CreateDialogRoot();
        stack = ViewStackManager::Instance();
        tick(2);
    }
    void TearDown() override {
        // Test callbacks capture locals by reference, so the dialog state is reset here, before
        // the base class tears down its runtime.
        SystemDialog::Reset();
        platform::QuitRequest::reset();
        RuntimeTest::TearDown();
    }

    // Returns null unless exactly one dialog is open and it is a MessageDialog, so a non-null
    // result also proves that several requests share one box. The stack keeps ownership; the tests
    // ask again after each new open.
    MessageDialog* onlyDialog() const {
        if (stack->OpenDialogs().size() != 1) return nullptr;
        return dynamic_cast<MessageDialog*>(stack->OpenDialogs().front().get());
    }
    // Calls Click on the button component itself, so no touch position or layout is involved. A
    // slot outside the range throws from `at`.
    static void click(MessageDialog& dialog, std::size_t slot) { dialog.Buttons.at(slot)->Button()->Click(); }

    Ref<ViewStackManager> stack;
};

TEST_F(SystemDialogTest, ServerErrorsShareOneBoxThatRunsTheirCallbacksInOrder) {
    std::vector<int> calls;
    // All three errors arrive before the first tick, while the box is still to open. `i` is
    // captured by value because the callbacks run after the loop has ended.
    for (int i = 1; i <= 3; ++i)
        SystemDialog::ShowServerError("timeout", [&calls, i] { calls.push_back(i); });
    tick(2);
    MessageDialog* dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_EQ(dialog->Request().ButtonLabel, SystemDialog::kServerErrorLabel);
    EXPECT_EQ(dialog->Buttons[MessageDialog::kSingle]->Label()->text(), SystemDialog::kServerErrorLabel);
    EXPECT_FALSE(dialog->Buttons[MessageDialog::kYes]->gameObject().activeSelf());

    // One click answers the whole queue: the callbacks push 1, 2 and 3 in the order of the calls.
    click(*dialog, MessageDialog::kSingle);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(SystemDialog::Showing());
    tick();
    EXPECT_TRUE(stack->OpenDialogs().empty());

    // A null callback is accepted, and an error raised after the first box was answered opens a
    // box of its own.
    SystemDialog::ShowServerError("again", nullptr);
    tick(2);
    EXPECT_NE(onlyDialog(), nullptr);
}

TEST_F(SystemDialogTest, AFailingCallbackIsLoggedAndTheRestStillRun) {
    std::vector<int> calls;
    SystemDialog::ShowServerError("a", [] { throw std::runtime_error("broken"); });
    SystemDialog::ShowServerError("b", [&] { calls.push_back(2); });
    tick(2);
    // Capture starts after the box is open, so the logged "broken" can only come from the click.
    // The exception must not leave the click, or the second callback would not run.
    platform::testing::LogCapture log;
    click(*onlyDialog(), MessageDialog::kSingle);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_TRUE(log.contains("broken"));
    // The callback that threw leaves the queue like the others and is not kept for another try.
    EXPECT_EQ(SystemDialog::QueuedCount(), 0u);
}

TEST_F(SystemDialogTest, WithoutTheDialogPrefabTheCallbacksRunAndTheNextErrorTriesAgain) {
    // The lambda is called on the spot: it changes a copy of the options so that resources are
    // looked up in a folder without the dialog prefab.
    restart([&] {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = dataDir.path() / "empty";
        return chosen;
    }());
    RegisterUiTypes(platform::TypeRegistry::instance());
    GameObject::Create(UiNames::kUiRootName);
    // The stack fetched by the fixture belonged to the runtime before the restart, so it is
    // fetched again.
    stack = ViewStackManager::Instance();
    platform::testing::LogCapture log;
    int calls = 0;
    SystemDialog::ShowServerError("a", [&] { ++calls; });
    SystemDialog::ShowServerError("b", [&] { ++calls; });
    tick(2);
    // No box ever opens and nothing is clicked, yet both waiting callbacks run, so callers are not
    // left hanging by the failed open.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(SystemDialog::Showing());
    SystemDialog::ShowServerError("c", [&] { ++calls; });
    EXPECT_TRUE(SystemDialog::Showing());  // a new open was tried
    tick(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(SystemDialogTest, ConfirmAnswersEachWayOnce) {
    std::vector<bool> answers;
    // Empty labels select the defaults, as the check on YesLabel below shows.
    SystemDialog::ShowConfirm("Sure?", "Really", "", "", [&](bool yes) { answers.push_back(yes); });
    tick(2);
    MessageDialog* dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Request().YesLabel, MessageDialog::kDefaultYesLabel);
    EXPECT_EQ(dialog->TitleText->text(), "Sure?");
    EXPECT_FALSE(dialog->Buttons[MessageDialog::kSingle]->gameObject().activeSelf());
    click(*dialog, MessageDialog::kYes);
    // The second click hits the same dialog before any tick has passed; `answers` still holds a
    // single true.
    click(*dialog, MessageDialog::kYes);
    tick();
    EXPECT_EQ(answers, (std::vector<bool>{true}));

    SystemDialog::ShowConfirm("Sure?", "Really", "Do", "Don't", [&](bool yes) { answers.push_back(yes); });
    tick(2);
    click(*onlyDialog(), MessageDialog::kNo);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    tick();

    std::vector<std::string> picked;
    // This overload takes one callback per answer instead of a bool, and only the one for the
    // clicked button runs.
    SystemDialog::ShowConfirm(
        "Sure?", "Really", "Do", "Don't", [&] { picked.push_back("yes"); }, [&] { picked.push_back("no"); });
    tick(2);
    click(*onlyDialog(), MessageDialog::kNo);
    EXPECT_EQ(picked, (std::vector<std::string>{"no"}));
}

TEST_F(SystemDialogTest, ALocalizedRequestLabelsItsButtonByKeyAndClosesBeforeTheCallback) {
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nok_key,Understood\n"));
    std::vector<std::string> order;
    const LocalizedDialogRequest localized("Note", "Read this", "ok_key", SystemDialog::kPrefabName,
                                           [&] { order.push_back("callback"); });
    EXPECT_EQ(localized.get_Request().Mode, MessageDialogRequest::kSingleButton);
    EXPECT_EQ(localized.get_Request().ButtonLabel, "Understood");
    // Opened straight on the stack, so SystemDialog's queue plays no part in the order checked
    // below.
    stack->OpenDialogRequest(localized.get_Request(), nullptr);
    tick(2);
    ASSERT_NE(onlyDialog(), nullptr);
    EXPECT_EQ(onlyDialog()->MessageText->text(), "Read this");
    // The stack's own close callback is kept and called from the wrapper, because the stack relies
    // on it to learn that the dialog has closed.
    auto stackClose = onlyDialog()->CloseCallback;
    onlyDialog()->CloseCallback = [&, stackClose](DialogBase& dialog) {
        order.push_back("close");
        if (stackClose) stackClose(dialog);
    };
    click(*onlyDialog(), MessageDialog::kSingle);
    EXPECT_EQ(order, (std::vector<std::string>{"close", "callback"}));
    // Without a callback the button only closes; a key without a text labels the button itself.
    const LocalizedDialogRequest bare("Note", "", "no_such_key", SystemDialog::kPrefabName, nullptr);
    EXPECT_EQ(bare.get_Request().ButtonLabel, "no_such_key");
    tick();
    stack->OpenDialogRequest(bare.get_Request(), nullptr);
    tick(2);
    ASSERT_NE(onlyDialog(), nullptr);
    click(*onlyDialog(), MessageDialog::kSingle);
    // Checked without a tick: a closed dialog leaves the stack's open list during the click
    // itself.
    EXPECT_EQ(onlyDialog(), nullptr);
    // The loaded texts are static state and would otherwise reach later tests.
    Localization::Reset();
}

TEST_F(SystemDialogTest, AnAnsweredDialogIgnoresASecondClick) {
    int yes = 0;
    MessageDialogRequest request;
    request.PrefabName = "MessageDialog";
    request.OnYes = [&](MessageDialog&) { ++yes; };  // does not close
    MessageDialog* shown = nullptr;
    stack->OpenDialogRequest(request, [&](MessageDialog* dialog) { shown = dialog; });
    tick(2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Request().ButtonLabel, MessageDialog::kDefaultButtonLabel);
    EXPECT_EQ(shown->Buttons[MessageDialog::kSingle]->Label()->text(), MessageDialog::kDefaultButtonLabel);
    // In single-button mode the click runs OnYes. As that handler leaves the dialog open, the
    // second click is stopped by the answered state and not by closing.
    click(*shown, MessageDialog::kSingle);
    click(*shown, MessageDialog::kSingle);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(shown->Answered());
}

TEST_F(SystemDialogTest, QuitBoxesAskTheApplicationToQuit) {
    SystemDialog::ShowQuitNotice();
    tick(2);
    // Showing the notice requests nothing yet; the quit request is set by the click.
    EXPECT_FALSE(platform::QuitRequest::requested());
    click(*onlyDialog(), MessageDialog::kSingle);
    EXPECT_TRUE(platform::QuitRequest::requested());
}

// The backend and the models open boxes through ISystemDialog; a program that shows views has them
// reach its view stack even when nothing installed the system dialog before the stack woke.
TEST_F(SystemDialogTest, AWakingViewStackInstallsTheBoxesTheLowerLayersOpen) {
    ISystemDialog::Install(nullptr);
    restart(testing_ui::WithSampleResources(options()));
    testing_ui::CreateDialogRoot();
    stack = ViewStackManager::Instance();
    tick(2);
    system_dialog::ShowQuitNotice();
    tick(2);
    MessageDialog* const dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr);
    click(*dialog, MessageDialog::kSingle);
    EXPECT_TRUE(platform::QuitRequest::requested());
}

}  // namespace
