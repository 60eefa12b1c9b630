/*
 * Opens a popup through the view stack and keeps the task running until that popup has closed.
 * OnPopupOpened fills in the texts, takes over the close button and hooks CloseCallback; OnUpdate
 * then counts the button delay down, and a click starts a fade that calls Close at its end. With a
 * PopupDialog present, the task ends in OnPopupClosed rather than in the click, so a popup closed
 * by other means ends it as well. Callbacks may come late, so they check isRunning before
 * EndAction.
 */
#include "game/screens/tasks/popup_task.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/life_guard.h"
#include "game/services/sound_manager.h"
#include "game/ui/tasks/task_names.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

void PopupTask::SetAutoPlay(bool on) const {
    // With AutoPlayWhileOpen unset, the match's own auto-play setting is left alone, on opening
    // and on closing.
    if (!AutoPlayWhileOpen) return;
    GameManager* manager = GameManager::get_Instance();
    if (!manager || !manager->get_PlayerControllers()) return;
    manager->get_PlayerControllers()->set_AutoPlay(on);
}

void PopupTask::OnExecute() {
    SetAutoPlay(true);
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    const std::string name = std::string(TaskNames::kPopupPrefix) + ViewSuffix;
    if (!stack) {
        DebugLog::LogWarning(platform::Format(TaskNames::kPopupMissing, {name}));
        SetAutoPlay(false);
        EndAction(false);
        return;
    }
    // The load may answer after the task is gone: the callbacks hold the task only through its token.
    stack->Open(name, WhileAlive(life_, [this](DialogBase* dialog) { OnPopupOpened(dialog); }),
                WhileAlive(life_, [this, name] {
                    // A popup that cannot open fails the task rather than leaving it running for ever.
                    DebugLog::LogWarning(platform::Format(TaskNames::kPopupMissing, {name}));
                    SetAutoPlay(false);
                    // dialog_ is set once a popup has been taken over; from then on its closing
                    // ends the task, so a failure answer must not.
                    if (isRunning() && !dialog_) EndAction(false);
                }));
}

void PopupTask::OnPopupOpened(DialogBase* dialog) {
    if (!dialog) {
        if (isRunning()) EndAction(true);
        return;
    }
    platform::GameObject& object = dialog->gameObject();
    object.SetActive(true);
    if (const platform::Ref<PopupTextView> texts = object.GetComponent<PopupTextView>()) {
        if (texts->Title) texts->Title->setText(Title);
        if (texts->Message) texts->Message->setText(Message);
    }
    dialog_ = object.GetComponent<PopupDialog>();
    canvasGroup_ = GameObjectUtil::GetOrAddComponent<platform::CanvasGroup>(&object);
    if (dialog_) {
        if (dialog_->CloseButton) {
            dialog_->CloseButton->RemoveAllListeners();
            dialog_->CloseButton->AddListener(WhileAlive(life_, [this] { OnCloseClicked(); }));
            dialog_->CloseButton->setInteractable(false);
        }
        remainingDelay_ = ButtonDelay;
        // After the view stack's own callback, which forgets the dialog.
        dialog_->CloseCallback =
            [closedHere = WhileAlive(life_, [this](DialogBase& closed) { OnPopupClosed(closed); }),
             previous = std::move(dialog_->CloseCallback)](DialogBase& closed) {
                if (previous) previous(closed);
                closedHere(closed);
            };
        waiting_ = true;
    } else if (isRunning()) {
        EndAction(true);
    }
    // The stop cue is not a track to play: OnStop handles it. An empty cue leaves the current
    // music as it is.
    if (!MusicCue.empty() && MusicCue != TaskNames::kStopMusicCue) SoundManager::PlayBgm(MusicCue);
}

void PopupTask::OnUpdate() {
    if (!waiting_ || !dialog_) return;
    remainingDelay_ -= platform::Time::deltaTime();
    // Strictly below zero: a ButtonDelay of 0.5 with frames of 0.25 seconds gives 0.25, 0.0, then
    // -0.25, so the button comes on in the third frame.
    if (remainingDelay_ >= 0.0f) return;
    if (dialog_->CloseButton) dialog_->CloseButton->setInteractable(true);
    waiting_ = false;
}

void PopupTask::OnCloseClicked() {
    if (!dialog_) return;
    // Dropping the listeners first keeps a second click from starting a second fade over the same
    // popup.
    if (dialog_->CloseButton) dialog_->CloseButton->RemoveAllListeners();
    platform::Tween::Value(dialog_->gameObject(), 0.0f, 1.0f, TaskNames::kPopupFadeSeconds)
        .setEase(TaskNames::kPopupFadeEase)
        .setOnUpdate(WhileAlive(life_, [this](float x) { SetProgress(x); }))
        .setOnComplete(WhileAlive(life_, [this] { OnFadeDone(); }));
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance())
        sound->PlayCue(TaskNames::kPopupCloseCue);
}

void PopupTask::SetProgress(float x) {
    // The clamp keeps an overshooting ease from driving alpha negative. Halfway, at 0.5, alpha is
    // 0.5 and the default EndScale of 2 gives a scale of 1.5.
    const float t = std::clamp(x, 0.0f, 1.0f);
    if (canvasGroup_) canvasGroup_->alpha = 1.0f - t;
    if (dialog_) {
        const platform::Vector3 one{1.0f, 1.0f, 1.0f};
        dialog_->transform().setLocalScale(one + (EndScale - one) * t);
    }
}

void PopupTask::OnFadeDone() {
    if (dialog_) dialog_->Close();
}

void PopupTask::OnPopupClosed(DialogBase&) {
    SetAutoPlay(false);
    waiting_ = false;
    if (isRunning()) EndAction(true);
}

void PopupTask::OnStop() {
    GameActionTaskBase::OnStop();
    if (MusicCue == TaskNames::kStopMusicCue) SoundManager::StopBgm();
}
