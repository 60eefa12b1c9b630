#pragma once
// The dialog shown while an online match waits for its opponent: an animated "waiting" label and a
// spinner. Before a battle (mode 0) it waits for the online screen's hand-over step to answer true;
// after one (mode 1) it hands over to the connection-lost dialog once the versus link is down.
#include <functional>
#include <string>

#include "game/ui/dialog_base.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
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
    // Hidden before a battle.
    platform::Ref<platform::GameObject> HiddenElement;
    // Instantiated under its parent when the dialog wakes, its first behaviour enabled.
    platform::Ref<platform::GameObject> SpinnerPrefab;
    platform::Ref<platform::Transform> SpinnerParent;

    // Asked every frame before a battle: true once the battle is ready and the screen has moved on,
    // and the dialog goes. The online screen sets it; unset, the dialog waits.
    static void set_BeforeBattleStep(std::function<bool()> step) { beforeBattleStep() = std::move(step); }

    // The dialog open now, or null: a new one replaces (destroys) the one before.
    static platform::Ref<MatchWaitDialog> get_Current() { return current(); }

    MatchWaitDialog();
    // Called every frame while the flow waits for the link.
    void CheckConnected();
    // Called every frame: the base text, then with one, two and three suffix marks, 11 frames each.
    void AnimateLabel();

    const std::string& baseText() const { return baseText_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Process-wide, but each runtime starts with none of an earlier one's: no dialog, no step, mode 0.
    struct Shared;
    static Shared& shared();
    static platform::Ref<MatchWaitDialog>& current();
    static std::function<bool()>& beforeBattleStep();
    static int& mode();

    std::string baseText_;
    int countdown_ = 0;
    int step_ = 0;
};
