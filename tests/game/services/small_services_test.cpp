// The Game Center settings and the throttled sound player.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "game/framework/service_locator.h"
#include "game/services/game_center_settings.h"
#include "game/services/throttled_sound_player.h"
#include "platform/audio/audio_system.h"
#include "platform/core/player_prefs.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// The service locator, the throttle's memory and the audio call log are static and would carry
// over from one test to the next, so the constructor clears them.
class ServicesSmallTest : public platform::testing::RuntimeTest {
protected:
    ServicesSmallTest() {
        ServiceLocator::Clear();
        ThrottledSoundPlayer::Reset();
        platform::audio::AudioSystem::ClearCalls();
    }
    ~ServicesSmallTest() override { ServiceLocator::Clear(); }
    static long Plays(const std::string& name) {
        const auto& calls = platform::audio::AudioSystem::calls();
        // Compares whole log entries, so a name that merely begins with the given one is not
        // counted.
        return std::count(calls.begin(), calls.end(), "PlayAudio " + name);
    }
};

TEST_F(ServicesSmallTest, AutoSignInDefaultsToTrueAndPersists) {
    {
        GameCenterSettings settings;
        settings.Init("player-1");
        EXPECT_TRUE(settings.get_AutoSignIn());
        EXPECT_EQ(settings.get_Player(), "player-1");
        settings.set_AutoSignIn(false);
        // Written out before the restart, which must find the values in the saved preferences.
        platform::PlayerPrefs::Save();
    }
    restart();
    GameCenterSettings settings;
    settings.Init("other");
    EXPECT_FALSE(settings.get_AutoSignIn());
    // A player already stored wins over the name given to Init, so "other" is not taken.
    EXPECT_EQ(settings.get_Player(), "player-1");
}

TEST_F(ServicesSmallTest, GetInstanceCachesAndResolvesAgainOnceTheSettingsAreGone) {
    EXPECT_THROW(GameCenterSettings::get_Instance(), std::runtime_error);
    auto first = ServiceLocator::Register(std::make_shared<GameCenterSettings>());
    EXPECT_EQ(&GameCenterSettings::get_Instance(), first.get());
    ServiceLocator::Clear();
    // Drops the last reference held here after the locator has let go. The cached instance is then
    // gone, and the next call has to look it up again.
    first.reset();
    auto second = ServiceLocator::Register(std::make_shared<GameCenterSettings>());
    EXPECT_EQ(&GameCenterSettings::get_Instance(), second.get());
}

TEST_F(ServicesSmallTest, TwoCallsWithinTheIntervalPlayOnceAndAnotherNameAtOnce) {
    EXPECT_TRUE(ThrottledSoundPlayer::PlayThrottled("SE_Hit", 100));
    clock->advance(0.05);
    EXPECT_FALSE(ThrottledSoundPlayer::PlayThrottled("SE_Hit", 100));
    EXPECT_TRUE(ThrottledSoundPlayer::PlayThrottled("SE_Guard", 100));
    EXPECT_EQ(Plays("SE_Hit"), 1);
    EXPECT_EQ(Plays("SE_Guard"), 1);
    // Now 0.05 + 0.06 = 0.11 s after the first play, past the 100 ms. The refused call was just
    // 0.06 s ago, so the interval counts from the last sound really played.
    clock->advance(0.06);
    EXPECT_TRUE(ThrottledSoundPlayer::PlayThrottled("SE_Hit", 100));
    EXPECT_EQ(Plays("SE_Hit"), 2);
}

}  // namespace
