// Auto-play: recording, cutting into clips, choosing and replaying, trimming, and the record text.
#include "game/battle/fighter_auto_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/data/card_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/services/auto_record_envelope.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Tests a controller that turns stepped input into samples, cuts them into clips on commit, scores
// the clips against a live situation, replays them and stores everything as text. The tests share
// a fixture that empties the singleton parameter store before and after each test and resets the
// controller, so a recording exists from the start.
constexpr float kStep = 1.0f / 60.0f;

AutoSample Sample(int32_t input, float start, float duration, int32_t startFrame = 1, int32_t frames = 1) {
    AutoSample sample;
    sample.Input = input;
    sample.StartTime = start;
    sample.Duration = duration;
    sample.StartFrame = startFrame;
    sample.Frames = frames;
    sample.Situation.OwnFlags = {true, false};
    sample.Situation.OpponentFlags = {false, false};
    return sample;
}

// Situation is a pointer, so it is allocated before its fields are set. The one sample spans 0.5 s
// in 30 frames, which agrees with steps of 1/60 s.
std::shared_ptr<AutoClip> ClipWith(std::vector<bool> own, std::vector<bool> opponent, float motion = 0.0f) {
    auto clip = std::make_shared<AutoClip>();
    clip->Situation = std::make_shared<AutoSituation>();
    clip->Situation->OwnFlags = std::move(own);
    clip->Situation->OpponentFlags = std::move(opponent);
    clip->Situation->MotionValue = motion;
    clip->Samples.push_back(Sample(0x10, 0.0f, 0.5f, 1, 30));
    return clip;
}

class AutoPlayTest : public platform::testing::RuntimeTest {
protected:
    AutoPlayTest() {
        MasterDataStore::ResetInstance();
        SetParameter(FighterAutoController::kMaxClipsParameter, 10.0f);
        controller.ResetForBattle();
    }
    ~AutoPlayTest() override { MasterDataStore::ResetInstance(); }

    static void SetParameter(const char* key, float value) {
        MasterDataStore::Instance().GameParameters.Set(
            key, std::make_shared<MasterParam<float>>(key, std::vector<float>{value}));
    }
    void CommitSamples(std::vector<AutoSample> samples) {
        controller.get_Recording()->Samples = std::move(samples);
        controller.Commit();
    }

    FighterAutoController controller;
};

// Frames count from 1. Ten steps of 0x4 make one sample over frames 1 to 10, the zero input uses
// up frame 11 without leaving a sample, and the next 0x4 starts at 12.
TEST_F(AutoPlayTest, AHeldInputIsOneSampleAndAGapStartsAnother) {
    for (int i = 0; i < 10; ++i) controller.RecordInput(0x4, kStep);
    const auto& samples = controller.get_Recording()->Samples;
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].Frames, 10);
    EXPECT_EQ(samples[0].StartFrame, 1);
    EXPECT_NEAR(samples[0].Duration, 10 * kStep, 1e-5f);
    controller.RecordInput(0, kStep);
    controller.RecordInput(0x4, kStep);
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[1].StartFrame, 12);
    controller.RecordInput(0x8, kStep);
    EXPECT_EQ(samples.size(), 3u) << "a changed input is a new sample";
}

// secondStart is measured from the first sample's start, so the gap between the two is secondStart
// minus firstDuration.
struct CutCase {
    const char* what;
    float secondStart;
    float firstDuration;
    std::size_t clips;
};

class CommitTest : public AutoPlayTest, public testing::WithParamInterface<CutCase> {};

TEST_P(CommitTest, CutsAtTheClipLengthAndTheGapLimit) {
    // Starting at 10 s and frame 600 makes the rebasing visible: a clip that kept the recording's
    // times would not begin at 0.
    CommitSamples({Sample(1, 10.0f, GetParam().firstDuration, 600),
                   Sample(2, 10.0f + GetParam().secondStart, 0.1f, 900)});
    EXPECT_EQ(controller.Clips.size(), GetParam().clips) << GetParam().what;
    const auto& first = controller.Clips.front();
    EXPECT_EQ(first->Samples.front().StartTime, 0.0f) << "rebased";
    EXPECT_EQ(first->Samples.front().StartFrame, 0);
    ASSERT_TRUE(first->Situation);
    EXPECT_EQ(first->Situation->OwnFlags, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Limits, CommitTest,
                         testing::Values(CutCase{"3.5 s after the first", 3.5f, 1.5f, 2},
                                         CutCase{"exactly 3.0 s after the first", 3.0f, 1.0f, 1},
                                         CutCase{"a gap of 2.125 s", 2.5f, 0.375f, 2},
                                         CutCase{"a gap of exactly 2.0 s", 2.5f, 0.5f, 1}));

// The limit is 10: nine clips plus the committed one reach it, and the oldest goes, leaving 9.
// Reaching the limit is enough; it need not be passed.
TEST_F(AutoPlayTest, ACommitAtTheClipCountDropsTheOldest) {
    for (int i = 0; i < 9; ++i) controller.Clips.push_back(ClipWith({}, {}));
    const auto oldest = controller.Clips.front();
    CommitSamples({Sample(1, 0.0f, 0.1f)});
    EXPECT_EQ(controller.Clips.size(), 9u);
    EXPECT_NE(controller.Clips.front(), oldest);
}

struct TrimCase {
    std::size_t count;
    float fraction;
    std::size_t kept;
};

class TrimTest : public AutoPlayTest, public testing::WithParamInterface<TrimCase> {};

TEST_P(TrimTest, KeepsTheNewest) {
    for (std::size_t i = 0; i < GetParam().count; ++i) controller.Clips.push_back(ClipWith({}, {}));
    // back() on an empty vector is undefined, so the zero-count row uses null and skips the last
    // check.
    const auto newest = controller.Clips.empty() ? nullptr : controller.Clips.back();
    controller.TrimClips(GetParam().fraction);
    EXPECT_EQ(controller.Clips.size(), GetParam().kept);
    if (newest) {
        EXPECT_EQ(controller.Clips.back(), newest);
    }
}

// 5 * 0.5 = 2.5 is cut to 2. 1 * 0.5 and 4 * 0 would leave none, yet one clip is kept; a fraction
// of 2 keeps the 4 there are, and an empty list stays empty.
INSTANTIATE_TEST_SUITE_P(Fractions, TrimTest,
                         testing::Values(TrimCase{5, 0.5f, 2}, TrimCase{1, 0.5f, 1}, TrimCase{0, 0.5f, 0},
                                         TrimCase{4, 0.0f, 1}, TrimCase{4, 2.0f, 4}));

TEST_F(AutoPlayTest, TheClosestClipIsChosenAndTheEarliestOnEqualScores) {
    controller.set_Situation(std::make_shared<AutoSituation>());
    controller.get_Situation()->OwnFlags = {true, true};
    controller.get_Situation()->OpponentFlags = {false, false};
    // The second and third clips both match the live flags in full, so the later one must not
    // displace the earlier on a tie; the first clip misses both own flags.
    controller.Clips = {ClipWith({false, false}, {false, false}), ClipWith({true, true}, {false, false}),
                        ClipWith({true, true}, {false, false})};
    controller.ResetForBattle();
    controller.ChooseClip();
    EXPECT_EQ(controller.get_ChosenClip(), controller.Clips[1]);
}

TEST_F(AutoPlayTest, ScoresCountEachPairOverItsOwnShorterLength) {
    AutoSituation live;
    live.OwnFlags = std::vector<bool>(10, true);
    live.OpponentFlags = std::vector<bool>(10, true);
    // The opponent lists hold 10 and 2 flags, so two pairs can be compared there against ten own
    // pairs. The expected score is 6 * 0.1 * 2 = 1.2; a live motion of 1 against the clip's 0 adds
    // 3, giving 4.2.
    const auto clip = ClipWith(std::vector<bool>(10, true), {false, false});
    clip->UpdateWeight();
    EXPECT_FLOAT_EQ(clip->Score(live), 6.0f * 0.1f * 2.0f);
    live.MotionValue = 1.0f;
    EXPECT_FLOAT_EQ(clip->Score(live), 6.0f * 0.1f * 2.0f + 3.0f);
}

TEST_F(AutoPlayTest, ReplayWordsFollowTheTimeAndTheEndFollowsTheSteps) {
    AutoClip clip;
    clip.Situation = std::make_shared<AutoSituation>();
    // The window runs from 0.5 to 0.75 s. The calls bring the clock to 0.25, 0.5 and 1.0, so the
    // start itself counts as inside. By then three steps have passed, far short of frame 30, so
    // the clip is not finished.
    clip.Samples.push_back(Sample(0x2, 0.5f, 0.25f, 30, 15));
    clip.Begin(nullptr);
    EXPECT_EQ(clip.Replay(0.25f), 0) << "before the first window";
    EXPECT_EQ(clip.Replay(0.25f), 0x2);
    EXPECT_EQ(clip.Replay(0.5f), 0) << "past the last sample in time";
    EXPECT_FALSE(clip.Finished) << "but not in steps";
}

TEST_F(AutoPlayTest, AUsedCardOfTheControllersDeckMarksTheLatestSample) {
    CardRow row;
    row.id = 77;
    row.cardType = "Attack";
    const platform::Ref<OwnedCardModel> card = OwnedCardModel::New(std::make_shared<CardDefinition>(row));
    controller.set_DeckId(5);
    controller.set_Mode(FighterAutoController::kRecord);
    // OnCardUsed writes to the latest sample, so one must be recorded first. The deck id decides:
    // 6 does not match the controller's 5 and leaves CardId at -1.
    controller.RecordInput(0x1, kStep);
    CardDeck other(6, "other", true, "");
    controller.OnCardUsed(other, card);
    EXPECT_EQ(controller.get_Recording()->Samples.back().CardId, -1) << "another deck is ignored";
    CardDeck own(5, "own", true, "");
    controller.OnCardUsed(own, card);
    EXPECT_EQ(controller.get_Recording()->Samples.back().CardId, 77);
}

class RecordTextTest : public AutoPlayTest {
protected:
    RecordTextTest() {
        // The key holds characters outside ASCII to test the text encoding. The fractions below
        // are exact in binary, so plain equality works after loading.
        controller.set_Key("fighter\u00e9\u2605_3");
        controller.set_DeckId(12);
        controller.set_FighterId(2002);
        controller.CardIds = {101, 102};
        controller.MaxClipSeconds = 4.5f;
        controller.MaxGapSeconds = 1.25f;
        auto clip = ClipWith({true, false, true}, {false}, 0.75f);
        clip->Samples.push_back(Sample(0x80, 1.5f, 0.25f, 90, 15));
        clip->Samples.back().CardId = 101;
        controller.Clips.push_back(clip);
    }
};

TEST_F(RecordTextTest, ARoundTripRestoresEveryStoredField) {
    const std::string text = controller.ToRecordText();
    // Without the cast, a signed char would make bytes from 0x80 up negative, and they would pass
    // the test.
    EXPECT_TRUE(
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const auto loaded = FighterAutoController::FromRecordText(text);
    ASSERT_TRUE(loaded);
    // Equal JSON alone would miss a field that ToJson leaves out on both sides, so fields are also
    // checked one by one.
    EXPECT_EQ(loaded->ToJson(), controller.ToJson());
    EXPECT_EQ(loaded->get_Key(), controller.get_Key());
    EXPECT_EQ(loaded->get_DeckId(), 12);
    EXPECT_EQ(loaded->get_FighterId(), 2002);
    EXPECT_EQ(loaded->CardIds, controller.CardIds);
    EXPECT_EQ(loaded->MaxClipSeconds, 4.5f);
    EXPECT_EQ(loaded->MaxGapSeconds, 1.25f);
    ASSERT_EQ(loaded->Clips.size(), 1u);
    const AutoSample& sample = loaded->Clips[0]->Samples[1];
    EXPECT_EQ(sample.Input, 0x80);
    EXPECT_EQ(sample.StartFrame, 90);
    EXPECT_EQ(sample.Frames, 15);
    EXPECT_EQ(sample.StartTime, 1.5f);
    EXPECT_EQ(sample.Duration, 0.25f);
    EXPECT_EQ(sample.CardId, 101);
    EXPECT_EQ(loaded->Clips[0]->Situation->OwnFlags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(loaded->Clips[0]->Situation->MotionValue, 0.75f);
}

TEST_F(RecordTextTest, AChangedDigestOrADamagedPayloadLoadsAsNone) {
    const std::string text = controller.ToRecordText();
    nlohmann::json envelope = nlohmann::json::parse(text);
    nlohmann::json changed = envelope;
    changed[AutoRecordEnvelope::kHashMember] = "x";
    EXPECT_FALSE(FighterAutoController::FromRecordText(changed.dump()));
    nlohmann::json cut = envelope;
    const std::string payload = envelope[AutoRecordEnvelope::kPayloadMember].get<std::string>();
    // Keeps about half the payload in whole groups of four characters: a size of 1010 gives 505,
    // then 504. The digest member is left as it was.
    cut[AutoRecordEnvelope::kPayloadMember] = payload.substr(0, payload.size() / 2 / 4 * 4);
    EXPECT_FALSE(FighterAutoController::FromRecordText(cut.dump()));
    for (const char* broken : {"", "{}", "[]", "not json", R"({"fighter_hash":1,"fighter_ai":"AA=="})"})
        EXPECT_FALSE(FighterAutoController::FromRecordText(broken)) << broken;
}

TEST_F(RecordTextTest, PayloadsOfTheWrongShapeLoadAsNone) {
    for (
        const char* json :
        {R"({"Key":"k"})", R"([1,2])",
         R"({"Key":"k","DeckId":1,"FighterId":1,"CardIds":[],"MaxClipSeconds":-1,"MaxGapSeconds":2,"Clips":[]})",
         R"({"Key":"k","DeckId":1,"FighterId":1,"CardIds":[],"MaxClipSeconds":3,"MaxGapSeconds":2,"Clips":[{"Situation":null,"Samples":[{"Input":1,"StartFrame":-4,"Frames":1,"StartTime":0,"Duration":0,"CardId":-1,"Situation":{"MotionValue":0,"OwnFlags":[],"OpponentFlags":[]}}]}]})",
         // A motion value past the float range would be stored as infinity and written back as null.
         R"({"Key":"f1001_2","DeckId":3,"FighterId":1001,"CardIds":[10,11],"MaxClipSeconds":3,"MaxGapSeconds":2,"Clips":[{"Situation":{"MotionValue":-100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000,"OwnFlags":[true,false],"OpponentFlags":[false]},"Samples":[{"Input":4,"StartFrame":0,"Frames":12,"StartTime":0,"Duration":0.2,"CardId":-1,"Situation":{"MotionValue":0,"OwnFlags":[],"OpponentFlags":[]}}]}]})"}) {
        // Wrap puts the bad JSON in a proper envelope, so the refusal has to come from the
        // content: missing members, an array, a negative clip length, a null situation with a
        // negative start frame, or an overflowing number.
        EXPECT_FALSE(FighterAutoController::FromRecordText(AutoRecordEnvelope::Wrap(json))) << json;
    }
}

}  // namespace
