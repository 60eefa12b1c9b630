// The tween script player and its catalog: groups, repeats, delays, eases, loops, sounds, unplayed
// actions, the version-0 upgrade and the listing; driven by the runtime's explicit clock.
#include "game/battle_fx/effects/tween_script_player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle_fx/effects/tween_script_catalog.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_ops.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;
using platform::Tween;
using platform::TweenOps;
using platform::audio::SoundSource;

// Run divides by this step and rounds to the nearest whole frame: Run(3.45f) is 69 frames. Times
// in the tests are multiples of 0.05 s so that no remainder is lost.
constexpr float kStep = 0.05f;

// Makes one track with a target on the x axis alone. For the sound action the duration argument
// ends up as the volume, not as a length of time.
TweenTrackData Step(int kind, float to, float duration, float startTime = 0.0f) {
    TweenTrackData step(startTime);
    step.Kind = kind;
    step.To = {to, 0.0f, 0.0f};
    step.Duration = duration;
    return step;
}

// The group's delay is added to the start time of each of its steps, so a step at 0.5 s in a group
// delayed by 1 s begins at 1.5 s.
TweenGroupData Group(std::vector<TweenTrackData> steps, float delay = 0.0f) {
    TweenGroupData group(delay);
    group.Tracks = std::move(steps);
    return group;
}

// Every case assigns groups to one shared player, calls Build itself, moves the clock with Run,
// and reads the outcome from the transform, the object's tweens or the recorded one-shot sounds.
class TweenScriptPlayerTest : public platform::testing::RuntimeTest {
protected:
    TweenScriptPlayerTest() {
        // One-shot sounds are recorded in static storage, so sounds from an earlier test would
        // otherwise be counted in this one.
        SoundSource::ClearOneShots();
        player = platform::GameObject::Create("Player")->AddComponent<TweenScriptPlayer>();
        tick(1, kStep);  // its start builds the empty script; the cases build their own
    }
    // Runs the clock for `seconds` in small frames.
    void Run(float seconds) { tick(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    float X() const { return player->transform().position().x; }
    std::vector<const Tween*> Tweens() const { return Tween::TweensOf(player->gameObject()); }
    // Returns the first tween of that kind, or null when none exists. A case that uses one kind
    // twice could not tell the two apart through it.
    const Tween* TweenOfKind(int kind) const {
        for (const Tween* tween : Tweens()) {
            if (tween->type() == kind) return tween;
        }
        return nullptr;
    }

    Ref<TweenScriptPlayer> player;
    Ref<platform::audio::AudioClip> clip = platform::audio::AudioClip::Create("Ding", 1.0f);
};

TEST_F(TweenScriptPlayerTest, TheWholeScriptIsBuiltAgainAfterItsLongestGroup) {
    // The groups end at 0 + 2 = 2 s and 0.5 + 3 = 3.5 s. The later end, with the group's delay
    // included, sets the time of the rebuild.
    player->groups = {Group({Step(TweenOps::kMoveX, 1.0f, 2.0f)}),
                      Group({Step(TweenOps::kMoveY, 1.0f, 3.0f)}, 0.5f)};
    player->repeat = true;
    player->Build(false);
    // The fixture's first frame has already built the empty script, so the counts are compared
    // with this value and not with zero.
    const int first = player->BuildCount();
    Run(3.45f);
    EXPECT_EQ(player->BuildCount(), first);
    Run(0.2f);  // the rebuild lands within the frames after 3.5 s
    EXPECT_EQ(player->BuildCount(), first + 1);
    // The clock now stands at 3.45 + 0.2 + 3.3 = 6.95 s, just short of two full lengths of 3.5 s.
    // The last run takes it to 7.2 s, which leaves room for a first rebuild that landed up to 0.15
    // s late.
    Run(3.3f);
    EXPECT_EQ(player->BuildCount(), first + 1);
    Run(0.25f);
    EXPECT_EQ(player->BuildCount(), first + 2);
}

TEST_F(TweenScriptPlayerTest, AGroupRunsItsRepeatCountTimesAndOnceForZeroOrOne) {
    struct Case {
        int count;
        std::size_t runs;
    };
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.count);
        // The records add up over the loop, so each case clears them to count its own runs alone.
        SoundSource::ClearOneShots();
        // The sound serves as a counter: each run of the group leaves one record behind.
        TweenTrackData sound = Step(TweenOps::kDelayedSound, 0.0f, 0.5f);
        sound.Sound = clip;
        TweenGroupData group = Group({sound});
        group.Repeat = true;
        group.RepeatCount = c.count;
        player->groups = {group};
        player->Build(false);
        // 4 s is eight times the step's 0.5 s, so a group that repeats too often has time to show
        // it.
        Run(4.0f);
        EXPECT_EQ(SoundSource::OneShots().size(), c.runs);
    }
}

TEST_F(TweenScriptPlayerTest, StepDelaysAddTheGroupDelayAndAreAlwaysSet) {
    player->groups = {Group({Step(TweenOps::kMoveX, 10.0f, 1.0f, 0.5f)}, 1.0f),
                      Group({Step(TweenOps::kMoveZ, 1.0f, 1.0f)})};
    player->groups[0].Tracks[0].Ease = 1;
    player->Build(false);
    // Stops the test here if the tween is missing, since the next line dereferences the pointer.
    ASSERT_NE(TweenOfKind(TweenOps::kMoveX), nullptr);
    EXPECT_FLOAT_EQ(TweenOfKind(TweenOps::kMoveX)->delay(), 1.5f);
    EXPECT_FLOAT_EQ(TweenOfKind(TweenOps::kMoveZ)->delay(), 0.0f);
    // This ends 0.05 s before the delay of 1.5 s is over, so nothing may have moved. The next run
    // reaches 2.0 s, which is 0.5 s into a move of 1 s: 10 x 0.5 = 5.
    Run(1.45f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Run(0.55f);
    EXPECT_NEAR(X(), 5.0f, 0.01f);
}

TEST_F(TweenScriptPlayerTest, EaseThirtyEightUsesTheCurveAndLoopTypeThirtySevenPingPongs) {
    TweenTrackData curved = Step(TweenOps::kMoveX, 4.0f, 2.0f);
    curved.Ease = Tween::kEaseCurve;
    // Both keys hold the value 1, so the curve is flat and puts the object at its target at once.
    // A linear ease would have reached only 4 x 0.1 / 2 = 0.2 by the first check.
    curved.Curve = platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    TweenTrackData swinging = Step(TweenOps::kScaleX, 2.0f, 1.0f);
    swinging.Loops = true;
    swinging.LoopType = Tween::kEasePingPong;
    TweenTrackData repeating = Step(TweenOps::kScaleY, 2.0f, 1.0f);
    repeating.Loops = true;
    repeating.LoopCount = 2;
    // A loop type other than ping-pong still loops, but starts over each time instead of swinging
    // back.
    repeating.LoopType = 5;
    player->groups = {Group({curved, swinging, repeating})};
    player->Build(false);
    EXPECT_EQ(TweenOfKind(TweenOps::kMoveX)->ease(), Tween::kEaseCurve);
    EXPECT_TRUE(TweenOfKind(TweenOps::kScaleX)->isPingPong());
    EXPECT_FALSE(TweenOfKind(TweenOps::kScaleY)->isPingPong());
    EXPECT_TRUE(TweenOfKind(TweenOps::kScaleY)->isRepeating());
    Run(0.1f);
    EXPECT_FLOAT_EQ(X(), 4.0f);  // the curve is at 1 from the start
    // The clock is at 1.6 s, so the swing of 1 s is 0.6 s into its return. The scale must lie
    // strictly between the start, 1, and the target, 2; without the ping-pong loop it could rest
    // at 2.
    Run(1.5f);                   // past the first swing: on the way back
    EXPECT_LT(player->transform().localScale().x, 2.0f);
    EXPECT_GT(player->transform().localScale().x, 1.0f);
}

TEST_F(TweenScriptPlayerTest, TheSoundActionPlaysAtTheFromPositionWithTheDurationAsVolume) {
    // This action reads the track's fields in its own way: the start time delays the sound, From
    // is where it plays and Duration is how loud it is. The checks at 0.1 s and 0.3 s lie on
    // either side of the 0.2 s delay.
    TweenTrackData sound = Step(TweenOps::kDelayedSound, 0.0f, 0.4f, 0.2f);
    sound.Sound = clip;
    sound.From = {1.0f, 2.0f, 3.0f};
    player->groups = {Group({sound})};
    player->Build(false);
    Run(0.1f);
    EXPECT_TRUE(SoundSource::OneShots().empty());
    Run(0.2f);
    ASSERT_EQ(SoundSource::OneShots().size(), 1u);
    EXPECT_EQ(SoundSource::OneShots()[0].clip, "Ding");
    EXPECT_EQ(SoundSource::OneShots()[0].position, (platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(SoundSource::OneShots()[0].volume, 0.4f);
}

TEST_F(TweenScriptPlayerTest, UnplayedActionsLogAndTheRestOfTheGroupRuns) {
    TweenTrackData path = Step(TweenOps::kMoveCurved, 0.0f, 1.0f);  // no path component
    // Four of the five steps cannot play, and the one that can stands between them, so a failing
    // step must neither end the group nor hold back its neighbours.
    player->groups = {Group({Step(9, 0.0f, 1.0f), Step(TweenOps::kMoveX, 3.0f, 1.0f), Step(41, 0.0f, 1.0f),
                             Step(49, 0.0f, 1.0f), path})};
    platform::testing::LogCapture log;
    player->Build(false);
    EXPECT_EQ(log.count(platform::LogType::Log), 4u);
    // The last step creates no tween, and the id reads 0 even though the move earlier in the group
    // did start one.
    EXPECT_EQ(player->CurrentTweenId(), 0u);
    ASSERT_EQ(Tweens().size(), 1u);
    EXPECT_EQ(Tweens()[0]->type(), TweenOps::kMoveX);
}

TEST_F(TweenScriptPlayerTest, CancelAllRemovesThePendingRepeats) {
    TweenGroupData group = Group({Step(TweenOps::kMoveX, 1.0f, 0.5f)});
    group.Repeat = true;
    player->groups = {group};
    // Both kinds of repeat are switched on, the group's and the whole script's, so cancelling has
    // to stop each of them and not just the running move.
    player->repeat = true;
    player->Build(false);
    EXPECT_FALSE(Tweens().empty());
    player->CancelAll();
    EXPECT_TRUE(Tweens().empty());
    // Read after the cancel; 3 s is six times the script's 0.5 s, enough for a surviving repeat to
    // raise the count.
    const int builds = player->BuildCount();
    Run(3.0f);
    EXPECT_EQ(player->BuildCount(), builds);
}

TEST_F(TweenScriptPlayerTest, VersionZeroDataTakesTheLegacyNamesAndTheCurrentVersion) {
    TweenTrackData old = Step(40, 0.0f, 1.0f);
    TweenTrackData known = Step(13, 0.0f, 1.0f);
    player->groups = {Group({old, known})};
    player->dataVersion = 0;
    // In version-0 data the kind is an old number. Refresh turns it into a name through
    // LegacyNames and then takes the current code from that name: 40 leads to entry 31, whose
    // operation is kMove. The version is raised as well, which marks the data as converted.
    TweenScriptCatalog::Refresh(*player);
    EXPECT_EQ(player->dataVersion, TweenScriptCatalog::kDataVersion);
    const TweenTrackData& upgraded = player->groups[0].Tracks[0];
    EXPECT_EQ(upgraded.OperationName, TweenScriptCatalog::LegacyNames()[31]);
    EXPECT_EQ(upgraded.Kind, TweenOps::kMove);
    EXPECT_EQ(player->groups[0].Tracks[1].Kind, TweenOps::kRotateX);
}

TEST_F(TweenScriptPlayerTest, TheCatalogFiltersByTheObjectsKind) {
    // The kind starts at 0 and the operation is given by name, so the code checked below can come
    // only from Refresh looking the name up.
    TweenTrackData step = Step(0, 0.0f, 1.0f);
    step.OperationName = "rotateY";
    player->groups = {Group({step})};
    TweenScriptCatalog::Refresh(*player);
    EXPECT_EQ(player->groups[0].Tracks[0].Kind, TweenOps::kRotateY);
    // The filtered lists are static and belong to the player refreshed last, so they must be read
    // before another player is refreshed. Here 26 names fit a plain object; after the widget's
    // refresh there are 10.
    EXPECT_EQ(TweenScriptCatalog::FilteredNames().size(), 26u);

    Ref<platform::GameObject> widget = platform::GameObject::Create("Widget");
    // The RectTransform is what makes this a UI object to the catalog, so it has to be present
    // before Refresh runs.
    widget->AddComponent<platform::RectTransform>();
    Ref<TweenScriptPlayer> uiPlayer = widget->AddComponent<TweenScriptPlayer>();
    uiPlayer->groups = {Group({step})};
    TweenScriptCatalog::Refresh(*uiPlayer);
    // Not a UI operation: the first of the UI kind.
    EXPECT_EQ(uiPlayer->groups[0].Tracks[0].Kind, TweenOps::kCanvasMove);
    EXPECT_EQ(TweenScriptCatalog::FilteredNames().size(), 10u);
    for (int code : TweenScriptCatalog::FilteredCodes())
        EXPECT_NE(TweenScriptCatalog::NameOfAction(code), "");
}

TEST_F(TweenScriptPlayerTest, EasesAreFoundAndSetByIndex) {
    TweenTrackData step;
    step.Ease = 4;
    // Besides returning the index, this call writes the ease's name into the track, as the next
    // check shows.
    EXPECT_EQ(TweenScriptCatalog::FindEaseIndex(step), 4);
    EXPECT_EQ(step.EaseName, "easeInOutQuad");
    // The argument is an index into the table of eases, and SetEase stores the ease found there.
    // An index beyond the table leaves the track as it was.
    TweenScriptCatalog::SetEase(step, 38);
    EXPECT_EQ(step.Ease, Tween::kEaseCurve);
    TweenTrackData none;
    none.Ease = 0;
    TweenScriptCatalog::FindEaseIndex(none);
    EXPECT_EQ(none.EaseName, "none");
    TweenScriptCatalog::SetEase(none, 99);  // out of the table: unchanged
    EXPECT_EQ(none.Ease, 0);
}

TEST_F(TweenScriptPlayerTest, TheListingWritesTheCallsAndStartsNothing) {
    TweenTrackData move = Step(TweenOps::kMoveX, 2.0f, 1.5f, 0.25f);
    move.Ease = 4;
    player->groups = {Group({move}, 1.0f)};
    player->repeat = true;
    // With true, Build returns the script as source text instead of starting tweens. The delay in
    // that text is already the sum of group and step, 1.0 + 0.25 = 1.25.
    const std::string text = player->Build(true);
    EXPECT_NE(text.find("LeanTween.moveX(gameObject, 2f, 1.5f).setDelay(1.25f).setEase((LeanTweenType)4);"),
              std::string::npos)
        << text;
    EXPECT_TRUE(player->groups[0].IsMarked());
    EXPECT_TRUE(Tweens().empty());
    // Listing leaves a mark on the group, and the mark outlives the call: a later Build(false)
    // still creates no tween for it.
    player->Build(false);  // a listed group keeps listing
    EXPECT_TRUE(TweenOfKind(TweenOps::kMoveX) == nullptr);
}

TEST_F(TweenScriptPlayerTest, SettingsAndAuthoringCopiesOfTheGroupsGoToAnotherPlayer) {
    TweenTrackData step = Step(TweenOps::kMoveX, 1.0f, 1.0f);
    step.Color = {0.0f, 1.0f, 0.0f, 1.0f};
    TweenGroupData group = Group({step}, 0.5f);
    group.Repeat = true;
    player->groups = {group};
    player->restartDelay = 2.0f;
    player->restartOnEnable = true;
    Ref<TweenScriptPlayer> other = platform::GameObject::Create("Other")->AddComponent<TweenScriptPlayer>();
    // The copy is partial by design of the data: the delays, times and player settings arrive,
    // while the group's repeat flag comes out false and the green track colour comes out red. Code
    // that needs an exact duplicate cannot rely on it.
    player->CopySettingsTo(*other);
    EXPECT_FLOAT_EQ(other->restartDelay, 2.0f);
    EXPECT_TRUE(other->restartOnEnable);
    ASSERT_EQ(other->groups.size(), 1u);
    EXPECT_FLOAT_EQ(other->groups[0].Delay, 0.5f);
    EXPECT_FALSE(other->groups[0].Repeat);
    EXPECT_EQ(other->groups[0].Tracks[0].Color, (platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // The end is the group's delay plus the step's start and duration, 0.5 + 0 + 1.0 = 1.5, and
    // the start leaves out the duration.
    EXPECT_FLOAT_EQ(other->groups[0].LatestEnd(), 1.5f);
    EXPECT_FLOAT_EQ(other->groups[0].EarliestStart(), 0.5f);
    // A group without tracks ends at 0 even with a delay of 3 s, so its delay alone does not count
    // as length.
    EXPECT_FLOAT_EQ(TweenGroupData(3.0f).LatestEnd(), 0.0f);
}

}  // namespace
