#pragma once
// The dialog shown while an online match waits for its opponent: an animated "waiting" label, and a
// check that hands over to the connection-lost dialog once the versus link is down.
#include <string>

#include "game/ui/dialog_base.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class MatchWaitDialog : public DialogBase {
public:
    // Frames a label step stays beyond its first.
    static constexpr int kStepFrames = 10;

    // What the dialog waits for: the battle to start (0) or, after a battle, the link to go (1).
    static constexpr int kBeforeBattle = 0;
    static constexpr int kAfterBattle = 1;
    static int get_Mode() { return mode(); }
    static void set_Mode(int value) { mode() = value; }

    platform::Ref<platform::Text> Label;

    MatchWaitDialog();
    // Called every frame while the flow waits for the link.
    void CheckConnected();
    // Called every frame: the base text, then with one, two and three suffix marks, 11 frames each.
    void AnimateLabel();

    const std::string& baseText() const { return baseText_; }

private:
    static int& mode() {
        static int current = kBeforeBattle;
        return current;
    }

    std::string baseText_;
    int countdown_ = 0;
    int step_ = 0;
};
