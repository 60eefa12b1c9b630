#pragma once
// Opens a tutorial popup and runs until it is closed. Its close button stays off for ButtonDelay
// seconds; closing fades and grows the popup out. The battle may play itself while the popup is open,
// and a music cue may start with it (or, as the stop cue, end the music when the task stops).
#include <string>

#include "game/framework/life_guard.h"
#include "game/ui/tasks/game_action_task_base.h"
#include "game/ui/tasks/popup_dialog.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/ui/canvas_group.h"

class PopupTask : public GameActionTaskBase {
public:
    PopupTask() = default;
    // The view stack's callbacks hold the task through its token; a copy would share it.
    PopupTask(const PopupTask&) = delete;
    PopupTask& operator=(const PopupTask&) = delete;

    std::string ViewSuffix;
    bool AutoPlayWhileOpen = false;
    std::string Title;
    std::string Message;
    float ButtonDelay = 0.5f;
    std::string MusicCue;
    platform::Vector3 EndScale{2.0f, 2.0f, 2.0f};

    // The view stack's answer to the opening; public for hosts that open the popup themselves.
    void OnPopupOpened(DialogBase* dialog);
    void OnCloseClicked();
    void SetProgress(float x);
    void OnFadeDone();
    void OnPopupClosed(DialogBase& dialog);

    bool get_Waiting() const { return waiting_; }
    float get_RemainingDelay() const { return remainingDelay_; }
    PopupDialog* dialog() const { return dialog_.get(); }

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    void SetAutoPlay(bool on) const;

    float remainingDelay_ = 0.0f;
    bool waiting_ = false;
    platform::Ref<PopupDialog> dialog_;
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    LifeToken life_;
};
