#pragma once
// The online match screen's shared message box: a title, a message and, when asked for, a countdown
// in whole seconds that runs an action once it passes zero. Every page pushes its own message into it.
#include <functional>
#include <string>

#include "game/battle/versus/online_popup_defs.h"
#include "game/framework/base_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"

class PopupMessageBox : public BaseBehaviour {
public:
    platform::Ref<platform::Text> TitleText;
    platform::Ref<platform::Text> MessageText;
    platform::Ref<platform::Text> CountdownText;
    platform::Ref<platform::GameObject> CountdownRoot;
    std::function<void()> OnTimeout;
    platform::Ref<platform::Animator> Animator;
    int Seconds = -1;

    // The texts, the seconds (-1: no countdown, and its root hidden) and the action.
    void Set(std::string title, std::string message, int seconds, std::function<void()> onTimeout);
    // The same from a page's definition; a countdown it asks for starts at once (the box shown). A
    // countdown still running from the previous definition stops first.
    void Set(const PopupMessageDef& def);
    void StopCountdown();
    void Open();
    void Close();

    static void RegisterType(platform::TypeRegistry& registry);

private:
    platform::Routine Countdown();
};
