#pragma once
// The online-match screen's start of a found match: after a short wait it builds the two entries (the
// local fighter at full HP, the opponent's stand-in fighter), picks a stage, and starts the battle
// through the game manager. Once the battle scene is there the ready callback asks the engine for
// the online battle mode and leaves only the battle panel shown.
#include <array>
#include <string>

#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class OnlineMatchScreen;

class OnlineBattleStart {
public:
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kRoundTime = 99.0f;
    static constexpr int kOnlineEngineMode = 2;
    // The opponent's placeholder fighter; the real one reaches the engine over the link.
    static constexpr int kOpponentCharacter = 204;
    static constexpr int kOpponentBaseHp = 403;
    static constexpr int kOpponentGrade = 1;
    static constexpr int kOpponentVariant = 0;
    static constexpr const char* kHpLog = "OnlineBattleStart: local fighter HP ";
    static constexpr const char* kStartCue = "SE_BattleStart";
    static constexpr std::array<const char*, 3> kPresetStages = {"s000", "s001", "s002"};
    // Numbered stages: the prefix and the number in two digits, 01 to 08.
    static constexpr const char* kStagePrefix = "s1";
    static constexpr int kNumberedStages = 8;

    // Run as a coroutine of the screen.
    static platform::Routine Run(platform::Ref<OnlineMatchScreen> screen);
    static void OnBattleReady(const platform::Ref<OnlineMatchScreen>& screen);
    // Once the battle view is ready, unless done: with preset data the battle camera resets and the
    // view's parent goes; otherwise the overlay and the battle panel go. Then the view shows and hears
    // it.
    static void HandOverView(bool done, OnlineMatchScreen& screen);
    // The stage for a draw: r in 1-3 with preset data, else r in 1-8.
    static std::string StageName(bool presetData, int r);
};
