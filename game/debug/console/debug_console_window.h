#pragma once

// The console window: the store's entries in a draggable immediate-mode GUI window that the back-quote
// key shows and hides. Errors and exceptions show red, warnings yellow, the rest white; with collapse
// on, a message equal to the one before it is not shown again.

#include "game/debug/console/console_log_store.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

class DebugConsoleWindow : public BaseBehaviour {
public:
    platform::Ref<ConsoleLogStore> store;
    bool collapse = false;
    bool showAtStart = false;
    bool visible = false;
    int toggleKey = ConsoleNames::kToggleKeyCode;
    platform::Rect windowRect;
    platform::Vector2 scrollPosition;

    static platform::Color ColorOf(platform::LogType type);

    void DrawWindow(int windowId);
    // The OnGUI body: the window while visible.
    void OnGUI();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ToggleKeyWentDown() const;
    int guiId_ = -1;
};

// Finds the store on its own object at start when none is set.
class ConsoleStoreLookup : public BaseBehaviour {
public:
    platform::Ref<ConsoleLogStore> store;

protected:
    void Start() override;
};

// Fills the console with a counter line every half second of game time.
class ConsoleTickTest : public BaseBehaviour {
public:
    int get_Counter() const { return counter_; }

protected:
    void Start() override;

private:
    platform::Routine Tick();
    int counter_ = 0;
};
